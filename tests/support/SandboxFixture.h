#pragma once
// The battle scene as the game builds it, in a fresh world with its own stored settings, the
// phone packages replaced by their doubles, and stand-in item templates: each template that
// a test asks for builds an empty object named after its Equids field ("sword_L"), so a
// placement shows which template it used.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/GameSetup.h"
#include "game/core/DataAssets.h"
#include "game/core/GameData.h"
#include "game/core/RootManager.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/sandbox/TouchLR.h"
#include "mobile/ads/MediationAdsDouble.h"
#include "mobile/analytics/AnalyticsDouble.h"
#include "mobile/config/RemoteConfigDouble.h"
#include "support/MobileTestWorld.h"

namespace rf::test {

class SandboxFixture : public MobileTestWorld {
  protected:
    MediationAdsDouble* ads = nullptr;
    AnalyticsDouble* analytics = nullptr;
    RemoteConfigDouble* config = nullptr;

    void SetUp() override {
        MobileTestWorld::SetUp();
        Screen::width = 1920;
        Screen::height = 1080;
        ads = &phone().Install(std::make_unique<MediationAdsDouble>());
        analytics = &phone().Install(std::make_unique<AnalyticsDouble>());
        config = &phone().Install(std::make_unique<RemoteConfigDouble>(env()));
        ASSERT_FALSE(RegisterGame(world).empty());
    }
    void TearDown() override {
        Time::timeScale = 1.0f;
        MobileTestWorld::TearDown();
        Screen::width = 1280;
        Screen::height = 720;
    }

    // The root object, made before the battle scene so that a test can set the play mode
    // the scene starts in.
    RootManager& Root() {
        if (!RootManager::Instance) {
            Instantiate(RootManager::kTemplate);
            Frame();
        }
        return *RootManager::Instance;
    }
    void Campaign() { Root().isCampaigns = true; }
    void Endless() { Root().isEndless = true; }

    // Builds the battle scene and runs its first frame (the start-up steps).
    void LoadBattle() {
        ASSERT_TRUE(world.LoadSceneNow("battle"));
        Frame();
    }
    // The campaign at level `level` (0-based) with the tutorial done.
    void LoadCampaignLevel(int level) {
        Campaign();
        GameData::TutorialDone(1);
        GameData::CurrentLevel(level);
        LoadBattle();
    }
    // The sandbox with the tutorial done (the ragdoll is then selected at start).
    void LoadSandbox() {
        GameData::TutorialDone(1);
        LoadBattle();
    }

    GameManager& gm() { return *GameManager::Instance; }
    GameController& gc() { return *GameController::Instance; }
    RootManager& root() { return *RootManager::Instance; }

    // Gives the Equids field `field` a template that builds an object of that name.
    void Provide(const std::string& field) {
        const std::string name = "stub:" + field;
        world.templates().Register(name, [field] { return GameObject::Create(field); });
        for (const auto& f : Equids::Fields())
            if (field == f.name)
                DataAssets::Current().dataEquids.data.*f.member = world.templates().Find(name);
    }
    void ProvideAll() {
        for (const auto& f : Equids::Fields())
            Provide(f.name);
    }

    // Any object, active or not, by name (the first one made).
    GameObject* Find(const std::string& name) {
        for (GameObject* go : world.objects())
            if (go && go->alive() && !go->destroyRequested() && go->name == name) return go;
        return nullptr;
    }
    int CountNamed(const std::string& name) {
        int n = 0;
        for (GameObject* go : world.objects())
            if (go && go->alive() && !go->destroyRequested() && go->name == name) ++n;
        return n;
    }
    bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    // Presses a button as the player would (nothing happens when it is not interactable).
    void Press(const std::string& name) {
        GameObject* go = Find(name);
        ASSERT_NE(go, nullptr) << name;
        Button* button = go->GetComponent<Button>();
        ASSERT_NE(button, nullptr) << name;
        button->Press();
        Frame();
    }
    // Presses an item's button through its method, with its tile.
    void PressItem(const ItemRow& row) {
        (gm().*row.handler)(Find(row.buttonName));
        Frame();
    }
    void PressItem(const std::string& method) { PressItem(*FindItemRow(method)); }

    static Vector2 ScreenOf(Vector3 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A press at the world point, released `frames` frames later at `release` (the press
    // point when not given), then one more frame.
    void TapWorld(Vector3 point, int frames = 2, const Vector3* release = nullptr) {
        Input::TouchDown(1, ScreenOf(point));
        Frame();
        Frames(frames - 1);
        Input::TouchUp(1, ScreenOf(release ? *release : point));
        Frame();
        Frame();
    }
    void TapScreen(Vector2 point) {
        Input::TouchDown(1, point);
        Frame();
        Input::TouchUp(1, point);
        Frames(2);
    }
    static Vector3 LeftPoint() { return {-4.0f, 2.0f, 0.0f}; }
    static Vector3 RightPoint() { return {4.0f, 2.0f, 0.0f}; }
};

// Counts the firings of every side list.
struct ListSpy {
    std::map<std::string, int> fired;
    void Attach(GameManager& gm) {
        const char* names[16] = {
            "m_StartAction_L", "m_StartAction_R", "m_FindStab_L",  "m_FindStab_R",
            "m_FindGun_L",     "m_FindGun_R",     "m_FindPet_L",   "m_FindPet_R",
            "m_FindArmor_L",   "m_FindArmor_R",   "m_FindShile_L", "m_FindShile_R",
            "m_FindXmen_L",    "m_FindXmen_R",    "m_FindBomb_L",  "m_FindBomb_R"};
        Signal<>* lists[16] = {
            &gm.m_StartAction_L, &gm.m_StartAction_R, &gm.m_FindStab_L,  &gm.m_FindStab_R,
            &gm.m_FindGun_L,     &gm.m_FindGun_R,     &gm.m_FindPet_L,   &gm.m_FindPet_R,
            &gm.m_FindArmor_L,   &gm.m_FindArmor_R,   &gm.m_FindShile_L, &gm.m_FindShile_R,
            &gm.m_FindXmen_L,    &gm.m_FindXmen_R,    &gm.m_FindBomb_L,  &gm.m_FindBomb_R};
        for (int i = 0; i < 16; ++i) {
            std::string n = names[i];
            lists[i]->Add(nullptr, [this, n] { ++fired[n]; });
        }
    }
    // The lists fired since the last call, one entry per firing.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        for (auto& [n, c] : fired)
            for (int i = 0; i < c; ++i)
                out.push_back(n);
        fired.clear();
        return out;
    }
};

}  // namespace rf::test
