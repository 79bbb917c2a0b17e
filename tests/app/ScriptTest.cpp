/*
 * Checks the script parser on text held in memory and then the loader on real paths. Parsing hands
 * back success, the command list and an error string, so the accepting tests look at the fields of
 * the commands and the rejecting ones compare the whole message, file and line included. Loading
 * goes through the same line errors but reports one of three outcomes, which separates a script
 * with a bad line from a path that cannot be read as a script at all.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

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
    // Sixteen lines give fourteen commands: the comment and the blank line make none. The indices
    // below follow the script's order, so a line added in the middle shifts those after it.
    ASSERT_EQ(c.size(), 14u);
    using K = ScriptCommand::Kind;
    EXPECT_EQ(c[0].kind, K::Wait);
    EXPECT_EQ(c[0].line, 3);
    // Exact comparison of floats holds here because 1.5, like the other fractions in this script,
    // has an exact binary form.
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
    // The last word is taken off as the seconds and the rest stays text: "Count: 3 2.5" splits
    // into "Count: 3" and 2.5.
    EXPECT_EQ(c[11].text, "Count: 3");
    EXPECT_EQ(c[11].numbers, (std::vector<float>{2.5f}));
    EXPECT_TRUE(s.hasScreenshots());
    EXPECT_EQ(c[13].kind, K::Quit);
}

TEST(ScriptTest, BadLinesAreReportedWithFileAndLine) {
    // Pairs of a bad line and its exact message. The numbers are kept as floats, which explains
    // two different refusals: 1e39 overflows a float and is not a number, while 1e38 fits one and
    // fails on the limit of a day.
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
        {"tap 0x10 1", "s.txt:2: '0x10' is not a number"},
        // Times that would keep a headless run going for ever.
        {"wait 1e30", "s.txt:2: seconds must be at most 86400 (a day)"},
        {"wait 86401", "s.txt:2: seconds must be at most 86400 (a day)"},
        {"wait 1e39", "s.txt:2: '1e39' is not a number"},
        {"drag 1 2 3 4 1e38", "s.txt:2: seconds must be at most 86400 (a day)"},
        {"waitfor Title active 1e38", "s.txt:2: seconds must be at most 86400 (a day)"},
        // Bytes that are not text show escaped, so the message stays one readable line.
        {"jump\x1b[2J\x01", "s.txt:2: unknown action 'jump\\x1b[2J\\x01'"},
        {"click \xff\xfe x", "s.txt:2: 'click' takes one name (or path of names)"},
        {"key \xc3\xa9", "s.txt:2: unknown key '\\xc3\\xa9'"},
    };
    for (auto [line, message] : cases) {
        Script s;
        std::string error;
        EXPECT_FALSE(Script::Parse(std::string("dump\n") + line + "\nquit\n", "s.txt", s, error))
            << line;
        EXPECT_EQ(error, message);
    }
}

TEST(ScriptTest, LinesOfAnyWhiteSpaceAreBlank) {
    for (const char* blank : {"\v", "\f", " \v\f\t\r ", "\t", "\r"}) {
        Script s;
        std::string error;
        EXPECT_TRUE(Script::Parse(std::string("dump\n") + blank + "\nquit\n", "s.txt", s, error))
            << testing::PrintToString(std::string(blank)) << ": " << error;
        // The dump and the quit; a blank line read as a command would make three.
        EXPECT_EQ(s.commands().size(), 2u);
    }
    Script s;
    std::string error;
    // Vertical tab and form feed also separate words and may lead or trail: this is "wait 2".
    ASSERT_TRUE(Script::Parse("\vwait\f2\v\n", "s.txt", s, error)) << error;
    EXPECT_EQ(s.commands()[0].numbers, (std::vector<float>{2.0f}));
    // A byte-order mark before the first line, as editors write; only there.
    ASSERT_TRUE(
        Script::Parse("\xEF\xBB\xBF"
                      "wait 1\ndump\n",
                      "s.txt", s, error))
        << error;
    // The same script object held one command from the parse above; two here, not three, shows
    // that a parse replaces the earlier commands.
    EXPECT_EQ(s.commands().size(), 2u);
    EXPECT_EQ(s.commands()[0].line, 1);
    // The literal is split after the mark because a hex escape takes in as many hex digits as
    // follow: joined to "dump", the d would become part of \xBF.
    EXPECT_FALSE(
        Script::Parse("wait 1\n\xEF\xBB\xBF"
                      "dump\n",
                      "s.txt", s, error));
}

TEST(ScriptTest, OnlyARegularFileIsReadAsAScript) {
    TempDir dir;
    TempDir::Write(dir / "ok.txt", "dump\n");
    TempDir::Write(dir / "bad.txt", "dump\njump\n");
    // One path with the outcome and the exact error expected; the error stays empty when the load
    // succeeds.
    struct Case {
        std::string path;
        Script::Loaded loaded;
        std::string error;
    };
    // The message begins with the path as it was passed in, followed by the line for a bad line or
    // by the cause for an unreadable file. The "No such file or directory" part is the system's
    // own wording.
    const Case cases[] = {
        {dir / "ok.txt", Script::Loaded::Ok, ""},
        {dir / "bad.txt", Script::Loaded::BadLine, dir / "bad.txt:2: unknown action 'jump'"},
        {"/nonexistent/script.txt", Script::Loaded::Unreadable,
         "/nonexistent/script.txt: cannot read the script (it cannot be read: No such file or "
         "directory)"},
        {dir.path(), Script::Loaded::Unreadable,
         dir.path() + ": cannot read the script (it is a directory)"},
        // A device is read up to the size no script reaches.
        {"/dev/zero", Script::Loaded::Unreadable,
         "/dev/zero: cannot read the script (it is larger than 16777216 bytes)"},
    };
    for (const Case& c : cases) {
        Script s;
        std::string error;
        EXPECT_EQ(Script::Load(c.path, s, error), c.loaded) << c.path;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace rf::test
