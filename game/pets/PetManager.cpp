// A pet's record: creation, battle timers, sounds, the enemy searches and the step mover.

#include "game/pets/PetManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/core/GameTags.h"
#include "game/fighter/CharacterController.h"
#include "game/pets/EnemyToilet.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"

namespace rf {
namespace {

// Keeps a pet's state from creation to removal and supplies what its attacks, flights and drive
// steps share. Start fills in the root and body, registers Battle for the side's start and sets
// the resting animation; Battle arms a repeating step chosen by kind. The searches fill enemyList
// and closestStabbIndex and then set the facing `a`; the step mover carries the root along that
// facing until StopAll. OnDestroy withdraws the registration and reports a counted loss to the
// GameController.
constexpr float kFirstStep = 0.1f;
constexpr float kMountPeriod = 0.5f;
constexpr float kFreePeriod = 2.0f;
constexpr float kShotFirst = 1.0f;
constexpr float kShotPeriod = 0.6f;
constexpr float kToiletFollowUp = 2.0f;
constexpr float kMountScale = 10.0f;
constexpr float kMoverWait = 0.01f;

bool Listed(const std::vector<Ref<GameObject>>& list, const GameObject* go) {
    return std::any_of(list.begin(), list.end(),
                       [go](const Ref<GameObject>& r) { return r.get() == go; });
}

// The object or one above it is on its way out (a scene that unloads removes every root).
bool Leaving(const Component* c) {
    for (const Transform* t = c->transform(); t; t = t->parent())
        if (t->gameObject()->destroyRequested()) return true;
    return false;
}

}  // namespace

// ---- creation ----

void PetManager::AddLivingToDump() {
    // Where each living pet and mount stands and how much health it has left, for scripts.
    StateDump::Add("pets", [] {
        nlohmann::json out = nlohmann::json::array();
        for (PetManager* p : GameObject::FindObjectsOfType<PetManager>()) {
            // A dead pet can stay in the scene for a second before its removal, so it is left out
            // here.
            if (p->isDie) continue;
            Transform* root = p->parent.get();
            Vector3 at = root ? root->position() : p->transform()->position();
            out.push_back({{"kind", static_cast<int>(p->itemTypePet)},
                           {"side", p->isLeft ? "green" : "red"},
                           {"x", std::round(at.x * 100.0f) / 100.0f},
                           {"y", std::round(at.y * 100.0f) / 100.0f},
                           {"health", p->Healthy},
                           {"ridden", p->player.get() != nullptr}});
        }
        return out;
    });
}

void PetManager::Start() {
    // The root comes first because the body, the keeper check and the side's list below are looked
    // up through parent.
    if (!parent) parent = transform();
    AddLivingToDump();
    if (!parentRb2d) parentRb2d = parent->GetComponent<Rigidbody2D>();
    if (Rigidbody2D* body = parentRb2d.get()) {
        // A root that carries an upright keeper may tip, and the keeper turns it back: frozen,
        // the keeper would have nothing to do.
        if (!parent->GetComponent<EnemyToilet>()) body->SetFreezeRotation(true);
        ownMass_ = body->mass();
    }
    // Counted among the side's people when the placing listed it as one of them.
    if (GameController* gc = GameController::Instance)
        counted_ =
            Listed(isLeft ? gc->listObject_Left : gc->listObject_Right, parent->gameObject());

    GameManager* gm = GameManager::Instance;
    // The callback holds a bare pointer to this pet, so it is registered under `this` for
    // OnDestroy to withdraw.
    if (gm) (isLeft ? gm->m_StartAction_L : gm->m_StartAction_R).Add(this, [this] { Battle(); });

    auto listen = [this](SkeletonAnimation* skeleton) {
        if (skeleton)
            skeleton->onEvent.Add(
                this, [this](const TrackEntry&, const std::string& name) { AnimEvent(name); });
    };
    switch (itemTypePet) {
        case PetType::Dragon:
            ResetAnimation(animDragon.get(), kIdle);
            listen(animDragon.get());
            break;
        case PetType::Horse:
        case PetType::Camel:
        case PetType::Elephants:
        case PetType::Reindeer:
            AudioIdle();
            ResetAnimation(animHorse.get(), kIdle);
            break;
        case PetType::Wolf:
            ResetAnimation(animWolf.get(), kIdle);
            listen(animWolf.get());
            break;
        case PetType::Saber:
            ResetAnimation(animSaber.get(), kIdle);
            listen(animSaber.get());
            break;
        case PetType::Tiger:
            ResetAnimation(animTiger.get(), kIdle);
            listen(animTiger.get());
            break;
        case PetType::Fish:
            ResetAnimation(animFish.get(), kIdle);
            listen(animFish.get());
            break;
        case PetType::Eagle:
        case PetType::Bee:
            // The flyers move by having the root's position set, so the body is frozen against
            // physics; DestroyEale releases it.
            if (Rigidbody2D* body = parentRb2d.get()) body->SetConstraints(FreezeAll);
            ResetAnimation(animEgle.get(), kIdle);
            listen(animEgle.get());
            break;
        case PetType::KingKong:
            ResetAnimation(animKingKong.get(), kIdle);
            listen(animKingKong.get());
            break;
        case PetType::Toilet_1:
        case PetType::Toilet_3:
        case PetType::Kamikaze:
            InitToilet();
            break;
        case PetType::Ducati:
        case PetType::Car:
            PlayClip(animDutica.get(), kIdle);
            break;
        default:
            break;
    }
    // A pet that appears in mid-battle starts itself. This stays last because Battle may search
    // and turn the pet, which relies on parent being set above.
    if (gm && gm->isBattle) Battle();
}

void PetManager::InitToilet() {
    if (Animation* clips = animToilet.get()) {
        clips->Rewind();
        PlayClip(clips, kIdle);
    }
    // Two seconds in, a placed creature turns toward the nearest enemy once, battle or not.
    Invoke(&PetManager::FindEnemyGame, kToiletFollowUp);
}

// ---- battle timers ----

PetManager::Step PetManager::KindStep() const {
    switch (itemTypePet) {
        case PetType::Dragon:
            return &PetManager::Action_Dragon;
        case PetType::Horse:
        case PetType::Camel:
        case PetType::Reindeer:
            return &PetManager::Action_Horse;
        case PetType::Wolf:
        case PetType::Fish:
            return &PetManager::Action_Wolf;
        case PetType::Elephants:
            return &PetManager::Action_Elephan;
        case PetType::Saber:
            return &PetManager::Action_Saber;
        case PetType::Eagle:
            return &PetManager::Action_Eagle;
        case PetType::KingKong:
            return &PetManager::Action_KingKong;
        case PetType::Toilet_1:
        case PetType::Toilet_3:
            return &PetManager::FindEnemyToilet;
        case PetType::Ducati:
            return &PetManager::Action_Ducati;
        case PetType::Tiger:
            return &PetManager::Action_Tiger;
        case PetType::Car:
            return &PetManager::Action_Car;
        case PetType::Kamikaze:
            return &PetManager::Action_Lunge;
        case PetType::Bee:
            return &PetManager::Action_Bee;
        default:
            // A kind without a step yields null, which Arm takes as nothing to do.
            return nullptr;
    }
}

// Timers are kept apart by method: arming a toilet's search leaves its shooting timer running, as
// the cancel names one step.
void PetManager::Arm(Step step, float first, float period) {
    if (!step) return;
    // Arming again replaces the call: re-arms never pile up.
    CancelInvoke(step);
    InvokeRepeating(step, first, period);
}

void PetManager::ArmStep() {
    bool mount = itemTypePet == PetType::Horse || itemTypePet == PetType::Camel ||
                 itemTypePet == PetType::Reindeer || itemTypePet == PetType::Elephants ||
                 itemTypePet == PetType::Ducati || itemTypePet == PetType::Car;
    // Mounts step at 0.1, 0.6, 1.1 s and so on, free pets at 0.1, 2.1, 4.1 s.
    Arm(KindStep(), kFirstStep, mount ? kMountPeriod : kFreePeriod);
}

void PetManager::Battle() {
    if (isDie) return;
    // The flyers sense along `a`, so they turn to an enemy before their first approach step.
    if (itemTypePet == PetType::Eagle || itemTypePet == PetType::Bee) FindEnemyGame();
    armed_ = true;
    ArmStep();
    // The shooting toilets run two timers, the search every 2 s and shots at 1.0, 1.6, 2.2 s and
    // onward.
    if (itemTypePet == PetType::Toilet_1) Arm(&PetManager::ShootOne, kShotFirst, kShotPeriod);
    if (itemTypePet == PetType::Toilet_3) Arm(&PetManager::ShootThree, kShotFirst, kShotPeriod);
}

// ---- animations ----

void PetManager::ResetAnimation(SkeletonAnimation* skeleton, const std::string& name) {
    if (!skeleton) return;
    skeleton->Initialize();
    // Old tracks are cleared before the new animation is set, since clearing afterwards would
    // remove it too. SetAnimation uses the same track 1, so a later animation replaces this one.
    skeleton->ClearTracks();
    skeleton->SetAnimation(1, name, true);
    skeleton->SetToSetupPose();
}

void PetManager::SetAnimation(SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    if (skeleton) skeleton->SetAnimation(1, name, loop);
}

void PetManager::PlayClip(Animation* clips, const std::string& name) {
    if (clips && clips->HasClip(name)) clips->Play(name);
}

// ---- sounds ----

void PetManager::Playing(const std::shared_ptr<AudioClip>& clip) {
    AudioSource* source = audioShoot.get();
    if (!source || !clip || !GameData::SoundOn()) return;
    // The sounds share one source, so a new one takes over from one still playing.
    source->clip = clip;
    source->Play();
}

void PetManager::AudioIdle() {
    Playing(panzerIdle);
}

void PetManager::AudioPanMove() {
    // IndexAudio is a latch: 0 lets the move sound play, 1 the attack sound, 10 neither. It goes
    // to 10 even when Playing stays silent, so it must be set to 0 again before the next move
    // sound.
    if (IndexAudio != 0) return;
    Playing(panzerMove);
    IndexAudio = 10;
}

void PetManager::AudioAttack() {
    if (IndexAudio != 1) return;
    Playing(panzerShoot);
    IndexAudio = 10;
}

void PetManager::AudioDie() {
    Playing(panzerDie);
}

// ---- searches ----

Transform* PetManager::Child(int k) const {
    Transform* own = transform();
    return own->childCount() > k ? own->GetChild(k) : nullptr;
}

Transform* PetManager::AimOf(GameObject* enemy) const {
    if (!enemy) return nullptr;
    Transform* t = enemy->transform();
    // The point a search measures to is the second child; an object without one is measured
    // to itself.
    return t->childCount() > 1 ? t->GetChild(1) : t;
}

GameObject* PetManager::Closest() const {
    // A search that finds nobody empties the list but leaves the old index, so the range is
    // checked: index 2 with an empty list gives null.
    if (closestStabbIndex < 0 || closestStabbIndex >= static_cast<int>(enemyList.size()))
        return nullptr;
    GameObject* go = enemyList[static_cast<std::size_t>(closestStabbIndex)].get();
    // An enemy already marked for removal counts as gone, even while its object still exists.
    return go && !go->destroyRequested() ? go : nullptr;
}

// Rebuilds the list from the opposing team's tag and picks the smallest distance from root to aim
// point. With no enemies it returns false, and the callers then leave the facing unchanged.
bool PetManager::Nearest() {
    const std::string& tag = isLeft ? GameTags::Team_R : GameTags::Team_L;
    enemyList.clear();
    for (GameObject* go : GameObject::FindGameObjectsWithTag(tag))
        enemyList.emplace_back(go);
    if (enemyList.empty()) return false;
    Vector3 p = parent ? parent->position() : transform()->position();
    float best = std::numeric_limits<float>::max();
    for (std::size_t k = 0; k < enemyList.size(); ++k) {
        float d = (AimOf(enemyList[k].get())->position() - p).magnitude();
        // The strict comparison keeps the first of equals: distances 12, 7, 7 pick index 1.
        if (d < best) {
            best = d;
            closestStabbIndex = static_cast<int>(k);
        }
    }
    return true;
}

void PetManager::TurnFree() {
    GameObject* enemy = Closest();
    if (!enemy || !parent) return;
    bool atOrLeft = AimOf(enemy)->position().x <= parent->position().x;
    // Half a turn about y mirrors the pet; a left pet is drawn looking toward +x.
    bool half = isLeft ? atOrLeft : !atOrLeft;
    // With the pet at x 10 and the enemy at x 4, `a` becomes -1; a left pet turns by 180 degrees,
    // while a right pet, drawn toward -x, stays at 0. An enemy at the same x counts as left.
    a = atOrLeft ? -1 : 1;
    transform()->SetLocalRotation(Quaternion::Euler(0.0f, half ? 180.0f : 0.0f, 0.0f));
}

void PetManager::FindEnemyGame() {
    if (Nearest()) TurnFree();
}

void PetManager::FindEnemyToilet() {
    FindEnemyGame();
}

void PetManager::TurnMount(bool flipScale) {
    GameObject* enemy = Closest();
    if (!enemy || !parent) return;
    bool atOrLeft = AimOf(enemy)->position().x <= parent->position().x;
    a = atOrLeft ? -1 : 1;
    // At positive scale the mount faces -x: an enemy at or left of it gives an x scale of 10, one
    // to the right -10. The wheeled kinds change `a` without being mirrored.
    if (flipScale)
        parent->SetLocalScale({atOrLeft ? kMountScale : -kMountScale, kMountScale, kMountScale});
    if (CharacterController* rider = player.get()) {
        if (isLeft) {
            rider->Back_Horse_Green();
        } else {
            rider->Back_Horse_Red();
        }
    }
}

void PetManager::FindEnemyGame_Horse() {
    if (Nearest()) TurnMount(itemTypePet != PetType::Ducati && itemTypePet != PetType::Car);
}

void PetManager::FindEnemyGame_Elephan() {
    if (Nearest()) TurnMount(true);
}

// ---- the step mover ----

void PetManager::StartMove() {
    // One mover at a time: a step that finds one running lets it go on.
    if (moverRunning_) return;
    mover_ = StartRoutine(StepMove(kMoverWait));
}

Routine PetManager::StepMove(float seconds) {
    moverRunning_ = true;
    Wait wait(seconds);
    // The loop has no end of its own and runs until its routine is stopped. Speed and facing are
    // read afresh on each pass, so a turn redirects a walk already under way.
    for (;;) {
        co_await wait;
        if (Transform* root = parent.get()) {
            Vector3 p = root->position();
            // At speed 5 facing left, a 0.02 s frame shifts the root by -0.1.
            p.x += speedMove * static_cast<float>(a) * Time::deltaTime;
            root->SetPosition(p);
        }
    }
}

void PetManager::StopMoving() {
    StopAll();
}

void PetManager::StopAll() {
    StopAllRoutines();
    // A stopped StepMove cannot clear its own flag, and with the flag left set StartMove would
    // refuse to start another. Timers set with Invoke are untouched here.
    moverRunning_ = false;
    mover_ = {};
}

// ---- the rider ----

void PetManager::LateUpdate() {
    // A seated rider and its mount do not push each other apart.
    CharacterController* rider = player.get();
    // Work is done on a change of rider alone, so the collider pairs are not gone through again
    // each frame.
    if (rider == ignoredRider_.get()) return;
    ignoredRider_ = rider;
    if (!rider || !parent) return;
    for (Collider2D* mine : parent->GetComponentsInChildren<Collider2D>(true))
        for (Collider2D* theirs : rider->GetComponentsInChildren<Collider2D>(true))
            Physics2D::IgnoreCollision(mine, theirs, true);
}

// ---- removal ----

void PetManager::OnDestroy() {
    // A second call would take the same pet off its side's count again.
    if (removed_) return;
    removed_ = true;
    if (GameManager* gm = GameManager::Instance) {
        // Both lists are cleared, so the withdrawal does not depend on isLeft still being what it
        // was at Start.
        gm->m_StartAction_L.Remove(this);
        gm->m_StartAction_R.Remove(this);
    }
    // A pet missing from its side's list at Start was never counted, so its removal must not lower
    // the count.
    if (!counted_) return;
    // A field that goes as a whole (a scene unload) ends no battle.
    GameController* gc = GameController::Instance;
    if (gc && !Leaving(gc)) {
        if (isLeft) {
            gc->minus_Left(parent ? parent->gameObject() : gameObject(), 1);
        } else {
            gc->minus_Right(parent ? parent->gameObject() : gameObject(), 1);
        }
    }
}

}  // namespace rf
