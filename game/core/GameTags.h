#pragma once
// The project's tags, in one table. Every object that is found or told apart by its tag uses
// these names; Declare registers them with the engine at start-up (an undeclared tag is an
// error). Pairs are per side: `_L` for the left (green) side, `_R` for the right (red) side.

#include <string>
#include <vector>

namespace rf {

class GameObject;

class GameTags {
  public:
    // Side tag of a fighter's root object, and of every pet and machine of that side: what the
    // enemy searches of fighters, guns, swords, pets and machines collect, and what the endless
    // progress bars measure to.
    static inline const std::string Team_L = "Team_L";
    static inline const std::string Team_R = "Team_R";

    // Items lying on the field, one tag per kind and side (set by the item templates); the
    // equipment searches and the body parts' contact pick-ups look for their own side's.
    static inline const std::string RangedItem_L = "RangedItem_L";
    static inline const std::string RangedItem_R = "RangedItem_R";
    static inline const std::string StabbingItem_L = "StabbingItem_L";
    static inline const std::string StabbingItem_R = "StabbingItem_R";
    static inline const std::string ArmorItem_L = "ArmorItem_L";
    static inline const std::string ArmorItem_R = "ArmorItem_R";
    static inline const std::string ShieldItem_L = "ShieldItem_L";
    static inline const std::string ShieldItem_R = "ShieldItem_R";
    static inline const std::string XmenItem_L = "XmenItem_L";
    static inline const std::string XmenItem_R = "XmenItem_R";
    static inline const std::string BombItem_L = "BombItem_L";
    static inline const std::string BombItem_R = "BombItem_R";
    // Pets and mounts that a fighter of that side may board.
    static inline const std::string PetItem_L = "PetItem_L";
    static inline const std::string PetItem_R = "PetItem_R";
    // Given to an item once a fighter touched it for a pick-up: no search and no contact
    // pick-up looks for it, whatever the kind or side.
    static inline const std::string Picked = "Picked";

    // A held weapon after a two-handed grip: melee and ranged have their own.
    static inline const std::string HeldStabbing = "HeldStabbing";
    static inline const std::string HeldRanged = "HeldRanged";

    // Objects that hurt a bare-handed fighter's body part of that side on contact.
    static inline const std::string HeavyHit_L = "HeavyHit_L";
    static inline const std::string HeavyHit_R = "HeavyHit_R";
    // A fighter's four arm parts (upper arms and forearms): its fists, which hit the other
    // side's bare-handed fighters hard. A side's arm tag is the other side's heavy-hit tag.
    static inline const std::string& Arm_L = HeavyHit_R;
    static inline const std::string& Arm_R = HeavyHit_L;
    static inline const std::string LightHit_L = "LightHit_L";
    static inline const std::string LightHit_R = "LightHit_R";
    // Kills a fighter outright on contact or on entering its trigger area.
    static inline const std::string Kill = "Kill";
    // The arena's ground: a body part's first contact with it plays its drop sound.
    static inline const std::string Ground = "Ground";
    // What a bullet shows its impact spark on: the arena's metal pieces.
    static inline const std::string Impact = "Impact";

    // The car's first seat, by the rider's side, and its second seat.
    static inline const std::string CarSeat_L = "CarSeat_L";
    static inline const std::string CarSeat_R = "CarSeat_R";
    static inline const std::string CarSeat2 = "CarSeat2";
    // What hurts a part of an elephant (on touch) or of a car (while touching), by the part's
    // side.
    static inline const std::string ElephantHit_L = "ElephantHit_L";
    static inline const std::string ElephantHit_R = "ElephantHit_R";
    static inline const std::string CarHit_L = "CarHit_L";
    static inline const std::string CarHit_R = "CarHit_R";

    // The teleporter: a fighter's carry anchor that it takes, and what stops the portal.
    static inline const std::string Anchor = "Anchor";
    static inline const std::string TeleStop = "TeleStop";

    // What a fighter stands and lands on: the ground and the metal pieces alike.
    static bool IsGround(const GameObject& go);

    // Every tag above, in declaration order.
    static const std::vector<std::string>& All();
    // Registers the table with the engine (Tags::Declare); harmless when repeated.
    static void Declare();
};

}  // namespace rf
