#pragma once
// The magic weapons' templates, one per side, and what they add to other templates:
//
//   rainbow_L / rainbow_R            the rainbow placed on a side (RainBow)
//   xmenBlast, cameraBlast, speakerBlast, tvBlast, Predator, pumpkin  _L / _R
//                                    head-gadget items lying on the field (XMenManager)
//   bookMagic_L / bookMagic_R        the book lying on the field, where the guns did not
//                                    register it (a ranged item of the book kind)
//   PumpkinShot_L / PumpkinShot_R    the thrown pumpkin
//   RainbowStrike                    the rainbow's strike effect
//
// `FitHeadPiece` gives a worn head gadget its laser beam (XmenAttack, XmenDamage) or its
// pumpkin thrower; `FitBook` gives a fighter's hidden book object its BookMagic and its look.
// The editor-like values of
// each kind (where the beam starts, its width, its damage; the thrower's reach) are the table
// in MagicTemplates.cpp.

#include "game/core/XMenType.h"

namespace rf {

class CharacterController;
class GameObject;
class TemplateRegistry;

class MagicTemplates {
  public:
    static constexpr const char* kStrike = "RainbowStrike";
    static constexpr const char* kPumpkinShot = "PumpkinShot";

    static void Register(TemplateRegistry& templates);
    static void FitHeadPiece(XMenType kind, bool left, GameObject* piece);
    static void FitBook(CharacterController* fighter, bool left);
};

}  // namespace rf
