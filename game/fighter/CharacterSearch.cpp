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
// the way its watch tells that the chosen item went to someone else.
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
    Op armLeft, armRight;               // nullptr: the watch arms nothing
};

namespace {

constexpr float kSearchDelay = 1.0f;
constexpr float kWatchPeriod = 0.1f;

template <class M>
bool PickedAs(GameObject& item) {
    M* m = item.GetComponent<M>();
    return m && m->isPicked;
}

const EquipmentKind kStab{&CharacterController::listStabbing,
                          &CharacterController::closestStabbIndex,
                          &CharacterController::distCheck,
                          &CharacterController::isWeapon,
                          GameTags::StabbingItem_L,
                          GameTags::StabbingItem_R,
                          10,
                          10,
                          Taken::Picked,
                          &PickedAs<StabbingManager>,
                          &CharacterController::WaitStab_L,
                          &CharacterController::WaitStab_R};
const EquipmentKind kGun{&CharacterController::listGun,
                         &CharacterController::closestGunIndex,
                         &CharacterController::distCheckGun,
                         &CharacterController::isWeapon,
                         GameTags::RangedItem_L,
                         GameTags::RangedItem_R,
                         15,
                         15,
                         Taken::Picked,
                         &PickedAs<RangedManager>,
                         &CharacterController::WaitGun_L,
                         &CharacterController::WaitGun_R};
const EquipmentKind kPet{&CharacterController::listPet,
                         &CharacterController::closestPetIndex,
                         &CharacterController::distCheckPet,
                         &CharacterController::isPetMounts,
                         GameTags::PetItem_L,
                         GameTags::PetItem_R,
                         80,
                         15,
                         Taken::Picked,
                         &PickedAs<PetManager>,
                         nullptr,
                         nullptr};
const EquipmentKind kArmor{&CharacterController::listArmor,
                           &CharacterController::closestArmorIndex,
                           &CharacterController::distCheckArmor,
                           &CharacterController::isArmor,
                           GameTags::ArmorItem_L,
                           GameTags::ArmorItem_R,
                           15,
                           15,
                           Taken::Gone,
                           nullptr,
                           &CharacterController::WaitArmor_L,
                           &CharacterController::WaitArmor_R};
const EquipmentKind kShield{&CharacterController::listShiled,
                            &CharacterController::closestShiledIndex,
                            &CharacterController::distCheckShiled,
                            &CharacterController::isShield,
                            GameTags::ShieldItem_L,
                            GameTags::ShieldItem_R,
                            7,
                            10,
                            Taken::Gone,
                            nullptr,
                            &CharacterController::WaitShiled_L,
                            &CharacterController::WaitShiled_R};
const EquipmentKind kXmen{&CharacterController::listXmen,
                          &CharacterController::closestXmenIndex,
                          &CharacterController::distCheckXmen,
                          &CharacterController::isXmen,
                          GameTags::XmenItem_L,
                          GameTags::XmenItem_R,
                          15,
                          15,
                          Taken::Gone,
                          nullptr,
                          &CharacterController::WaitXmen_L,
                          &CharacterController::WaitXmen_R};
const EquipmentKind kBomb{&CharacterController::listBomb,
                          &CharacterController::closestBombIndex,
                          &CharacterController::distCheckBomb,
                          &CharacterController::isBomb,
                          GameTags::BombItem_L,
                          GameTags::BombItem_R,
                          15,
                          15,
                          Taken::Gone,
                          nullptr,
                          &CharacterController::WaitBomb_L,
                          &CharacterController::WaitBomb_R};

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

void CharacterController::WaitStab_L() {
    if (isBoss || isPetMounts || !isPlayer_Left) return;
    Arm(&CharacterController::FindWeapon, &CharacterController::CheckWeapon_Stabb);
}

void CharacterController::WaitStab_R() {
    if (isBoss || isPetMounts || isPlayer_Left) return;
    Arm(&CharacterController::FindWeapon, &CharacterController::CheckWeapon_Stabb);
}

void CharacterController::WaitGun_L() {
    if (isBoss || isPetMounts || isShield || !isPlayer_Left) return;
    Arm(&CharacterController::FindGun, &CharacterController::CheckWeapon_Gun);
}

void CharacterController::WaitGun_R() {
    if (isBoss || isPetMounts || isShield || isPlayer_Left) return;
    Arm(&CharacterController::FindGun, &CharacterController::CheckWeapon_Gun);
}

void CharacterController::WaitPet_L() {
    if (isBoss || !isPlayer_Left) return;
    Arm(&CharacterController::FindPet, &CharacterController::CheckWeapon_Pet);
}

void CharacterController::WaitPet_R() {
    if (isBoss || isPlayer_Left) return;
    Arm(&CharacterController::FindPet, &CharacterController::CheckWeapon_Pet);
}

void CharacterController::WaitArmor_L() {
    if (isBoss || isPetMounts || !isPlayer_Left) return;
    Arm(&CharacterController::FindArmor, &CharacterController::CheckArmor);
}

void CharacterController::WaitArmor_R() {
    if (isBoss || isPetMounts || isPlayer_Left) return;
    Arm(&CharacterController::FindArmor, &CharacterController::CheckArmor);
}

void CharacterController::WaitXmen_L() {
    if (isBoss || !isPlayer_Left) return;
    Arm(&CharacterController::FindXmen, &CharacterController::CheckXmen);
}

void CharacterController::WaitXmen_R() {
    if (isBoss || isPlayer_Left) return;
    Arm(&CharacterController::FindXmen, &CharacterController::CheckXmen);
}

void CharacterController::WaitBomb_L() {
    if (isBoss || !isPlayer_Left) return;
    Arm(&CharacterController::FindBomb, &CharacterController::CheckBomb);
}

void CharacterController::WaitBomb_R() {
    if (isBoss || isPlayer_Left) return;
    Arm(&CharacterController::FindBomb, &CharacterController::CheckBomb);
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
    WaitStab_L();
    WaitStab_R();
    WaitGun_L();
    WaitGun_R();
    WaitPet_L();
    WaitPet_R();
    WaitArmor_L();
    WaitArmor_R();
    WaitXmen_L();
    WaitXmen_R();
    WaitBomb_L();
    WaitBomb_R();
    WaitShiled_L();
    WaitShiled_R();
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
    if (&k == &kArmor && isJetPack) {
        auto* armour = item->GetComponent<ArmorManager>();
        if (armour && armour->item == ArmorType::JetPack) return true;
    }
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
    if (Op arm = isPlayer_Left ? k.armLeft : k.armRight) (this->*arm)();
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
