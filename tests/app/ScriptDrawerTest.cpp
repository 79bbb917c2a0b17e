// The scripted player's drags on the battle screen's item drawer.

#include <gtest/gtest.h>

#include "app/ScriptPlayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/SandboxFixture.h"

namespace rf::test {
namespace {

class ScriptDrawer : public SandboxFixture {
  protected:
    ScriptPlayer::Status Play(const std::string& text, std::string* error) {
        Script script;
        std::string parseError;
        EXPECT_TRUE(Script::Parse(text, "t.txt", script, parseError)) << parseError;
        ScriptPlayer player(std::move(script));
        for (int i = 0; i < 2000 && player.Step() == ScriptPlayer::Status::Running; ++i)
            Frame();
        *error = player.error();
        return player.status();
    }
};

// Every drag over the drawer's row of tiles scrolls it further, as mouse drags do in the window.
TEST_F(ScriptDrawer, EachDragScrollsTheDrawerOn) {
    ProvideAll();
    LoadSandbox();
    Frames(2);
    Press("stabbing");  // a long page
    Frames(2);
    ScrollRect* shown = nullptr;
    for (ScrollRect* s : GameObject::FindObjectsOfType<ScrollRect>())
        shown = s;
    ASSERT_TRUE(shown);
    RectTransform* content = shown->content();
    ASSERT_TRUE(content);
    std::string error;
    float x0 = content->screenRect().xMin();
    ASSERT_EQ(Play("drag 1500 110 1100 110 0.3\n", &error), ScriptPlayer::Status::Done) << error;
    float x1 = content->screenRect().xMin();
    EXPECT_LT(x1, x0 - 300.0f) << "the first drag";
    ASSERT_EQ(Play("drag 1500 110 1100 110 0.3\n", &error), ScriptPlayer::Status::Done) << error;
    float x2 = content->screenRect().xMin();
    EXPECT_LT(x2, x1 - 300.0f) << "the second drag";
    ASSERT_EQ(Play("drag 1500 110 1100 110 0.3\ndrag 1500 110 1100 110 0.3\n", &error),
              ScriptPlayer::Status::Done)
        << error;
    EXPECT_LT(content->screenRect().xMin(), x2 - 600.0f) << "two in one script";
}

}  // namespace
}  // namespace rf::test
