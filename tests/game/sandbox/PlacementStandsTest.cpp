// Fighters placed on any map stand where they were put: a tap on the ground stands the fighter
// on it (no leg starts inside the ground), slopes hold it before any battle, and the drop of a
// tap above the ground breaks nothing.

#include <gtest/gtest.h>

#include <vector>

#include "game/content/FighterBuilder.h"
#include "game/content/MapLayouts.h"
#include "game/fighter/Blance.h"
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

}  // namespace
}  // namespace rf::test
