#pragma once
// The small effects of the fighters' body parts, as templates: the bleed drip, the hit burst
// of each body family, the bamboo chips of each side and the burst of a side conversion.
// Particles only: they change nothing in a battle.

#include <string>

#include "engine/math/Color.h"

namespace rf {

class TemplateRegistry;

class FighterEffects {
  public:
    static constexpr const char* kBleed = "FxBleed";          // drips while the anchor lives
    static constexpr const char* kBoneDust = "FxBoneDust";    // the bone kind's "bleed"
    static constexpr const char* kHitFlesh = "FxHitFlesh";    // ragdoll and big kinds
    static constexpr const char* kHitSparks = "FxHitSparks";  // android
    static constexpr const char* kHitChips = "FxHitChips";    // bamboo
    static constexpr const char* kHitBone = "FxHitBone";      // bone
    static constexpr const char* kBambooChips_L = "FxBambooChips_L";
    static constexpr const char* kBambooChips_R = "FxBambooChips_R";
    static constexpr const char* kSideBurst = "FxSideBurst";

    static void RegisterTemplates(TemplateRegistry& templates);

    // How a burst looks: colours from start to end of life, size, speed, life and gravity.
    struct BurstLook {
        Color from, to;
        float sizeMin, sizeMax;
        float speedMin, speedMax;
        float lifeMin, lifeMax;
        float gravity;
    };
    // Registers `name`: a burst of `count` particles, once, the object gone when they are.
    static void RegisterBurst(TemplateRegistry& templates, const char* name, const BurstLook& look,
                              int count);
};

}  // namespace rf
