// The equipment searches: the fourteen arming timers, the seven searches that choose an item
// of the fighter's side and walk to it, and the seven watches that call the walk off when the
// chosen item is taken by someone else or gone.

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "game/core/GameTags.h"
#include "game/fighter/CharacterController.h"
#include "game/items/ArmorManager.h"
#include "game/items/RangedManager.h"
#include "game/items/StabbingManager.h"
#include "game/pets/PetManager.h"
#include "game/sandbox/GameManager.h"

namespace rf {

using List = std::vector<Ref<GameObject>> CharacterController::*;
using Index = int CharacterController::*;
using Distance = float CharacterController::*;
using Flag = bool CharacterController::*;
using Op = void (CharacterController::*)();

// One kind of equipment: its search state, the flag that says it is owned, its tags, radii and
// the way its watch tells that the chosen item went to someone else; its search and watch, what
// keeps its timer idle, and whether the watch arms the kind again.
enum class Taken { Picked, Gone };
struct EquipmentKind {
    List list;
    Index index;
    Distance distance;
    Flag owned;
    const std::string& tagL;
    const std::string& tagR;
    float choiceRadius;
    float walkRadius;
    Taken taken;
    bool (*hasComponent)(GameObject&);  // for Taken::Picked
    Op search, watch;
    bool idleMounted;   // no search while riding
    bool idleShielded;  // no search while holding a shield
    bool rearm;         // the watch arms the kind again
};

namespace {

constexpr float kSearchDelay = 1.0f;
constexpr float kWatchPeriod = 0.1f;

template <class M>
bool PickedAs(GameObject& item) {
    M* m = item.GetComponent<M>();
    return m && m->isPicked;
}

using CC = CharacterController;

// clang-format off
const EquipmentKind kStab{&CC::listStabbing, &CC::closestStabbIndex, &CC::distCheck, &CC::isWeapon,
                          GameTags::StabbingItem_L, GameTags::StabbingItem_R, 10, 10,
                          Taken::Picked, &PickedAs<StabbingManager>,
                          &CC::FindWeapon, &CC::CheckWeapon_Stabb, true, false, true};
const EquipmentKind kGun{&CC::listGun, &CC::closestGunIndex, &CC::distCheckGun, &CC::isWeapon,
                         GameTags::RangedItem_L, GameTags::RangedItem_R, 15, 15,
                         Taken::Picked, &PickedAs<RangedManager>,
                         &CC::FindGun, &CC::CheckWeapon_Gun, true, true, true};
const EquipmentKind kPet{&CC::listPet, &CC::closestPetIndex, &CC::distCheckPet, &CC::isPetMounts,
                         GameTags::PetItem_L, GameTags::PetItem_R, 80, 15,
                         Taken::Picked, &PickedAs<PetManager>,
                         &CC::FindPet, &CC::CheckWeapon_Pet, false, false, false};
const EquipmentKind kArmor{&CC::listArmor, &CC::closestArmorIndex, &CC::distCheckArmor, &CC::isArmor,
                           GameTags::ArmorItem_L, GameTags::ArmorItem_R, 15, 15,
                           Taken::Gone, nullptr,
                           &CC::FindArmor, &CC::CheckArmor, true, false, true};
const EquipmentKind kShield{&CC::listShiled, &CC::closestShiledIndex, &CC::distCheckShiled, &CC::isShield,
                            GameTags::ShieldItem_L, GameTags::ShieldItem_R, 7, 10,
                            Taken::Gone, nullptr,
                            &CC::FindShiled, &CC::CheckShiled, false, false, true};
const EquipmentKind kXmen{&CC::listXmen, &CC::closestXmenIndex, &CC::distCheckXmen, &CC::isXmen,
                          GameTags::XmenItem_L, GameTags::XmenItem_R, 15, 15,
                          Taken::Gone, nullptr,
                          &CC::FindXmen, &CC::CheckXmen, false, false, true};
const EquipmentKind kBomb{&CC::listBomb, &CC::closestBombIndex, &CC::distCheckBomb, &CC::isBomb,
                          GameTags::BombItem_L, GameTags::BombItem_R, 15, 15,
                          Taken::Gone, nullptr,
                          &CC::FindBomb, &CC::CheckBomb, false, false, true};
// clang-format on

// The kinds in the order of GameManager's find lists.
const EquipmentKind* const kFindListKinds[] = {&kStab,   &kGun,  &kPet, &kArmor,
                                               &kShield, &kXmen, &kBomb};
static_assert(std::size(kFindListKinds) == GameManager::kFindListCount);

// The timers in the order every pick-up arms them.
const EquipmentKind* const kArmingOrder[] = {&kStab, &kGun,  &kPet,   &kArmor,
                                             &kXmen, &kBomb, &kShield};

}  // namespace

bool CharacterController::ShieldFits(RangedType k) {
    return Kind(k).besideShield;
}

bool CharacterController::BlocksShield(const StabbingManager* m) {
    return m && Kind(m->itemTypeStabbing).blocksShield;
}

// ---- timers ----

void CharacterController::Arm(void (CharacterController::*search)(),
                              void (CharacterController::*watch)()) {
    Invoke(search, kSearchDelay);
    InvokeRepeating(watch, 0.0f, kWatchPeriod);
}

const EquipmentKind& CharacterController::EquipmentOf(int findList) {
    return *kFindListKinds[findList];
}

void CharacterController::WaitFor(const EquipmentKind& k, Side timer) {
    if (&k == &kShield) {
        WaitShiled(timer == Side::Left);
        return;
    }
    if (isBoss || (k.idleMounted && isPetMounts) || (k.idleShielded && isShield) ||
        SideOf(isPlayer_Left) != timer)
        return;
    Arm(k.search, k.watch);
}

void CharacterController::WaitStab_L() {
    WaitFor(kStab, Side::Left);
}
void CharacterController::WaitStab_R() {
    WaitFor(kStab, Side::Right);
}
void CharacterController::WaitGun_L() {
    WaitFor(kGun, Side::Left);
}
void CharacterController::WaitGun_R() {
    WaitFor(kGun, Side::Right);
}
void CharacterController::WaitPet_L() {
    WaitFor(kPet, Side::Left);
}
void CharacterController::WaitPet_R() {
    WaitFor(kPet, Side::Right);
}
void CharacterController::WaitArmor_L() {
    WaitFor(kArmor, Side::Left);
}
void CharacterController::WaitArmor_R() {
    WaitFor(kArmor, Side::Right);
}
void CharacterController::WaitXmen_L() {
    WaitFor(kXmen, Side::Left);
}
void CharacterController::WaitXmen_R() {
    WaitFor(kXmen, Side::Right);
}
void CharacterController::WaitBomb_L() {
    WaitFor(kBomb, Side::Left);
}
void CharacterController::WaitBomb_R() {
    WaitFor(kBomb, Side::Right);
}

void CharacterController::WaitShiled(bool leftTimer) {
    if (isBoss) return;
    const bool side = leftTimer == isPlayer_Left;
    // A ranger is judged by the flag; its gun's kind is read only while the gun is there (a
    // fighter offered a gun while already armed counts as a ranger but holds none).
    RangedManager* gun = isRanger ? HeldRanged() : nullptr;
    if (!isPetMounts && !isRanger && !BlocksShield(HeldStabbing()) && side)
        Arm(&CharacterController::FindShiled, &CharacterController::CheckShiled);
    if (gun && ShieldFits(gun->itemTypeRanged) && side)
        Arm(&CharacterController::FindShiled, &CharacterController::CheckShiled);
}

void CharacterController::WaitShiled_L() {
    WaitShiled(true);
}

void CharacterController::WaitShiled_R() {
    WaitShiled(false);
}

void CharacterController::WaitAll() {
    for (const EquipmentKind* k : kArmingOrder)
        for (Side timer : kSides)
            WaitFor(*k, timer);
}

// ---- searches ----

namespace {

// Lists the side's items of the kind and chooses the nearest within the choice radius, measured
// from `from`. Returns the chosen item when it also lies within the walk radius.
GameObject* Choose(CharacterController& f, const EquipmentKind& k, Vector3 from) {
    std::vector<GameObject*> found =
        GameObject::FindGameObjectsWithTag(f.isPlayer_Left ? k.tagL : k.tagR);
    std::vector<Ref<GameObject>>& list = f.*k.list;
    list.assign(found.begin(), found.end());
    float best = std::numeric_limits<float>::max();
    int chosen = -1;
    for (std::size_t n = 0; n < found.size(); ++n) {
        float d = Vector3::Distance(from, found[n]->transform()->position());
        f.*k.distance = d;
        if (d < k.choiceRadius && d < best) {
            chosen = static_cast<int>(n);
            best = d;
        }
    }
    // Nothing chosen: the watch has nothing to watch (a choice of an earlier search would point
    // into this new list at an unrelated item).
    f.*k.index = chosen;
    if (chosen < 0 || !(best < k.walkRadius)) return nullptr;
    return found[static_cast<std::size_t>(chosen)];
}

}  // namespace

bool CharacterController::Search(const EquipmentKind& k) {
    if (isBoss || this->*k.owned || !LowerLegRight) return false;
    Vector3 from = LowerLegRight->transform()->position();
    GameObject* item = Choose(*this, k, from);
    if (!item) return true;
    if (&k == &kArmor) {
        // Not toward an item it would not put on (a second jet pack, a broom it rides).
        auto* armour = item->GetComponent<ArmorManager>();
        if (armour && !MayTakeArmor(armour->item)) return true;
    }
    // A jet pack wearer's body keeps the gravity its pack gave it.
    if (!isJetPack)
        for (const Ref<GameObject>& part : body)
            if (part)
                if (auto* rb = part->GetComponent<Rigidbody2D>()) rb->SetGravityScale(1.0f);
    FaceCharacter(!(item->transform()->position().x > from.x));
    isBattle = false;
    return true;
}

void CharacterController::FindWeapon() {
    if (!Search(kStab)) return;
    if (isShield && Body1)
        SetTarget(LowerHandLeft, Body1->transform()->localScale().x < 0 ? -90.0f : 90.0f);
}

void CharacterController::FindGun() {
    Search(kGun);
}

void CharacterController::FindPet() {
    Search(kPet);
}

void CharacterController::FindArmor() {
    Search(kArmor);
}

void CharacterController::FindShiled() {
    Search(kShield);
}

void CharacterController::FindXmen() {
    Search(kXmen);
}

void CharacterController::FindBomb() {
    Search(kBomb);
}

// ---- watches ----

void CharacterController::Watch(const EquipmentKind& k) {
    if (isBoss || this->*k.owned) return;
    std::vector<Ref<GameObject>>& list = this->*k.list;
    const int at = this->*k.index;
    if (list.empty() || at < 0 || at >= static_cast<int>(list.size())) return;
    GameObject* item = list[static_cast<std::size_t>(at)].get();
    if (k.taken == Taken::Picked) {
        if (!item || !k.hasComponent(*item)) return;
    } else if (item) {
        return;
    }
    list.clear();
    StandStill(kWalkClip);
    ResetAllBody();
    if (Move_L) Move_L->Stop();
    if (Move_R) Move_R->Stop();
    CancelInvoke();
    // In a battle the fighter fights on: cancelling every timed call also ended its battle.
    if (InBattle()) BattleOwnSide();
    if (k.rearm) WaitFor(k, SideOf(isPlayer_Left));
}

void CharacterController::CheckWeapon_Stabb() {
    Watch(kStab);
}

void CharacterController::CheckWeapon_Gun() {
    Watch(kGun);
}

void CharacterController::CheckWeapon_Pet() {
    Watch(kPet);
}

void CharacterController::CheckArmor() {
    Watch(kArmor);
}

void CharacterController::CheckShiled() {
    Watch(kShield);
}

void CharacterController::CheckXmen() {
    Watch(kXmen);
}

void CharacterController::CheckBomb() {
    Watch(kBomb);
}

}  // namespace rf
