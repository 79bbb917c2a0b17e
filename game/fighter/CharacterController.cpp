/*
 * Sets a fighter up, takes it out of the play field again, and handles its sounds, body masses,
 * death and limb breaks. Start runs init, which enters the fighter's callbacks in GameManager's
 * lists for both sides, turns a red fighter round, arms the searches and joins a battle that
 * already runs. Die and the arm breaks share the helper that stops the gun. A dead fighter's
 * object stays for a while, and OnDestroy settles the side counts when it goes. Body parts and
 * held weapons may be absent, so they are tested before use.
 */
#include "game/fighter/CharacterController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/time/Time.h"
#include "game/fighter/Blance.h"
#include "game/fighter/FighterSounds.h"
#include "game/items/RangedManager.h"
#include "game/items/StabbingManager.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"
#include "game/weapons/guns/DoubleGun.h"
#include "game/weapons/guns/Gun2D.h"

namespace rf {
namespace {

constexpr float kGravityScale = 6.0f;
constexpr float kFacingScale = 10.0f;
constexpr float kRemoveAfterDeath = 4.0f;
constexpr float kHitLock = 3.0f;

// The two hand values each go to a left and a right part. The ragdoll row therefore adds up to 4 +
// 2*3 + 2*2 + 10 + 15 = 39, the bamboo row to 25 and the android row to 163.
struct Masses {
    float head, upHand, lowHand, body1, body2;
};
constexpr Masses kRagdollMasses{4, 3, 2, 10, 15};
constexpr Masses kBamboMasses{2, 3, 2, 6, 7};
constexpr Masses kAndroidMasses{14, 17, 14, 35, 52};

void SetMass(Rigidbody2D* part, float mass) {
    if (part) part->SetMass(mass);
}

void SetConstraints(Rigidbody2D* part, RigidbodyConstraints2D c) {
    if (part) part->SetConstraints(c);
}

HingeJoint2D* HingeOf(Rigidbody2D* part) {
    return part ? part->GetComponent<HingeJoint2D>() : nullptr;
}

FixedJoint2D* FixedOf(Rigidbody2D* part) {
    return part ? part->GetComponent<FixedJoint2D>() : nullptr;
}

}  // namespace

// ---- lookups ----

Blance* CharacterController::PartOf(Rigidbody2D* part) {
    return part ? part->GetComponent<Blance>() : nullptr;
}

// Entries are null for parts that are gone, so callers must test each one; the vector keeps its
// twelve places either way.
std::vector<Rigidbody2D*> CharacterController::Parts() const {
    return {Head.get(),       Body1.get(),       Body2.get(),         Body3.get(),
            UpHandLeft.get(), UpHandRight.get(), LowerHandLeft.get(), LowerHandRight.get(),
            UpLegLeft.get(),  UpLegRight.get(),  LowerLegLeft.get(),  LowerLegRight.get()};
}

// ---- set-up ----

void CharacterController::Start() {
    init();
}

void CharacterController::init() {
    GameController* gc = GameController::Instance;
    if (isPlayer_Left && gc) gc->numCharacter += 1;
    counted_ = isPlayer_Left;

    ResetWalkClipSpeed();

    isHit = false;
    // The right leg stands for both legs. The masses are read here, before any strike can lighten
    // the legs, because recovery gives these values back; without the part the field defaults of 8
    // and 6 stay.
    if (UpLegRight) upLegMass_ = UpLegRight->mass();
    if (LowerLegRight) lowLegMass_ = LowerLegRight->mass();
    AddAliveToDump();
    for (const Ref<GameObject>& part : body)
        if (part)
            if (auto* rb = part->GetComponent<Rigidbody2D>()) rb->SetGravityScale(kGravityScale);

    // isBattle doubles as the mark that the callbacks are registered, so a further init would not
    // enter them twice.
    if (!isBattle) Register();
    isBattle = true;

    if (!isPlayer_Left) {
        for (const Ref<GameObject>& part : body)
            if (part) part->transform()->SetLocalScale({-kFacingScale, kFacingScale, kFacingScale});
        isFaceR = false;
    } else {
        isFaceR = true;
    }

    StandAndWalkAgain();

    // Comes after the registration and the arming above, because a battle start cancels the timed
    // calls and arms them anew.
    if (InBattle()) BattleOwnSide();

    if (isBoss_Gun) {
        // The angles are written for a fighter facing right, and s mirrors them: UpHandLeft gets
        // 40 facing right and -40 facing left. Set last, so they replace arm targets that earlier
        // steps of the set-up gave.
        float s = isFaceR ? 1.0f : -1.0f;
        SetTarget(UpHandLeft, 40 * s);
        SetTarget(UpHandRight, -20 * s);
        SetTarget(LowerHandLeft, 40 * s);
        SetTarget(LowerHandRight, 40 * s);
    }
}

void CharacterController::Register() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    for (Side side : kSides)
        RegisterSide(side);
}

// Called for both sides whatever side the fighter is on, since a conversion can change it later
// without a new registration. side and k are captured by value, so each entry keeps its own pair,
// and this is the key by which Unregister finds the entries.
void CharacterController::RegisterSide(Side side) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->StartAction(side).Add(this, [this, side] { Battle(side); });
    for (int k = 0; k < GameManager::kFindListCount; ++k)
        gm->FindLists(side, k)->Add(this, [this, side, k] { WaitFor(EquipmentOf(k), side); });
}

// Runs at death and again from OnDestroy, so the second pass asks for the removal of entries that
// are already gone.
void CharacterController::Unregister() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    for (Side side : kSides) {
        gm->StartAction(side).Remove(this);
        for (int k = 0; k < GameManager::kFindListCount; ++k)
            gm->FindLists(side, k)->Remove(this);
    }
}

void CharacterController::OnDestroy() {
    if (removed_) return;
    // Set before the counts change, so that a repeated call cannot lower them twice.
    removed_ = true;
    OffActionSound();
    GameController* gc = GameController::Instance;
    if (gc) {
        // The side is read at removal, so a converted fighter is taken from the side it ended on.
        if (!isPlayer_Left) {
            gc->minus_Right(gameObject(), 1);
        } else {
            // Only a fighter that counted itself in at its set-up counts itself out.
            if (counted_) gc->numCharacter -= 1;
            gc->minus_Left(gameObject(), 1);
        }
    }
    Unregister();
}

// ---- sound ----

std::optional<BodyFamilySound> CharacterController::Family() const {
    if (isAndroid) return BodyFamilySound::Android;
    if (isBambo) return BodyFamilySound::Bambo;
    if (isRagdoll || isBone || isBoss) return BodyFamilySound::Ragdoll;
    return std::nullopt;
}

float CharacterController::ForFamily(const WalkClip& clip, BodyFamilySound family) {
    switch (family) {
        case BodyFamilySound::Android:
            return clip.android;
        case BodyFamilySound::Bambo:
            return clip.bambo;
        case BodyFamilySound::Ragdoll:
            // Leaves the switch for the return below it, which also gives the function a result
            // for a value outside the enum.
            break;
    }
    return clip.ragdoll;
}

void CharacterController::OnActionSound() {
    if (isPetMounts) return;
    if (auto family = Family()) FighterSounds::Walk(*family, true);
}

// Has no mount test, unlike OnActionSound: a fighter that mounts while its walk sound plays must
// still be able to switch it off.
void CharacterController::OffActionSound() {
    if (auto family = Family()) FighterSounds::Walk(*family, false);
}

// Leaves setting isHit to the caller; the lock needs both the flag and the time. With a hit at
// time 10, hitUntil_ is 13, and if WaitHit is cancelled at 11 the lock still ends at 13 although
// isHit stays true.
void CharacterController::HitSoundOn() {
    Invoke(&CharacterController::WaitHit, kHitLock);
    hitUntil_ = Time::time + kHitLock;
}

bool CharacterController::HitLocked() const {
    // The lock ends by the clock as well as by WaitHit: a battle restart or a freeze within the
    // lock cancels WaitHit, and the hit sound must not stay silent for good.
    return isHit && Time::time < hitUntil_;
}

void CharacterController::WaitHit() {
    isHit = false;
}

void CharacterController::ResetWalkClipSpeed() {
    SetWalkClipSpeed(kBaseWalkClip);
}

void CharacterController::StandAndWalkAgain() {
    if (Animation* a = anim.get()) {
        a->Rewind();
        if (a->HasClip(kStandClip)) a->Play(kStandClip);
        // Speed 0 holds the walk clip on its frame until a later step gives it a speed again.
        if (a->HasClip(kWalkClip)) a->GetState(kWalkClip)->speed = 0.0f;
    }
    WaitAll();
    // The new walk routines replace the old ones, which stop as they go.
    Move_L = StartWalkLeft(legWait);
    Move_R = StartWalkRight(legWait);
}

// ---- masses, walk, strikes ----

void CharacterController::ResetUpperMasses(bool bossToo) {
    // The first match wins, and ragdoll or bone is tested before android here, while Family tests
    // android first. Body3 and the legs keep their masses in every case.
    const Masses* m = (isRagdoll || isBone || (bossToo && isBoss)) ? &kRagdollMasses
                      : isBambo                                    ? &kBamboMasses
                      : isAndroid                                  ? &kAndroidMasses
                                                                   : nullptr;
    if (m) {
        SetMass(Head, m->head);
        SetMass(UpHandLeft, m->upHand);
        SetMass(UpHandRight, m->upHand);
        SetMass(LowerHandLeft, m->lowHand);
        SetMass(LowerHandRight, m->lowHand);
        SetMass(Body1, m->body1);
        SetMass(Body2, m->body2);
    }
}

// The masses come back for every fighter, the constraints change only for a rider.
void CharacterController::ResetVatLy() {
    ResetUpperMasses(true);
    if (!petMounts) return;
    if (isDucati) {
        for (Rigidbody2D* p :
             {UpHandLeft.get(), UpHandRight.get(), LowerHandLeft.get(), LowerHandRight.get()})
            SetConstraints(p, FreezeAll);
    } else {
        SetConstraints(UpHandLeft, None);
        SetConstraints(UpHandRight, None);
    }
    // Must follow the branch above, which frees the upper arms of a rider that is not on a Ducati;
    // the freeze for a car has to be the last word on them.
    if (isCar) {
        for (Rigidbody2D* p : {Head.get(), UpHandLeft.get(), UpHandRight.get(), LowerHandLeft.get(),
                               LowerHandRight.get(), UpLegLeft.get(), UpLegRight.get(),
                               LowerLegLeft.get(), LowerLegRight.get()})
            SetConstraints(p, FreezeAll);
    }
}

std::unique_ptr<WalkLeftRoutine> CharacterController::StartWalkLeft(float period) {
    return std::make_unique<WalkLeftRoutine>(this, period);
}

std::unique_ptr<WalkRightRoutine> CharacterController::StartWalkRight(float period) {
    return std::make_unique<WalkRightRoutine>(this, period);
}

void CharacterController::ClearIce() {
    isIce = false;
}

// ---- death and limb breaks ----

void CharacterController::Die() {
    // A second call would schedule the removal again and repeat the whole teardown.
    if (isDie) return;
    for (Rigidbody2D* part : Parts())
        if (HingeJoint2D* h = HingeOf(part)) h->SetUseLimits(true);
    StopAllRoutines();
    // A dead fighter's pending calls (searches, strikes, line-casts) would go on moving and
    // turning the body for the 4 s it lies there: they end with it.
    CancelInvoke();
    StopHeldGun();
    // The dead fighter leaves the side lists; everybody else keeps theirs, so a side that loses
    // a fighter before the battle still starts, and dropped items are still searched for.
    Unregister();
    // In life the fixed joints can keep the torso stiff; with them off and the hinges on, it folds
    // at the waist and chest.
    for (Rigidbody2D* part : {Body1.get(), Body2.get(), Body3.get()}) {
        if (FixedJoint2D* f = FixedOf(part)) f->SetEnabled(false);
        if (HingeJoint2D* h = HingeOf(part)) h->SetEnabled(true);
    }
    // A kinematic body ignores gravity and joint forces, so the corpse would hang from Body3 if it
    // stayed so.
    if (Body3) Body3->SetIsKinematic(false);
    for (Rigidbody2D* part : {Body1.get(), Body2.get(), Body3.get(), Head.get(), UpLegLeft.get(),
                              UpLegRight.get(), LowerLegLeft.get(), LowerLegRight.get()})
        SetConstraints(part, None);
    // Limp, with the standing weight back: the walk leaves the body light over heavy feet, which
    // held a corpse upright until its removal. Dead has switched the balances off already; a
    // death by Die alone does it here.
    for (Rigidbody2D* part : Parts()) {
        if (!part) continue;
        part->SetGravityScale(kGravityScale);
        if (Blance* b = PartOf(part)) b->SetEnabled(false);
    }
    // OnDestroy, and with it the side count, waits for this delay. Until then isDie is what tells
    // the corpse from a living fighter.
    Destroy(gameObject(), kRemoveAfterDeath);
    isDie = true;
}

void CharacterController::Die_Hand() {
    Die();
}

// The stop flags stay set until ResumeHeldGun clears them, so the stop outlasts the cancelled
// timers.
void CharacterController::StopHeldGun() {
    // A pair of guns hangs under the forearms and has timers of its own: it stops for good too.
    for (DoubleGun* pair : GetComponentsInChildren<DoubleGun>(true)) {
        pair->isStop = true;
        pair->StopAllAction();
    }
    GameObject* gun = ranged.get();
    if (!gun) return;
    if (RangedManager* m = gun->GetComponent<RangedManager>()) m->isStop = true;
    if (Gun2D* g = gun->GetComponent<Gun2D>()) g->StopAllAction();
}

// Clears the flags only and fires nothing; shooting needs to be armed again afterwards.
void CharacterController::ResumeHeldGun() {
    for (DoubleGun* pair : GetComponentsInChildren<DoubleGun>(true))
        pair->isStop = false;
    GameObject* gun = ranged.get();
    if (!gun) return;
    if (RangedManager* m = gun->GetComponent<RangedManager>()) m->isStop = false;
}

// A trigger collider reports overlaps without pushing back, so turning that off lets the blade
// knock against other bodies. The stabbing reference is kept.
void CharacterController::ReleaseHeldBlade() {
    GameObject* blade = stabbing.get();
    if (!blade) return;
    if (auto* box = blade->GetComponent<BoxCollider2D>()) box->SetIsTrigger(false);
    if (StabbingManager* m = blade->GetComponent<StabbingManager>()) m->StabbAudioOff();
}

void CharacterController::AddAliveToDump() {
    // The callbacks capture nothing and look the fighters up when the dump is taken, so they stay
    // valid after the fighter that added them is destroyed.
    StateDump::Add("fighters", [] {
        int left = 0, right = 0;
        for (CharacterController* f : GameObject::FindObjectsOfType<CharacterController>()) {
            if (f->isDie) continue;
            (f->isPlayer_Left ? left : right) += 1;
        }
        return nlohmann::json{{"left", left}, {"right", right}};
    });
    // Where each living fighter is (its upper torso) and what health its parts have left.
    StateDump::Add("fighterPlaces", [] {
        nlohmann::json out = nlohmann::json::array();
        for (CharacterController* f : GameObject::FindObjectsOfType<CharacterController>()) {
            if (f->isDie) continue;
            Rigidbody2D* torso = f->Body1.get();
            // A living fighter without Body1 is left out here but still counted under "fighters",
            // so the two entries can disagree.
            if (!torso) continue;
            const Vector2 at = torso->position();
            float health = 0.0f;
            for (Rigidbody2D* part : f->Parts())
                if (Blance* b = part ? PartOf(part) : nullptr) health += b->healthy;
            // Positions keep two decimals: 1.236 becomes 123.6, rounds to 124 and is written as
            // 1.24. Health is the sum over the remaining parts, rounded to a whole number.
            out.push_back({{"side", f->isPlayer_Left ? "green" : "red"},
                           {"x", std::round(at.x * 100.0f) / 100.0f},
                           {"y", std::round(at.y * 100.0f) / 100.0f},
                           {"health", std::round(health)}});
        }
        return out;
    });
}

// Does not call CancelInvoke as Die does, so pending timed calls are left to run and the fighter
// can carry on with the limb gone.
void CharacterController::BreakLimb(Rigidbody2D* limb) {
    if (HingeJoint2D* h = HingeOf(limb)) h->SetEnabled(false);
    if (Blance* b = PartOf(limb)) b->WaitOff();
    StopAllRoutines();
}

// The left arm stops the gun but leaves the blade alone; only the right arm's breaks release it.
void CharacterController::Break_UpHand_L() {
    StopHeldGun();
    breakHand = true;
    BreakLimb(UpHandLeft);
}

void CharacterController::Break_LowHand_L() {
    StopHeldGun();
    breakHand = true;
    BreakLimb(LowerHandLeft);
}

// A leg break leaves the gun, the blade and breakHand as they are.
void CharacterController::Break_UpLeg_L() {
    BreakLimb(UpLegLeft);
}

void CharacterController::Break_LowLeg_L() {
    BreakLimb(LowerLegLeft);
}

void CharacterController::Break_LowLeg_R() {
    BreakLimb(LowerLegRight);
}

void CharacterController::Break_UpHand_R() {
    StopHeldGun();
    ReleaseHeldBlade();
    breakHand = true;
    BreakLimb(UpHandRight);
}

void CharacterController::Break_LowHand_R() {
    StopHeldGun();
    ReleaseHeldBlade();
    breakHand = true;
    BreakLimb(LowerHandRight);
}

void CharacterController::Break_UpLeg_R() {
    BreakLimb(UpLegRight);
}

// The argument means "face left", hence the negation: a green fighter passes false and looks
// right.
void CharacterController::ResetPlayer() {
    FaceCharacter(!isPlayer_Left);
}

}  // namespace rf
