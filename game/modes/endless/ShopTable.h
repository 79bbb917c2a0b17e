#pragma once
// The endless shop: 132 buttons, one per item of the catalogue but the trap and the throwing
// stone, each buying one item for the green side with endless coins. Authored in
// assets/data/shop.json as three lists, one per shape of button:
//
//   {"units":     [{"button": "A_Ragdoll_Xam", "template": "Ragdoll_Xanh_L",
//                   "place": "pointLeft", "lock": null, "select": "Ragdoll_Xam"}, ...],
//    "equipment": [{"button": "A_Axe", "template": "axe_L", "rule": "melee", ...}, ...],
//    "drops":     [{"button": "D_Bom_Land", "template": "landmine_L", "placement": "torso",
//                   ...}, ...]}
//
// `button` names the shop button (and its object in the scene), `template` the Equids field
// it places, `select` the GameManager item method that runs first on the same press (it sets
// the price and asks for the video of a locked item), `lock` the item's video-lock flag of
// GameController, or null. Units are placed at a random green spawn point (`pointLeft`) or at
// the big fighters' point (`pointBoss`); equipment on the torso of the first bought fighter
// that can take it by its `rule`; drops beside the first bought fighter by their `placement`.
//
// Loaded once at start and read-only afterwards. The check is complete: kRowCount rows, every
// button name once, every item once, the template the item's own green template, the lock the
// item's own lock; any fault is an error naming the file and the key, and the table keeps its
// previous contents.

#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "game/core/Equids.h"

namespace rf {

struct ItemRow;

enum class ShopShape { Unit, Equipment, Drop };
// Where a unit is placed.
enum class ShopPlace { PointLeft, PointBoss };
// Which bought fighter can take a piece of equipment (PurchaseButton::Passes).
enum class ShopRule {
    Melee,           // no stabbing and no ranged weapon
    TwoHanded,       // no ranged or stabbing weapon and no shield
    OneHanded,       // no ranged or stabbing weapon (a shield is allowed)
    Head,            // no ranged or stabbing weapon and no head gadget
    Armour,          // no armour
    Shield,          // no shield and no ranged weapon
    ShieldOrPistol,  // no shield, and no ranged weapon or a pistol
    Mount,           // no mount
    JetPack,         // no jet pack
    Bomb,            // no bomb
};
// Where a drop lands from the first bought fighter's torso.
enum class DropPlacement {
    Torso,      // on it
    Left1To3,   // 1 to 3 whole units to the left
    LeftHalf,   // up to half a unit to the left
    Right1To3,  // 1 to 3 whole units to the right
    UnitUp,     // a unit of its own, up to half a unit left and 1 to 2 units up
    Unit,       // a unit of its own, up to half a unit left
};

struct ShopRow {
    std::string button;
    std::string templateName;
    const Template* Equids::*field = nullptr;
    ShopShape shape = ShopShape::Unit;
    ShopPlace place = ShopPlace::PointLeft;          // units
    ShopRule rule = ShopRule::Melee;                 // equipment
    DropPlacement placement = DropPlacement::Torso;  // drops
    int lock = -1;                                   // index into LockRows(), -1 without one
    const ItemRow* item = nullptr;                   // the item selection that runs first

    // A drop placed as a unit counts on the green side and enters the bought list.
    bool DropIsUnit() const {
        return placement == DropPlacement::UnitUp || placement == DropPlacement::Unit;
    }
};

class ShopTable : public EngineSystem {
  public:
    static constexpr int kRowCount = 132;

    // Units first, then equipment, then drops, each in file order.
    std::vector<ShopRow> rows;

    // The running world's table (empty until loaded).
    static ShopTable& Current();
    // The row of a button name; nullptr when there is none.
    const ShopRow* Find(const std::string& button) const;
    // The row that sells a catalogue item; nullptr for the two items the shop does not sell.
    const ShopRow* ForItem(const ItemRow& item) const;

    bool Load(const std::string& path);
    static bool Parse(const std::string& file, const std::string& json, ShopTable& out);
    bool loaded() const { return loaded_; }

  private:
    bool loaded_ = false;
};

}  // namespace rf
