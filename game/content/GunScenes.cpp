#include "game/content/GunScenes.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/time/Scheduler.h"
#include "game/content/BattleScenes.h"
#include "game/content/FighterScenes.h"
#include "game/core/Kinds.h"
#include "game/sandbox/ItemCatalog.h"

namespace rf {
namespace {

constexpr float kHalfWidth = 70.0f;
constexpr float kViewHeight = 30.0f;
constexpr float kStartAfter = 3.0f;
constexpr float kFirstX = 10.0f;  // the innermost fighter of each side, from the middle
constexpr float kSpacing = 4.0f;
constexpr float kItemAhead = 0.3f;

constexpr std::array<RangedType, 6> kGreen = {RangedType::Rifle,   RangedType::Shotgun,
                                              RangedType::Flame,   RangedType::Bow,
                                              RangedType::grenade, RangedType::Rocket};
constexpr std::array<RangedType, 6> kRed = {RangedType::Tesla,   RangedType::Stone,
                                            RangedType::Sniper,  RangedType::ShotgunAuto,
                                            RangedType::Machine, RangedType::Javalin};

void PlaceArmed(RangedType weapon, bool left, float x) {
    FighterScenes::Place(FighterKind::Ragdoll, left, x);
    const ItemRow* row = FindItemRow(Kind(weapon).item);
    if (!row) return;
    const float ahead = left ? kItemAhead : -kItemAhead;
    Instantiate(std::string(left ? row->leftName : row->rightName), {x + ahead, 3.0f, 0.0f});
}

}  // namespace

void GunScenes::Register(World& world) {
    world.RegisterScene(kShowcase, [] {
        GameObject* field = FighterScenes::Field(kHalfWidth, kViewHeight);
        FighterScenes::PlayField();
        Scheduler::Current().Schedule(field, 0.0f, [field] {
            for (std::size_t k = 0; k < kGreen.size(); ++k) {
                const float x = kFirstX + kSpacing * static_cast<float>(k);
                PlaceArmed(kGreen[k], true, -x);
                PlaceArmed(kRed[k], false, x);
            }
            BattleScenes::StartBattleIn(field, kStartAfter);
        });
    });
}

}  // namespace rf
