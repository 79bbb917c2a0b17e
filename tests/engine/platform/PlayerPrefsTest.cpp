#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace rf::test {
namespace {

using namespace std::string_literals;

// Each phase of these tests is one run of the game: a world of its own, which loads the store
// from the data directory at its first use.
class PlayerPrefsTest : public ::testing::Test {
  protected:
    TempDir dir;
    std::string savedPath;
    void SetUp() override {
        savedPath = Application::dataPath;
        Application::dataPath = dir.path();
    }
    void TearDown() override {
        Application::dataPath = savedPath;
        StoredFile::beforeReplaceForTest = nullptr;
    }
    std::string prefsFile() const { return dir / "prefs"; }

    static void Run(const std::function<void()>& body) {
        World world;
        body();
    }
};

struct Pair {
    std::string key;
    std::string value;
};
const std::vector<Pair> kAwkward = {
    {"plain", "value"},
    {"with space", "two words"},
    {"line\nbreak", "a\r\nb"},
    {"nul\0inside"s, "x\0y"s},
    {"back\\slash", "\\x41 is not A"},
    {"utf8 \xc3\xa9\xe2\x82\xac", "\xf0\x9f\x98\x80"},
    {"bad utf8 \xff\xfe", "\x80\x81"},
    {"", "empty key"},
    {"empty value", ""},
    {"tab\tand\x7f", "end 3"},
};

TEST_F(PlayerPrefsTest, ValuesWrittenAndSavedInOneProcessReadBackInAnother) {
    int status = RunInChildAndCut([] {
        for (const Pair& p : kAwkward)
            PlayerPrefs::SetString(p.key, p.value);
        PlayerPrefs::SetInt("int max", 2147483647);
        PlayerPrefs::SetInt("int min", -2147483647 - 1);
        PlayerPrefs::SetFloat("float", 0.1f);
        PlayerPrefs::SetFloat("float small", -1.17549435e-38f);
        PlayerPrefs::SetInt("replaced", 5);
        PlayerPrefs::SetString("replaced", "now a string");
        PlayerPrefs::SetInt("deleted", 1);
        PlayerPrefs::DeleteKey("deleted");
        if (!PlayerPrefs::Save()) ::_exit(2);
    });
    ASSERT_EQ(status, 0);

    Run([] {
        for (const Pair& p : kAwkward) {
            EXPECT_TRUE(PlayerPrefs::HasKey(p.key));
            EXPECT_EQ(PlayerPrefs::GetString(p.key, "default"), p.value);
        }
        EXPECT_EQ(PlayerPrefs::GetInt("int max"), 2147483647);
        EXPECT_EQ(PlayerPrefs::GetInt("int min"), -2147483647 - 1);
        EXPECT_EQ(PlayerPrefs::GetFloat("float"), 0.1f);
        EXPECT_EQ(PlayerPrefs::GetFloat("float small"), -1.17549435e-38f);
        EXPECT_EQ(PlayerPrefs::GetString("replaced"), "now a string");
        // A read of another type, or of a missing key, gives exactly the caller's default.
        EXPECT_EQ(PlayerPrefs::GetInt("replaced", 7), 7);
        EXPECT_EQ(PlayerPrefs::GetFloat("int max", 2.5f), 2.5f);
        EXPECT_EQ(PlayerPrefs::GetInt("never written", -3), -3);
        EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
    });
}

TEST_F(PlayerPrefsTest, UnsavedWritesAndDeleteAllStayInMemoryUntilSave) {
    Run([] {
        PlayerPrefs::SetInt("a", 1);
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::SetInt("b", 2);  // never saved
    });
    Run([] {
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
        EXPECT_FALSE(PlayerPrefs::HasKey("b"));
        PlayerPrefs::DeleteAll();
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_TRUE(PlayerPrefs::Save());
    });
    Run([] { EXPECT_FALSE(PlayerPrefs::HasKey("a")); });
}

TEST_F(PlayerPrefsTest, SaveCutOffBeforeTheRenameLeavesTheOldFileWhole) {
    Run([] {
        PlayerPrefs::SetInt("coins", 100);
        PlayerPrefs::SetString("name", "old");
        ASSERT_TRUE(PlayerPrefs::Save());
    });
    const std::string before = TempDir::Read(prefsFile());

    // The process dies between writing the new file and putting it in place.
    int status = RunInChildAndCut([] {
        PlayerPrefs::SetInt("coins", 999);
        PlayerPrefs::SetString("name", "new");
        StoredFile::beforeReplaceForTest = [] { ::_exit(7); };
        PlayerPrefs::Save();
    });
    ASSERT_EQ(status, 7);
    EXPECT_EQ(TempDir::Read(prefsFile()), before);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.tmp"));

    Run([&] {
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 100);
        EXPECT_EQ(PlayerPrefs::GetString("name"), "old");
        // The leftover is cleared, and the next save goes through.
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.tmp"));
        PlayerPrefs::SetInt("coins", 150);
        EXPECT_TRUE(PlayerPrefs::Save());
    });
    Run([] { EXPECT_EQ(PlayerPrefs::GetInt("coins"), 150); });
}

TEST_F(PlayerPrefsTest, AFileThatIsNoSettingsFileIsKeptAsideAndTheRunStartsWithDefaults) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"garbage", "\x89PNG\r\n\x1a\n binary junk"},
        {"empty file", ""},
        {"unknown version", "ragfield-prefs 2\ni coins 100\nend 1\n"},
    };
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        TempDir::Write(prefsFile(), content);
        std::filesystem::remove(dir / "prefs.corrupt-1");
        Run([] { EXPECT_EQ(PlayerPrefs::GetInt("coins", 42), 42); });
        EXPECT_FALSE(std::filesystem::exists(prefsFile()));
        EXPECT_EQ(TempDir::Read(dir / "prefs.corrupt-1"), content);
    }
}

// A store of a player well into the game; one bad line must not cost the rest of it.
TEST_F(PlayerPrefsTest, ADamagedLineCostsOnlyItsOwnKeyAndSaysWhichKeysWereLost) {
    const std::string head = "ragfield-prefs 1\ni tutorial 1\ni level 5\n";
    const std::string tail = "i sound 0\nend 4\n";
    struct Case {
        const char* what;
        std::string content;
        int coins;         // expected; -1 when lost
        const char* lost;  // what the message names; null when the file reads clean
    };
    const Case cases[] = {
        {"number too large", head + "i coins 99999999999\n" + tail, -1, "'coins'"},
        {"bad escape in a key", head + "i co\\x4 3\n" + tail, -1, "line 4"},
        {"unknown type", head + "q coins 3\n" + tail, -1, "'coins'"},
        {"duplicated key keeps the later value", head + "i coins 3\ni coins 250\n" + tail, 250,
         "an earlier 'coins'"},
        {"cut off inside the last line", head + "i coins 250\ni sound 0\nen", 250,
         "the end of the file"},
        {"cut off inside a value", head + "i sound 0\ni coins 25", -1, "'coins'"},
        {"wrong count", head + "i coins 250\ni sound 0\nend 9\n", 250, nullptr},
        {"text after the end line", head + "i coins 250\n" + tail + "i extra 1\n", 250, "'extra'"},
        {"CRLF line ends",
         "ragfield-prefs 1\r\ni tutorial 1\r\ni level 5\r\ni coins 250\r\n"
         "i sound 0\r\nend 4\r\n",
         250, nullptr},
        {"trailing spaces",
         "ragfield-prefs 1 \ni tutorial 1 \ni level 5\ni coins 250  \n"
         "i sound 0\nend 4 \n",
         250, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir / "prefs.corrupt-1");
        TempDir::Write(prefsFile(), c.content);
        testing::internal::CaptureStderr();
        Run([&] {
            EXPECT_EQ(PlayerPrefs::GetInt("tutorial"), 1);
            EXPECT_EQ(PlayerPrefs::GetInt("level"), 5);
            EXPECT_EQ(PlayerPrefs::GetInt("sound", 1), 0);
            EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), c.coins);
        });
        const std::string log = testing::internal::GetCapturedStderr();
        if (!c.lost) {
            EXPECT_EQ(log, "");
            EXPECT_FALSE(std::filesystem::exists(dir / "prefs.corrupt-1"));
            continue;
        }
        EXPECT_EQ(log.find('\n'), log.size() - 1) << log;  // one line
        EXPECT_NE(log.find(std::string("lost: ") + c.lost), std::string::npos) << log;
        EXPECT_NE(log.find("kept as '" + dir / "prefs.corrupt-1'"), std::string::npos) << log;
        EXPECT_EQ(TempDir::Read(dir / "prefs.corrupt-1"), c.content);
        // What was kept is stored again at once: the next run reads it without a word.
        testing::internal::CaptureStderr();
        Run([&] {
            EXPECT_EQ(PlayerPrefs::GetInt("level"), 5);
            EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), c.coins);
        });
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(PlayerPrefsTest, AStoreThatCannotBeReadIsNotDamageAndIsNeverSavedOver) {
    const std::string content = "ragfield-prefs 1\ni coins 250\nend 1\n";
    TempDir::Write(prefsFile(), content);
    ASSERT_EQ(::chmod(prefsFile().c_str(), 0), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    testing::internal::CaptureStderr();
    // In a child that gives up any right to read every file (as root it could).
    int status = RunInChildAndCut([] {
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(3);
        if (PlayerPrefs::GetInt("coins", 42) != 42) ::_exit(4);
        PlayerPrefs::SetInt("coins", 7);
        if (PlayerPrefs::Save()) ::_exit(5);  // kept in memory, not written over the store
        if (PlayerPrefs::GetInt("coins") != 7) ::_exit(6);
    });
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(status, 0) << log;
    EXPECT_EQ(log.find('\n'), log.size() - 1) << log;
    EXPECT_NE(log.find("Permission denied; left untouched"), std::string::npos) << log;
    EXPECT_EQ(TempDir::Read(prefsFile()), content);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.corrupt-1"));
}

TEST_F(PlayerPrefsTest, AsideNamesNeverOverwriteAnEarlierDamagedFile) {
    TempDir::Write(prefsFile(), "first");
    Run([] { PlayerPrefs::GetInt("x"); });
    TempDir::Write(prefsFile(), "second");
    Run([] {
        PlayerPrefs::SetInt("x", 3);
        EXPECT_TRUE(PlayerPrefs::Save());
    });
    EXPECT_EQ(TempDir::Read(dir / "prefs.corrupt-1"), "first");
    EXPECT_EQ(TempDir::Read(dir / "prefs.corrupt-2"), "second");
    Run([] { EXPECT_EQ(PlayerPrefs::GetInt("x"), 3); });
}

TEST_F(PlayerPrefsTest, OnlyARegularFileIsReadAndAnythingElseIsKeptAside) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        bool (*kind)(const fs::path&);
    };
    auto isLink = [](const fs::path& p) { return fs::is_symlink(p); };
    const Case cases[] = {
        // Read without end, or blocking for ever, before the fix.
        {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         isLink},
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
        {"directory", [](const std::string& p) { fs::create_directory(p); },
         [](const fs::path& p) { return fs::is_directory(p); }},
        {"dangling link", [](const std::string& p) { fs::create_symlink("/nonexistent", p); },
         isLink},
        {"larger than 1 MiB",
         [](const std::string& p) {
             TempDir::Write(p, "ragfield-prefs 1\n" + std::string(2u << 20, 'x') + "\n");
         },
         [](const fs::path& p) { return fs::is_regular_file(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(prefsFile());
        testing::internal::CaptureStderr();
        Run([] {
            EXPECT_EQ(PlayerPrefs::GetInt("coins", 42), 42);
            PlayerPrefs::SetInt("coins", 7);
            EXPECT_TRUE(PlayerPrefs::Save());
        });
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("kept as '" + dir / "prefs.corrupt-1'"), std::string::npos) << log;
        EXPECT_TRUE(c.kind(dir / "prefs.corrupt-1"));
        Run([] { EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7); });
        fs::remove_all(dir / "prefs.corrupt-1");
        fs::remove(prefsFile());
    }
}

TEST_F(PlayerPrefsTest, WithEveryAsideNameTakenTheNewestDamagedFileReplacesTheOldest) {
    namespace fs = std::filesystem;
    const auto now = fs::file_time_type::clock::now();
    for (int n = 1; n <= 9999; ++n) {
        const std::string name = dir / ("prefs.corrupt-" + std::to_string(n));
        TempDir::Write(name, "old " + std::to_string(n));
        // The 5000th is the oldest.
        fs::last_write_time(name, now - std::chrono::hours(n == 5000 ? 48 : 1));
    }
    TempDir::Write(prefsFile(), "newest damage");
    Run([] {
        PlayerPrefs::SetInt("x", 1);
        EXPECT_TRUE(PlayerPrefs::Save());
    });
    EXPECT_EQ(TempDir::Read(dir / "prefs.corrupt-5000"), "newest damage");
    EXPECT_EQ(TempDir::Read(dir / "prefs.corrupt-1"), "old 1");
    EXPECT_FALSE(fs::exists(dir / "prefs.corrupt-10000"));
}

TEST_F(PlayerPrefsTest, ASettingOfAnotherTypeGivesTheDefaultWithOneMessagePerKey) {
    Run([] {
        PlayerPrefs::SetString("typed coins", "many");
        PlayerPrefs::SetFloat("typed volume", 0.5f);
        testing::internal::CaptureStderr();
        EXPECT_EQ(PlayerPrefs::GetInt("typed coins", 3), 3);
        EXPECT_EQ(PlayerPrefs::GetInt("typed coins", 3), 3);
        EXPECT_EQ(PlayerPrefs::GetString("typed volume", "loud"), "loud");
        EXPECT_EQ(PlayerPrefs::GetFloat("typed volume"), 0.5f);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(
            log,
            "ragfield warning: stored setting 'typed coins' is not a whole number; using its "
            "default\n"
            "ragfield warning: stored setting 'typed volume' is not a text; using its default\n");
    });
}

TEST_F(PlayerPrefsTest, ASaveThatCannotBeWrittenSaysSoOnceNamingTheFolder) {
    // A directory where the temporary file goes, with something in it, so it stays.
    std::filesystem::create_directories(dir / "prefs.tmp/inside");
    Run([this] {
        testing::internal::CaptureStderr();
        for (int i = 0; i < 5; ++i) {
            PlayerPrefs::SetInt("x", i);
            EXPECT_FALSE(PlayerPrefs::Save());
        }
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find('\n'), log.size() - 1) << log;  // one line
        EXPECT_NE(log.find("settings cannot be saved in '" + dir.path() + "'"), std::string::npos)
            << log;
        EXPECT_EQ(PlayerPrefs::GetInt("x"), 4);  // kept for the rest of the run
        // Once saving works again, a later failure is said again.
        std::filesystem::remove_all(dir / "prefs.tmp");
        EXPECT_TRUE(PlayerPrefs::Save());
    });
    Run([] { EXPECT_EQ(PlayerPrefs::GetInt("x"), 4); });
}

TEST_F(PlayerPrefsTest, WithoutADataDirectoryTheStoreLivesInMemory) {
    Application::dataPath.clear();
    Run([] {
        PlayerPrefs::SetInt("x", 1);
        EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(PlayerPrefs::FilePath(), "");
    });
}

}  // namespace
}  // namespace rf::test
