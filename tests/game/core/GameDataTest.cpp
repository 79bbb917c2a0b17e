#include "game/core/GameData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/DataAssets.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace rf::test {
namespace {

// Each test body is one run of the game (a world), with the stored settings in a fresh
// directory.
class GameDataTest : public ::testing::Test {
  protected:
    TempDir dir;
    std::string savedPath;
    void SetUp() override {
        savedPath = Application::dataPath;
        Application::dataPath = dir.path();
    }
    void TearDown() override { Application::dataPath = savedPath; }

    static void StoreRaw(const std::string& name, int value) {
        PlayerPrefs::SetInt(GameData::Key(name), value);
    }
    static bool Stored(const std::string& name, int& value) {
        if (!PlayerPrefs::HasKey(GameData::Key(name))) return false;
        value = PlayerPrefs::GetInt(GameData::Key(name), -999);
        return true;
    }
};

struct IntValue {
    const char* name;
    std::function<int()> read;
    std::function<void(int)> write;
};

const IntValue kInts[] = {
    {"TutorialDone", [] { return GameData::TutorialDone(); },
     [](int v) { GameData::TutorialDone(v); }},
    {"NewBadgesSeen", [] { return GameData::NewBadgesSeen(); },
     [](int v) { GameData::NewBadgesSeen(v); }},
    {"NativeItemShown", [] { return GameData::NativeItemShown(); },
     [](int v) { GameData::NativeItemShown(v); }},
    {"EndlessHintShown", [] { return GameData::EndlessHintShown(); },
     [](int v) { GameData::EndlessHintShown(v); }},
    {"SelectedMap", [] { return GameData::SelectedMap(); },
     [](int v) { GameData::SelectedMap(v); }},
    {"CurrentLevel", [] { return GameData::CurrentLevel(); },
     [](int v) { GameData::CurrentLevel(v); }},
    {"UnlockedLevel", [] { return GameData::UnlockedLevel(); },
     [](int v) { GameData::UnlockedLevel(v); }},
    {"Coins", [] { return GameData::Coins(); }, [](int v) { GameData::Coins(v); }},
    {"EndlessCoins", [] { return GameData::EndlessCoins(); },
     [](int v) { GameData::EndlessCoins(v); }},
    {"InterCappingSeconds", [] { return GameData::InterCappingSeconds(); },
     [](int v) { GameData::InterCappingSeconds(v); }},
};

TEST_F(GameDataTest, FreshInstallReadsDefaultsAndEveryIntRoundTripsUnderItsOwnKey) {
    World world;
    EXPECT_TRUE(GameData::SoundOn());
    EXPECT_TRUE(GameData::MusicOn());
    for (const IntValue& v : kInts)
        EXPECT_EQ(v.read(), 0) << v.name;
    // Distinct values written to all at once read back each its own: no two share a key.
    int n = 1;
    for (const IntValue& v : kInts)
        v.write(n++);
    n = 1;
    for (const IntValue& v : kInts) {
        EXPECT_EQ(v.read(), n) << v.name;
        int stored = 0;
        EXPECT_TRUE(Stored(v.name, stored)) << v.name;
        EXPECT_EQ(stored, n++) << v.name;
    }
}

TEST_F(GameDataTest, FlagsAreIntsReadWithDefaultOne) {
    struct Case {
        const char* label;
        bool store;
        int stored;
        bool reads;
    };
    const Case cases[] = {
        {"never written", false, 0, true}, {"stored 0", true, 0, false},
        {"stored 1", true, 1, true},       {"stored 2", true, 2, false},
        {"stored -1", true, -1, false},
    };
    World world;
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        if (c.store) {
            StoreRaw("enable_audio", c.stored);
            StoreRaw("enable_music", c.stored);
        }
        EXPECT_EQ(GameData::SoundOn(), c.reads) << c.label;
        EXPECT_EQ(GameData::MusicOn(), c.reads) << c.label;
    }
    int stored = -1;
    GameData::SoundOn(false);
    ASSERT_TRUE(Stored("enable_audio", stored));
    EXPECT_EQ(stored, 0);
    GameData::SoundOn(true);
    ASSERT_TRUE(Stored("enable_audio", stored));
    EXPECT_EQ(stored, 1);
}

TEST_F(GameDataTest, MusicWriteFiresItsCallbacksInOrder) {
    World world;
    std::string calls;
    GameData::OnMusicChanged.Add(nullptr, [&] { calls += "a"; });
    GameData::OnMusicChanged.Add(nullptr, [&] { calls += "b"; });
    GameData::MusicOn(false);
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(GameData::MusicOn());
    GameData::OnMusicChanged.Clear();
    GameData::MusicOn(true);
    EXPECT_EQ(calls, "ab");
}

TEST_F(GameDataTest, StoredIndicesAndCountsOutOfRangeReadAsDefault) {
    struct Case {
        const char* name;
        bool levelsLoaded;  // the shipped 30 campaign levels
        int stored;
        int reads;
    };
    const Case cases[] = {
        {"SelectedMap", false, 0, 0},
        {"SelectedMap", false, 6, 6},
        {"SelectedMap", false, 7, 0},
        {"SelectedMap", false, -1, 0},
        {"SelectedMap", false, 1 << 30, 0},
        {"CurrentLevel", true, 29, 29},
        {"CurrentLevel", true, 30, 0},
        {"CurrentLevel", true, -3, 0},
        {"UnlockedLevel", true, 30, 30},
        {"UnlockedLevel", true, 31, 0},
        {"UnlockedLevel", true, -1, 0},
        // Before the levels are known only a negative index is surely corrupt.
        {"CurrentLevel", false, 57, 57},
        {"CurrentLevel", false, -1, 0},
        {"UnlockedLevel", false, 57, 57},
        // Balances are never negative.
        {"Coins", false, -2147483647 - 1, 0},
        {"Coins", false, -1, 0},
        {"Coins", false, 2147483647, 2147483647},
        {"EndlessCoins", false, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " stored " + std::to_string(c.stored));
        World world;
        if (c.levelsLoaded) {
            Log::SetLevel(LogLevel::Error);  // no templates here: every name is unresolved
            bool loaded =
                DataAssets::Current().Load(RAGFIELD_SOURCE_DIR "/assets/data", world.templates());
            Log::SetLevel(LogLevel::Info);
            ASSERT_TRUE(loaded);
            ASSERT_EQ(DataAssets::CampaignLevelCount(), 30);
        }
        StoreRaw(c.name, c.stored);
        for (const IntValue& v : kInts)
            if (std::string(v.name) == c.name) {
                EXPECT_EQ(v.read(), c.reads);
            }
        int stored = 0;
        ASSERT_TRUE(Stored(c.name, stored));
        EXPECT_EQ(stored, c.stored) << "a read never rewrites the stored value";
    }
}

TEST_F(GameDataTest, ValueWrittenInOneProcessIsReadInTheNext) {
    ASSERT_EQ(RunInChildAndCut([] {
                  GameData::Coins(1234);
                  GameData::SoundOn(false);
                  GameData::CurrentLevel(3);
              }),
              0);
    World world;
    EXPECT_EQ(GameData::Coins(), 1234);
    EXPECT_FALSE(GameData::SoundOn());
    EXPECT_EQ(GameData::CurrentLevel(), 3);
}

}  // namespace
}  // namespace rf::test
