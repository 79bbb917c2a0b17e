#pragma once
// Scenes that show the fighters' equipment (their looks are checked on screenshots):
//
//   armour-showcase  the fifteen armour sets, one per fighter, green ones facing right and red
//                    ones facing left, of mixed body kinds
//   gear-showcase    the seven shields, the seven head gadgets, both bombs, a jet pack and a
//                    broom rider
//   mount-showcase   a green and a red rider on a horse, riding at each other
//                    once the battle starts (0.5 s in)
//   pets-showcase    every pet and mount kind of both sides, the mounts ridden; the battle
//                    starts 1.5 s in
//
// Each is the fighters' plain field; the fighters put their equipment on 0.2 s in, once
// they have set themselves up.

#include <functional>
#include <vector>

namespace rf {

class CharacterController;
class GameObject;
class World;

class EquipmentScenes {
  public:
    static constexpr const char* kArmour = "armour-showcase";
    static constexpr const char* kGear = "gear-showcase";
    static constexpr const char* kMount = "mount-showcase";
    // Every pet and mount kind, both sides, riders on the mounts; the battle starts at 1.5 s.
    static constexpr const char* kPets = "pets-showcase";

    static void Register(World& world);

    // A loose item of an equipment kind, as a fighter's pick-up finds it (its manager only).
    static GameObject* ArmorItem(int armorType);
    static GameObject* XmenItem(int xmenType);
    static GameObject* BombItem(int bombType);
};

}  // namespace rf
