#pragma once
// The scene `melee-showcase`: on the plain field, green fighters beside a sword, a two-blade
// weapon, the flying sword's crystal and a broom, a green mutant and a green claymore, against
// red fighters with the ruyi staff, the chainsaw, a hammer, a guitar and a katana. Each takes what
// lies beside it and the battle starts by itself after 3 s.

namespace rf {

class World;

class MeleeScenes {
  public:
    static constexpr const char* kShowcase = "melee-showcase";
    static void Register(World& world);
};

}  // namespace rf
