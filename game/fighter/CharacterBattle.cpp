// Battle start, enemy search, advance and the per-frame step of a fighter.

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "game/core/GameTags.h"
#include "game/core/Kinds.h"
#include "game/fighter/CharacterController.h"
#include "game/items/RangedManager.h"
#include "game/items/StabbingManager.h"
#include "game/sandbox/GameManager.h"
#include "game/weapons/BookMagic.h"
#include "game/weapons/guns/Gun2D.h"

namespace rf {
namespace {

constexpr float kAdvanceDelay = 0.1f;
constexpr float kSearchPeriod = 0.3f;
constexpr float kWalkSoundDelay = 0.5f;
// The search line is this many times the strike reach.
constexpr float kSearchReach = 200.0f;
constexpr float kShieldRaised = 90.0f;
constexpr float kUnarmedArmMass = 0.6f;
constexpr float kWalkGravity = 1.0f;
constexpr float kWalkFootGravity = 10.0f;
constexpr float kFacingScale = 10.0f;
constexpr float kLeftTurnClipBonus = 0.02f;

void ScaleBody(const std::vector<Ref<GameObject>>& body, float sx) {
    for (const Ref<GameObject>& part : body)
        if (part) part->transform()->SetLocalScale({sx, kFacingScale, kFacingScale});
}

// Melee kinds held by a grip (not lying unheld, not replaced by hand copies).
bool GrippedMelee(StabbingType k) {
    const MeleeHold hold = Kind(k).hold;
    return hold == MeleeHold::OneHand || hold == MeleeHold::TwoHands;
}

// Ranged kinds carried on the body or as a pair: no grip.
bool GrippedRanged(RangedType k) {
    const RangedHold hold = Kind(k).hold;
    return hold == RangedHold::OneHand || hold == RangedHold::TwoHands;
}

}  // namespace

// ---- battle start ----

void CharacterController::Battle(Side side) {
    GameManager* gm = GameManager::Instance;
    const bool own = SideOf(isPlayer_Left) == side;
    if (own) {
        if (gm) gm->StartAction(side).Clear();
        isBattle = true;
    }
    if (gm) gm->ClearFindLists(side);
    if (!own) return;
    RestartBattle();
}

void CharacterController::Battle_L() {
    Battle(Side::Left);
}

void CharacterController::Battle_R() {
    Battle(Side::Right);
}

void CharacterController::BattleOwnSide() {
    Battle(SideOf(isPlayer_Left));
}

bool CharacterController::InBattle() {
    GameManager* gm = GameManager::Instance;
    return gm && gm->isBattle;
}

void CharacterController::RestartBattle() {
    const bool green = isPlayer_Left;
    ResetAllBody();
    StopAllRoutines();
    CancelInvoke();
    ScheduleAdvance();
    FindEnemyStart();
    RegripIfCut();
    if (green) {
        isAttack = true;
        InvokeRepeating(&CharacterController::FindEnemyRayCastXanh, 0.0f, kSearchPeriod);
    } else {
        InvokeRepeating(&CharacterController::FindEnemyRayCastDo, 0.0f, kSearchPeriod);
        isAttack = true;
    }
    // A mounted red fighter still gets the call, which does nothing while mounted.
    if (!green || !isPetMounts) Invoke(&CharacterController::OnActionSound, kWalkSoundDelay);
    if (isShield) SetTarget(LowerHandLeft, green ? kShieldRaised : -kShieldRaised);
    if (!isStabbing && !isWeapon) {
        if (UpHandRight) UpHandRight->SetMass(kUnarmedArmMass);
        if (LowerHandRight) LowerHandRight->SetMass(kUnarmedArmMass);
    }
}

void CharacterController::RegripIfCut() {
    // A weapon taken during a battle had its grip routine started just before the battle
    // restart stopped every routine of the fighter: without this it would hang unjoined until
    // the next turn refits it.
    GameObject* weapon = nullptr;
    if (isStabbing) {
        StabbingManager* m = HeldStabbing();
        if (m && GrippedMelee(m->itemTypeStabbing)) weapon = stabbing.get();
    } else if (RangedManager* m = HeldRanged(); m && GrippedRanged(m->itemTypeRanged)) {
        weapon = ranged.get();
    }
    if (!weapon || !LowerHandRight) return;
    for (FixedJoint2D* j : Joint2D::ConnectedTo<FixedJoint2D>(weapon, LowerHandRight.get()))
        if (j->enabled() && !j->destroyRequested()) return;
    ResetFace_Weapon();
}

void CharacterController::ScheduleAdvance() {
    Invoke(&CharacterController::AdvanceToEnemy, kAdvanceDelay);
}

// ---- enemy search ----

void CharacterController::FindEnemyStart() {
    const bool green = isPlayer_Left;
    std::vector<GameObject*> found =
        GameObject::FindGameObjectsWithTag(green ? GameTags::Team_R : GameTags::Team_L);
    std::vector<Ref<GameObject>>& list = green ? playerR : playerL;
    list.assign(found.begin(), found.end());
    if (!Body1) return;
    Vector3 from = Body1->transform()->position();
    float best = std::numeric_limits<float>::max();
    Transform* nearest = nullptr;
    int chosen = 0;
    for (std::size_t k = 0; k < found.size(); ++k) {
        // Enemies are measured by their second child (a fighter's Body1); one without it is
        // passed over.
        Transform* t = found[k]->transform();
        Transform* mark = t->childCount() > 1 ? t->GetChild(1) : nullptr;
        if (!mark) continue;
        float d = Vector3::Distance(from, mark->position());
        if (d < best) {
            best = d;
            nearest = mark;
            chosen = static_cast<int>(k);
        }
    }
    if (!nearest) return;
    (green ? closestStabbIndex2 : closestStabbIndex3) = chosen;
    bool left = nearest->position().x <= from.x;
    if (!isJetPack && !isBroom) ScaleBody(body, left ? -kFacingScale : kFacingScale);
    if (jetPack) jetPack->transform()->SetLocalScale({left ? -1.0f : 1.0f, 1.0f, 1.0f});
    isFaceR = !left;
    HaveL = left;
    HaveR = !left;
}

bool CharacterController::CastLine(float length, float rise) const {
    if (!Body3) return false;
    const bool green = isPlayer_Left;
    Vector3 b3 = Body3->transform()->position();
    Vector2 origin{b3.x, b3.y - limitY2};
    float s = green ? 1.0f : -1.0f;
    Vector2 end{origin.x + s * length * i, origin.y + rise};
    return static_cast<bool>(Physics2D::Linecast(origin, end, green ? layer_R : layer_L));
}

void CharacterController::FindEnemyRayCastXanh() {
    if (!isPlayer_Left) return;
    if (HaveR) {
        i = 1.0f;
    } else if (HaveL) {
        i = -1.0f;
    }
    SearchLine(1.0f);
}

void CharacterController::FindEnemyRayCastDo() {
    if (isPlayer_Left) return;
    if (HaveR) {
        i = -1.0f;
    } else if (HaveL) {
        i = 1.0f;
    }
    SearchLine(-1.0f);
}

void CharacterController::SearchLine(float sign) {
    if (CastLine(kSearchReach * limitX1, 0.0f)) {
        if (!isDected) return;
        AdvanceToEnemy();
        if (ranged) TurnToEnemySide();
        if (stabbing) TurnToEnemySide();
        isDected = false;
        return;
    }
    ResetAllBody();
    HoldSeat();  // a rider keeps its seated legs
    FindEnemyStart();
    if (ranged) {
        if (Gun2D* gun = ranged->GetComponent<Gun2D>()) gun->StopAllAction();
    } else if (!stabbing) {
        TurnToEnemySide();
    }
    if (sign < 0) {
        if (Move_L) Move_L->Stop();
        if (Move_R) Move_R->Stop();
    }
    StopAllRoutines();
    OffActionSound();
    // The standing clip keys the legs every frame after Update: a rider keeps its seat.
    if (!isPetMounts) StandStill(kStandClip);
    isDected = true;
}

// ---- advance and turning ----

void CharacterController::AdvanceToEnemy() {
    if (!isJetPack && !isBroom) {
        for (const Ref<GameObject>& part : body)
            if (part)
                if (auto* rb = part->GetComponent<Rigidbody2D>()) rb->SetGravityScale(kWalkGravity);
        if (LowerLegLeft) LowerLegLeft->SetGravityScale(kWalkFootGravity);
        if (LowerLegRight) LowerLegRight->SetGravityScale(kWalkFootGravity);
    }
    bool walkLeft = false;
    int direction = 1;
    float clip = speedAnim;
    if (isPlayer_Left) {
        if (HaveL) {
            isFaceR = false;
            i = -1.0f;
            direction = -1;
            clip = speedAnim + kLeftTurnClipBonus;
            walkLeft = true;
        }
    } else if (HaveR) {
        isFaceR = true;
        i = -1.0f;
        direction = -1;
    } else {
        clip = speedAnim + kLeftTurnClipBonus;
        walkLeft = true;
    }
    RangedManager* gun = HeldRanged();
    if (gun) gun->direction = direction;
    // A magic book with targets keeps its holder where it is.
    const bool casting = isBookMagic && book && !book->enemyList.empty();
    if (!casting) {
        // The walk clip keys the legs every frame after Update: a rider keeps its seat.
        if (Animation* a = anim.get(); a && a->HasClip(kWalkClip) && !isPetMounts) {
            a->GetState(kWalkClip)->speed = clip;
            a->Play(kWalkClip);
        }
        if (gameObject()->activeInHierarchy()) StartWalk(walkLeft);
    }
    if (ranged) isAttack = true;
}

void CharacterController::StartWalk(bool left) {
    // An advance replaces the walk of the one before: two at once would walk twice as fast (a
    // restart's search line can advance right before the scheduled advance does).
    for (const std::unique_ptr<WalkRoutine>& w : walks_)
        w->Stop();
    walks_.clear();
    std::unique_ptr<WalkRoutine> walk;
    if (left) {
        walk = StartWalkLeft(legWait);
    } else {
        walk = StartWalkRight(legWait);
    }
    walk->Start();
    walks_.push_back(std::move(walk));
}

void CharacterController::TurnToEnemySide() {
    if (isPlayer_Left) {
        if (!isFaceR && !HaveL) {
            ScaleBody(body, kFacingScale);
            isFaceR = true;
        }
    } else if (isFaceR && !HaveR) {
        ScaleBody(body, -kFacingScale);
        isFaceR = false;
    }
    if (isWeapon) ResetFace_Weapon();
}

// ---- per frame ----

void CharacterController::Update() {
    // A dead fighter lies still for its last seconds: no reach line starts a strike.
    if (isDie) return;
    if (isAttack) {
        if (isStabbing) {
            if (CastLine(limitX1, 0.0f)) OnEnemyInReach();
        } else if (isWeapon) {
            if (CastLine(limitX2, isPlayer_Left ? limitY : 0.0f)) FireRanged();
        } else if (CastLine(limitX1, 0.0f)) {
            OnEnemyInReach();
        }
    }
    HoldSeat();
}

void CharacterController::HoldSeat() {
    if (!isPetMounts) return;
    if (isBroom) {
        if (isFaceR) {
            PoseLegs(70, 60, -50, -50);
        } else {
            PoseLegs(-70, -60, 50, 50);
        }
    } else if (!isCar) {
        float a = isPlayer_Left ? 40.0f : -40.0f;
        SetTarget(UpLegLeft, a);
        SetTarget(UpLegRight, a);
    }
}

}  // namespace rf
