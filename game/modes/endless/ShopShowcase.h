#pragma once
// The endless shop's scene (looked at on screenshots):
//
//   shop-showcase  an endless run whose shop is worked by a stand-in player (it sets the endless
//                  mode and loads the endless scene, staying across the load): with a large
//                  balance it buys, one press every kPressSeconds, fighters of every kind, a
//                  weapon, armour, a shield, a head gadget or a mount for each, two drops and the
//                  first two tower-guard steps, through the same tiles and the same two listeners
//                  a player's press runs (the item's selection, then its purchase).

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace rf {

class World;

class ShopShowcase : public Behaviour {
  public:
    static constexpr const char* kScene = "shop-showcase";
    static constexpr float kFirstPressSeconds = 1.0f;
    static constexpr float kPressSeconds = 0.4f;
    static constexpr int kBalance = 50000;

    // The shop buttons pressed in turn; "ladder" buys the next tower-guard step.
    std::vector<std::string> presses;

    static void Register(World& world);

  protected:
    void Start() override;

  private:
    void PressNext();
    std::size_t next_ = 0;
};

}  // namespace rf
