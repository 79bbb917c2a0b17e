#pragma once
// The background chooser: the panel in which the player picks one of five backdrops for the
// play field. Default is free; City and Arena each come with an interstitial request (the
// switch does not wait for it, and happens whether one shows or not); Space and Wild West
// each need a rewarded video whose reward is reported as earned, and are entered only then
// (a false report, or none, changes nothing). An earned backdrop does not stay unlocked:
// choosing it again asks for a new video.
//
// The panel works only on the ten objects the scene hands it, five backdrops and their five
// selection marks; after any choice exactly the chosen backdrop and its mark are active. The
// choice is not stored. On the panel's first frame Default is applied; showing or hiding the
// panel later changes nothing.
//
// A reward reported after the panel is gone is dropped.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace rf {

class ChoseBackground : public Behaviour {
  public:
    // Analytics events logged when the Space and Wild West backdrops are earned.
    static constexpr const char* kSpaceEvent = "ads_reward_show_bg_space";
    static constexpr const char* kWildWestEvent = "ads_reward_show_bg_wild_west";

    // The five backdrops: Default, City, Arena, Space, Wild West.
    Ref<GameObject> bgDefaul;
    Ref<GameObject> bg1;
    Ref<GameObject> bg2;
    Ref<GameObject> bg3;
    Ref<GameObject> bg4;
    // Their selection marks, in the same order.
    Ref<GameObject> select1;
    Ref<GameObject> select2;
    Ref<GameObject> select3;
    Ref<GameObject> select4;
    Ref<GameObject> select5;

    // The buttons.
    void Btn_B_Defaul();
    void Btn_B_City();
    void Btn_B_Arena();
    void Btn_B_Space();
    void Btn_B_WildWest();
    // Hides the panel; the ten objects stay as they are.
    void BtnExit();

  protected:
    void Start() override { Btn_B_Defaul(); }

  private:
    enum Choice { kDefault = 0, kCity, kArena, kSpace, kWildWest };
    // Sets all ten objects, in field order: the chosen pair active, the other eight not.
    void Apply(int choice);
    void OnSpaceReward(bool earned);
    void OnWildWestReward(bool earned);
    void Earned(int choice, const char* event);
    void AskForVideo(void (ChoseBackground::*handler)(bool));
};

}  // namespace rf
