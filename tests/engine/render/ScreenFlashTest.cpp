#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenFlash.h"
#include "support/TestWorld.h"

namespace rf::test {
namespace {

class ScreenFlashTest : public TestWorld {};

TEST_F(ScreenFlashTest, CoversTheScreenFadesOverItsDurationAndThenGoes) {
    Ref<GameObject> go = GameObject::Create("Flash");
    auto* flash = go->AddComponent<ScreenFlash>();
    flash->color = Color(1.0f, 0.9f, 0.8f, 0.6f);
    flash->duration = 0.5f;
    DrawList list;
    flash->DrawScreen(list, 800, 600);
    ASSERT_EQ(list.quads().size(), 1u);
    EXPECT_FLOAT_EQ(list.quads()[0].color.a, 0.6f);

    Seconds(0.25f);
    EXPECT_NEAR(flash->alpha(), 0.3f, 0.02f);
    Seconds(0.3f);
    EXPECT_FALSE(go);
}

TEST_F(ScreenFlashTest, AFlashWithNoDurationDrawsNothing) {
    auto* flash = GameObject::Create("Flash")->AddComponent<ScreenFlash>();
    flash->duration = 0.0f;
    DrawList list;
    flash->DrawScreen(list, 800, 600);
    EXPECT_TRUE(list.quads().empty());
}

}  // namespace
}  // namespace rf::test
