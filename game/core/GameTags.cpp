/*
 * Builds the single list of tag strings, hands it to the engine, and tests an object for either of
 * the two tags that count as ground.
 */
#include "game/core/GameTags.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"

namespace rf {

// The first call copies the tags into the list, and later calls return that same list. A new tag
// needs an entry here too, or Declare misses it; Arm_L and Arm_R only refer to heavy-hit tags
// already listed.
const std::vector<std::string>& GameTags::All() {
    static const std::vector<std::string> all{
        Team_L,        Team_R,      RangedItem_L, RangedItem_R, StabbingItem_L, StabbingItem_R,
        ArmorItem_L,   ArmorItem_R, ShieldItem_L, ShieldItem_R, XmenItem_L,     XmenItem_R,
        BombItem_L,    BombItem_R,  PetItem_L,    PetItem_R,    Picked,         HeldStabbing,
        HeldRanged,    HeavyHit_L,  HeavyHit_R,   LightHit_L,   LightHit_R,     Kill,
        Ground,        Impact,      CarSeat_L,    CarSeat_R,    CarSeat2,       ElephantHit_L,
        ElephantHit_R, CarHit_L,    CarHit_R,     Anchor,       TeleStop,
    };
    return all;
}

bool GameTags::IsGround(const GameObject& go) {
    return go.CompareTag(Ground) || go.CompareTag(Impact);
}

void GameTags::Declare() {
    Tags::Declare(All());
}

}  // namespace rf
