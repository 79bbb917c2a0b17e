#include "app/Script.h"

#include <gtest/gtest.h>

namespace rf::test {
namespace {

TEST(ScriptTest, EveryActionParsesWithItsArguments) {
    Script s;
    std::string error;
    ASSERT_TRUE(
        Script::Parse("# a comment\n"
                      "\n"
                      "  wait 1.5\n"
                      "click Panel/Buttons/Play\n"
                      "tap 10 20\n"
                      "tapworld -2.5 1\n"
                      "drag 1 2 3 4 0.5\n"
                      "wheel -3\n"
                      "key left shift\n"
                      "expect Title active\n"
                      "expect Popup inactive\n"
                      "expect Label text=Coins: 10 # not a comment\n"
                      "screenshot out/a.png\n"
                      "waitfor Label text=Count: 3 2.5\n"
                      "dump\n"
                      "quit\n",
                      "s.txt", s, error))
        << error;
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), 14u);
    using K = ScriptCommand::Kind;
    EXPECT_EQ(c[0].kind, K::Wait);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[0].numbers, (std::vector<float>{1.5f}));
    EXPECT_EQ(c[1].name, "Panel/Buttons/Play");
    EXPECT_EQ(c[3].numbers, (std::vector<float>{-2.5f, 1}));
    EXPECT_EQ(c[4].numbers, (std::vector<float>{1, 2, 3, 4, 0.5f}));
    EXPECT_EQ(c[6].key, KeyCode::LeftShift);
    EXPECT_EQ(c[8].expectation, ScriptCommand::Expectation::Inactive);
    EXPECT_EQ(c[9].expectation, ScriptCommand::Expectation::Text);
    EXPECT_EQ(c[9].text, "Coins: 10 # not a comment");
    EXPECT_EQ(c[10].name, "out/a.png");
    EXPECT_EQ(c[11].kind, K::WaitFor);
    EXPECT_EQ(c[11].text, "Count: 3");
    EXPECT_EQ(c[11].numbers, (std::vector<float>{2.5f}));
    EXPECT_TRUE(s.hasScreenshots());
    EXPECT_EQ(c[13].kind, K::Quit);
}

TEST(ScriptTest, BadLinesAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 3", "s.txt:2: unknown action 'jump'"},
        {"wait", "s.txt:2: 'wait' takes 1 number"},
        {"wait soon", "s.txt:2: 'soon' is not a number"},
        {"wait -1", "s.txt:2: seconds must not be negative"},
        {"tap 1", "s.txt:2: 'tap' takes 2 numbers"},
        {"drag 1 2 3 4", "s.txt:2: 'drag' takes 5 numbers"},
        {"wheel 1 2", "s.txt:2: 'wheel' takes 1 number"},
        {"click", "s.txt:2: 'click' takes one name (or path of names)"},
        {"click Two Names", "s.txt:2: 'click' takes one name (or path of names)"},
        {"key", "s.txt:2: 'key' takes a key name"},
        {"key hyper", "s.txt:2: unknown key 'hyper'"},
        {"expect Title", "s.txt:2: 'expect' takes a name and active, inactive or text=..."},
        {"expect Title visible",
         "s.txt:2: expected active, inactive or text=... after the name, not 'visible'"},
        {"waitfor Title active",
         "s.txt:2: 'waitfor' takes a name, active, inactive or text=..., and seconds"},
        {"waitfor Title active soon",
         "s.txt:2: 'waitfor' ends with the seconds to wait at most, not 'soon'"},
        {"waitfor Title shown 3",
         "s.txt:2: expected active, inactive or text=... after the name, not 'shown'"},
        {"screenshot a.jpg", "s.txt:2: a screenshot file name must end in .png"},
        {"dump now", "s.txt:2: 'dump' takes 0 numbers"},
        {"tap 1 nan", "s.txt:2: 'nan' is not a number"},
    };
    for (auto [line, message] : cases) {
        Script s;
        std::string error;
        EXPECT_FALSE(Script::Parse(std::string("dump\n") + line + "\nquit\n", "s.txt", s, error))
            << line;
        EXPECT_EQ(error, message);
    }
    Script s;
    std::string error;
    EXPECT_FALSE(Script::Load("/nonexistent/script.txt", s, error));
    EXPECT_EQ(error, "/nonexistent/script.txt: cannot read the script");
}

}  // namespace
}  // namespace rf::test
