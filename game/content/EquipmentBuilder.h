#pragma once
// The templates of everything a fighter wears or holds from the armour record: the pieces of
// the fifteen armour sets, the shields, the head gadgets and bombs of each side, the gun parts
// and the held blade parts, registered under the names the armour data file gives them
// (`Worn_<field>`). A piece is a root object (the point the fighter places it at) with its
// picture on a child, drawn just over the body part it belongs to, and, where it carries the
// wearer's colour, a trim picture over that (SideTrim).

#include <string>

namespace rf {

class GameObject;
class TemplateRegistry;
struct PieceLook;

class EquipmentBuilder {
  public:
    // The name the template of an Armor record field is registered under.
    static std::string TemplateName(const std::string& field);
    // Every template above, and the placeholder mount.
    static void RegisterTemplates(TemplateRegistry& templates);
    // A piece's root named `name` with one child per picture of `look` at sorting order
    // `order` (a held piece: each picture one order above the last, all at one depth), its trim
    // tinted for the side `left` until a wearer is found.
    static GameObject* BuildPiece(const std::string& name, const PieceLook& look, int order,
                                  bool left, bool held = false);
};

}  // namespace rf
