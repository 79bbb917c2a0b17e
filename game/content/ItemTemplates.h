#pragma once
// Items lying on the field for a fighter to take, one template per side under the template
// names of the kind's catalogue row: a sword (`sword_L` / `sword_R`), every ranged kind the
// drawer offers (`Rifle_L` / `Rifle_R`, `Bow_L`, ..., each a held gun, bow or thrower with its
// Gun2D, muzzles, flash, recoil body and sound) and a wooden shield (`shield_Wooden_L` /
// `shield_Wooden_R`), and a stand-in for the wooden shield a fighter wears once it took one
// (`Worn_shield_Wooden`, the armour data's `shield_Wooden`) where the armour pieces' builder did
// not register it.
//
// Each family has one generic builder, `Item(spec)`, fed by one line per kind: the kind, whose
// row (game/core/Kinds.h) gives its names, damage, gun and health, and its picture and box (a
// gun's picture is cut from its drawer icon).
//
// Items carry their kind's item tag of the side and its manager; they lie on the default
// layer, so a fighter's body parts touch them. Drawn at the fighters' pixel density (10 pixels
// a unit), point filtered, pointing along +x from where the hand holds them.

#include <functional>
#include <string>

namespace rf {

class GameObject;
class TemplateRegistry;

class ItemTemplates {
  public:
    static constexpr const char* kWornWoodenShield = "Worn_shield_Wooden";
    static void Register(TemplateRegistry& templates);

    // Registers a kind's two field templates under the template names of its catalogue row
    // (`item`, a button method); `build(name, left)` makes one. A kind without a catalogue row
    // has no field item (the start-up check names it).
    using SideBuilder = std::function<GameObject*(const std::string& name, bool left)>;
    static void RegisterSides(TemplateRegistry& templates, const char* item, SideBuilder build);
};

}  // namespace rf
