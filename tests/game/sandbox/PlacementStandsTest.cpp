// Fighters placed on any map stand where they were put: a tap on the ground stands the fighter
// on it (no leg starts inside the ground), slopes hold it before any battle, and the drop of a
// tap above the ground breaks nothing.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "game/content/FighterBuilder.h"
#include "game/content/MapLayouts.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"
#include "support/SandboxFixture.h"

namespace rf::test {
namespace {

class PlacementStands : public SandboxFixture {};

TEST_F(PlacementStands, OnEveryMapAFighterStandsWhereItWasPut) {
    GameData::TutorialDone(1);
    const float height = FighterBuilder::RootHeight(FighterKind::Ragdoll);
    // Where the halves are tapped in the opening view (both sides mirror each other), and how far
    // above the ground.
    const std::vector<std::pair<float, float>> taps = {
        {-21, 0}, {-15, 0.5f}, {-9, 0}, {-4, 0}, {-1.5f, 12}};
    for (int m = 0; m < MapLayouts::kCount; ++m) {
        SCOPED_TRACE(MapLayouts::Get(m).name);
        GameData::SelectedMap(m);
        LoadBattle();
        Frames(2);
        std::vector<float> xs;
        for (auto [x, above] : taps)
            for (float side : {1.0f, -1.0f}) {
                float tx = side * x;
                float ground = MapLayouts::SurfaceY(m, tx);
                if (ground < -20.0f) continue;  // a gap: nothing to stand on
                const std::size_t before =
                    gc().listObject_Left.size() + gc().listObject_Right.size();
                TapWorld({tx, ground + above, 0});
                EXPECT_EQ(gc().listObject_Left.size() + gc().listObject_Right.size(), before + 1)
                    << "nothing placed at " << tx;
                xs.push_back(tx);
            }
        Frames(180);
        std::vector<Ref<GameObject>> placed = gc().listObject_Left;
        placed.insert(placed.end(), gc().listObject_Right.begin(), gc().listObject_Right.end());
        ASSERT_EQ(placed.size(), xs.size());
        for (const Ref<GameObject>& f : placed) {
            ASSERT_TRUE(f);
            Vector2 body = f->transform()->Find("Body1")->position();
            float nearest = xs[0];
            for (float x : xs)
                if (std::fabs(x - body.x) < std::fabs(nearest - body.x)) nearest = x;
            SCOPED_TRACE(testing::Message() << "placed at " << nearest);
            EXPECT_NEAR(body.x, nearest, 1.5f) << "slid away";
            EXPECT_GT(body.y - MapLayouts::SurfaceY(m, body.x), 0.7f * height) << "not standing";
            for (Blance* part : f->GetComponentsInChildren<Blance>(true))
                EXPECT_TRUE(part->enabled() && part->gameObject()->activeSelf())
                    << part->gameObject()->name << " broke off";
        }
    }
}

TEST_F(PlacementStands, ATapOnAMapPieceStandsTheFighterOnTopWithItsWeaponInHand) {
    GameData::TutorialDone(1);
    GameData::SelectedMap(6);  // the rooftop, its containers 6.5 high at 26 to 40 each side
    LoadBattle();
    Frames(2);
    // Taps on the containers' sides, low down, and on the open roof beside them; a gun on each.
    const float xs[] = {-33.0f, -28.0f, 30.0f, -20.0f};
    PressItem("Rang_Rifle");  // off the ragdoll, selected on entry
    for (float x : xs) {
        // The view over the tap.
        Transform* view = Camera::main()->transform();
        view->SetPosition({x, view->position().y, view->position().z});
        Frame();
        PressItem("Ragdoll_Xam");
        TapWorld({x, 1.0f, 0});
        PressItem("Rang_Rifle");
        TapWorld({x, 1.0f, 0});
    }
    Frames(180);
    std::vector<Ref<GameObject>> placed = gc().listObject_Left;
    placed.insert(placed.end(), gc().listObject_Right.begin(), gc().listObject_Right.end());
    int fighters = 0;
    for (const Ref<GameObject>& f : placed) {
        ASSERT_TRUE(f);
        auto* fighter = f->GetComponent<CharacterController>();
        if (!fighter) continue;
        ++fighters;
        Vector2 body = f->transform()->Find("Body1")->position();
        SCOPED_TRACE(testing::Message() << "fighter at " << body.x);
        EXPECT_GT(body.y - MapLayouts::SurfaceY(6, body.x), 2.0f) << "not standing on top";
        EXPECT_TRUE(fighter->isRanger) << "its gun was not taken";
    }
    EXPECT_EQ(fighters, 4);
}

}  // namespace
}  // namespace rf::test
