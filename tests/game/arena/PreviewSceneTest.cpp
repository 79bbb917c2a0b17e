// The arena's preview scene: three fighters a side, placed and counted as the player's are.

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/arena/ArenaSetup.h"
#include "support/SandboxFixture.h"

namespace rf::test {
namespace {

class PreviewScene : public SandboxFixture {};

TEST_F(PreviewScene, CountsTheFightersItPlaces) {
    ASSERT_TRUE(world.LoadSceneNow(ArenaSetup::kPreviewScene));
    Frames(3);
    EXPECT_EQ(gc().value_Left, 3);
    EXPECT_EQ(gc().value_Right, 3);
    EXPECT_EQ(gc().txtNumberObj_Left->text, "3");
    EXPECT_EQ(gc().txtNumberObj_Right->text, "3");
    EXPECT_EQ(gc().listObject_Left.size(), 3u);
}

}  // namespace
}  // namespace rf::test
