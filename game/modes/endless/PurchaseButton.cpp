/*
 * Turns one press on a shop tile into one placed item and one payment. Press runs the item's
 * selection on the game manager and then Buy, which checks the run and the lock, looks up the
 * template, works out a position from the row's shape and hands both to the endless manager. A
 * step that finds no template, spawn point or fighter returns early, before both the spawn and the
 * payment.
 */
#include "game/modes/endless/PurchaseButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Random.h"
#include "game/core/DataEquids.h"
#include "game/fighter/CharacterController.h"
#include "game/items/RangedManager.h"
#include "game/modes/endless/EndlessManager.h"
#include "game/modes/endless/ShopTable.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"
#include "game/sandbox/ItemLocks.h"

namespace rf {
namespace {

// A bought fighter that can still take something: its object is there and it is not dead.
CharacterController* LivingFighter(const Ref<GameObject>& entry) {
    if (!entry) return nullptr;
    CharacterController* fighter = entry->GetComponent<CharacterController>();
    if (!fighter || fighter->isDie) return nullptr;
    return fighter;
}

// isRanger alone does not tell which gun is held, so the type is read from the weapon object; no
// weapon, or one without a RangedManager, counts as no pistol.
bool HoldsPistol(const CharacterController& fighter) {
    if (!fighter.ranged) return false;
    const RangedManager* gun = fighter.ranged->GetComponent<RangedManager>();
    return gun && gun->itemTypeRanged == RangedType::Piston;
}

Vector3 TorsoOf(const CharacterController& fighter) {
    return fighter.Body1 ? fighter.Body1->transform()->position() : fighter.transform()->position();
}

}  // namespace

bool PurchaseButton::Passes(ShopRule rule, const CharacterController& c) {
    switch (rule) {
        case ShopRule::Melee:
            return !c.isStabbing && !c.isRanger;
        case ShopRule::TwoHanded:
            return !c.isRanger && !c.isStabbing && !c.isShield;
        case ShopRule::OneHanded:
            return !c.isRanger && !c.isStabbing;
        case ShopRule::Head:
            return !c.isRanger && !c.isStabbing && !c.isXmen;
        case ShopRule::Armour:
            return !c.isArmor;
        case ShopRule::Shield:
            return !c.isShield && !c.isRanger;
        case ShopRule::ShieldOrPistol:
            // A fighter with isRanger set fails here unless the gun is a pistol; holding a pistol
            // and no shield it passes, while ShopRule::Shield turns the same fighter away.
            return !c.isShield && (!c.isRanger || HoldsPistol(c));
        case ShopRule::Mount:
            return !c.isPetMounts;
        case ShopRule::JetPack:
            return !c.isJetPack;
        case ShopRule::Bomb:
            return !c.isBomb;
    }
    return false;
}

void PurchaseButton::Press() {
    if (!row || !row->item) return;
    // The selection must come first: for a locked item it asks for the video, and Buy then stops
    // at the lock.
    if (GameManager* gm = GameManager::Instance) (gm->*row->item->handler)(gameObject());
    Buy();
}

PurchaseButton* PurchaseButton::Of(const ShopRow* row) {
    if (!row) return nullptr;
    // Rows are compared by address, so the pointer must come from the same table the tiles were
    // given; an equal copy of a row finds nothing.
    for (GameObject* go : World::Current().objects())
        if (go && go->alive())
            if (auto* b = go->GetComponent<PurchaseButton>(); b && b->row == row) return b;
    return nullptr;
}

void PurchaseButton::Buy() {
    EndlessManager* manager = EndlessManager::Instance;
    if (!row || !manager || manager->RunOver()) return;
    GameController* controller = GameController::Instance;
    // A locked item: its selection has just asked for the video.
    if (row->lock >= 0 && controller && controller->*LockRows()[row->lock].lock) return;
    // The row names its template through a pointer to an Equids member, so the asset is read at
    // each press; a missing asset and an empty field both end in the message below.
    const Template* entity = manager->dataEquids ? manager->dataEquids->data.*row->field : nullptr;
    if (!entity) {
        RF_LOG_DEBUG("shop: " << row->button << " has no template yet and sells nothing");
        return;
    }
    // Each purchase charges its own item's price, whatever was selected before.
    if (GameManager* gm = GameManager::Instance) gm->coinCurrent = gm->ItemPrice(*row->item);

    Vector3 at;
    bool unit = false;
    switch (row->shape) {
        case ShopShape::Unit: {
            if (row->place == ShopPlace::PointBoss) {
                if (!manager->pointBoss) return;
                at = manager->pointBoss->position();
            } else {
                const auto& points = manager->pointLeft;
                if (points.empty()) {
                    RF_LOG_ERROR("shop: the endless scene has no green spawn point");
                    return;
                }
                // The upper bound is left out: with 3 spawn points k is 0, 1 or 2, so it stays a
                // valid index.
                const int k = Random::Range(0, static_cast<int>(points.size()));
                if (!points[k]) return;
                at = points[k]->position();
            }
            unit = true;
            break;
        }
        case ShopShape::Equipment: {
            if (row->rule != ShopRule::Bomb) manager->CheckHaveCharacter();
            const CharacterController* target = nullptr;
            // The list is read again at every step: nothing here adds to it, but a press must
            // never read past its end.
            for (std::size_t i = 0; i < manager->listPeopel.size() && !target; ++i) {
                // Example for a Melee row: with the entries dead, stabbing, unarmed, the first is
                // skipped, the second fails without a notice because it is not last, and the third
                // becomes the target. With unarmed, stabbing the loop stops after the first, and
                // the second is not looked at.
                const CharacterController* fighter = LivingFighter(manager->listPeopel[i]);
                if (!fighter) continue;
                if (Passes(row->rule, *fighter)) {
                    target = fighter;
                } else if (i + 1 == manager->listPeopel.size() && row->rule != ShopRule::Mount) {
                    // Said only when the last bought entry is a fighter that cannot take it.
                    manager->ShowNotEquipment();
                }
            }
            if (!target) return;
            at = TorsoOf(*target);
            break;
        }
        case ShopShape::Drop: {
            // Beside the first bought fighter; without one the press does nothing.
            const CharacterController* target = nullptr;
            for (std::size_t i = 0; i < manager->listPeopel.size() && !target; ++i)
                target = LivingFighter(manager->listPeopel[i]);
            if (!target) return;
            at = TorsoOf(*target);
            switch (row->placement) {
                case DropPlacement::Torso:
                    break;
                case DropPlacement::Left1To3:
                    // Range on whole numbers leaves out its upper bound, so this gives -3, -2 or
                    // -1 and the drop never lands on the torso itself.
                    at.x += static_cast<float>(Random::Range(-3, 0));
                    break;
                case DropPlacement::LeftHalf:
                    at.x += Random::Range(-0.5f, 0.0f);
                    break;
                case DropPlacement::Right1To3:
                    at.x += static_cast<float>(Random::Range(1, 4));
                    break;
                case DropPlacement::UnitUp:
                    at.x += Random::Range(-0.5f, 0.0f);
                    at.y += static_cast<float>(Random::Range(1, 3));
                    break;
                case DropPlacement::Unit:
                    at.x += Random::Range(-0.5f, 0.0f);
                    break;
            }
            unit = row->DropIsUnit();
            break;
        }
    }
    if (unit)
        manager->SpawnEntitiesPeopel(entity, at);
    else
        manager->SpawnEntitiesObj(entity, at);
    // The payment follows the spawn because the spawn weighs the balance against the price too:
    // with 1000 coins and a price of 600, paying first would leave 400 and nothing would be
    // placed.
    manager->BuyCoin();
}

}  // namespace rf
