#pragma once
// The endless scene as the game builds it, with the stand-in item templates of the sandbox
// fixture (each builds an empty object named after its Equids field), so a spawn shows which
// template it used.

#include "game/core/GameData.h"
#include "game/modes/endless/EndlessData.h"
#include "game/modes/endless/EndlessManager.h"
#include "game/modes/endless/PanelProgessEndless.h"
#include "game/modes/endless/TowerManager.h"
#include "support/SandboxFixture.h"

namespace rf::test {

class EndlessFixture : public SandboxFixture {
  protected:
    void SetUp() override {
        SandboxFixture::SetUp();
        ProvideAll();
    }
    // Builds the endless scene in the endless mode and runs its first frame.
    void LoadEndless() {
        Endless();
        ASSERT_TRUE(world.LoadSceneNow("endless"));
        Frame();
    }
    EndlessManager& em() { return *EndlessManager::Instance; }
    TowerManager& green() { return *em().T1; }
    TowerManager& red() { return *em().T2; }
    PanelProgessEndless& progress() { return *PanelProgessEndless::Instance; }
    const EndlessTable& table() { return EndlessData::Current().table; }

    // A green person placed as a purchase places one (the price already set).
    GameObject* PlaceGreen() {
        GameObject* go = Instantiate(world.templates().Find("stub:Ragdoll_Xanh_L"));
        gc().Addpeople_Left(go, 1);
        return go;
    }
};

}  // namespace rf::test
