// The item-text asset: the authored file loads completely, and every fault in a file is
// reported with the file and the key, leaving the asset as it was.

#include "game/ui/DataText.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "support/AssetFile.h"
#include "support/TestWorld.h"

namespace rf::test {
namespace {

// Runs DataText against the shipped text.json, both through the shared DataText::Current() object,
// which reads a path, and through DataText::Parse, which takes text already in memory and fills a
// TextManager the test owns. The first two tests check the authored content, its completeness and
// then the order of its prices. The last one feeds in damaged copies and checks the return value,
// the logged error and the untouched record.
const std::string kAssetFile = AssetDataPath("text.json");

std::string ReadAsset() {
    return ReadAssetData("text.json");
}

class DataTextTest : public TestWorld {};

TEST_F(DataTextTest, AuthoredFileLoadsEveryTabLabelNameAndPrice) {
    DataText& data = DataText::Current();
    ASSERT_TRUE(data.Load(kAssetFile));
    EXPECT_TRUE(data.loaded());
    // The field tables hold member pointers, so a newly listed field is checked here without
    // naming it.
    for (const auto& field : TextManager::TextFields())
        EXPECT_FALSE((data.text.*field.member).empty()) << field.name;
    for (const auto& field : TextManager::PriceFields())
        EXPECT_GT(data.text.*field.member, 0) << field.name;
    EXPECT_EQ(data.text.ragdoll, "Ragdoll");
    EXPECT_EQ(data.text.chainSaw, "Chain Saw");
    EXPECT_EQ(data.text.s_iron, "Iron Shield");
    // The petrol can's price field breaks the naming rule; it is still read.
    EXPECT_GT(data.text.x_Pertro_coin, 0);
    // Eight text fields have no price and the other 134 pair with the 134 prices, so a new priced
    // item raises both counts by one.
    EXPECT_EQ(TextManager::TextFields().size(), 8u + 134u);
    EXPECT_EQ(TextManager::PriceFields().size(), 134u);
}

TEST_F(DataTextTest, FightersAreTheCheapestPeopleAndMachinesAndMountsCostMore) {
    TextManager t;
    ASSERT_TRUE(DataText::Parse(kAssetFile, ReadAsset(), t));
    const int fighters[] = {t.ragdoll_coin, t.android_coin,      t.bamboo_coin, t.bone_coin,
                            t.titan_coin,   t.chainSaw_Xam_coin, t.mutan_coin,  t.mutanGreen_coin};
    const int dearer[] = {t.m_ballista_coin, t.m_panzer_coin,    t.m_drone_coin, t.p_Horse_coin,
                          t.p_car_coin,      t.p_Elephants_coin, t.m_dragon_coin};
    // All 8 x 7 = 56 pairs are compared, so the dearest fighter must cost strictly less than the
    // cheapest entry of the other list; a tie fails.
    for (int f : fighters)
        for (int d : dearer)
            EXPECT_LT(f, d);
    EXPECT_LT(t.ragdoll_coin, t.titan_coin);
    EXPECT_LT(t.knife_coin, t.stormbreaker_coin);
    EXPECT_LT(t.pistol_coin, t.rocket_coin);
    EXPECT_LT(t.s_wooden_coin, t.s_power_coin);
}

TEST_F(DataTextTest, FaultsNameTheFileAndTheKeyAndLeaveTheRecordAlone) {
    // Each row holds a label, one edit to the parsed JSON and the place the report has to name. A
    // fault outside "text" has no such key, hence "(file)".
    const std::vector<AssetFault> faults = {
        {"missing name", [](nlohmann::json& j) { j["text"].erase("sword"); }, "text.sword"},
        {"missing price", [](nlohmann::json& j) { j["text"].erase("x_Pertro_coin"); },
         "text.x_Pertro_coin"},
        {"price as text", [](nlohmann::json& j) { j["text"]["axe_coin"] = "12"; }, "text.axe_coin"},
        {"negative price", [](nlohmann::json& j) { j["text"]["axe_coin"] = -1; }, "text.axe_coin"},
        {"name as number", [](nlohmann::json& j) { j["text"]["bow"] = 3; }, "text.bow"},
        {"unknown field", [](nlohmann::json& j) { j["text"]["x_PertroGas_coin"] = 5; },
         "text.x_PertroGas_coin"},
        {"second top-level field", [](nlohmann::json& j) { j["extra"] = 1; }, "(file)"},
    };
    ExpectEachFaultRefused("text.json", faults, [](const std::string& text, const AssetFault& c) {
        TextManager t;
        // A marker value: a parser that copied fields before finding, say, the bad axe_coin would
        // overwrite it with the file's sword.
        t.sword = "kept";
        // The error count is cumulative, so only its growth across this one Parse counts.
        const int errorsBefore = Log::errorCount();
        const bool loaded = DataText::Parse("file.json", text, t);
        EXPECT_GT(Log::errorCount(), errorsBefore) << c.what;
        EXPECT_EQ(t.sword, "kept") << c.what;
        return loaded;
    });
    TextManager t;
    // Cut-off JSON cannot be made by editing a parsed document, so it is written out by hand.
    // GetCapturedStderr also ends the capture, which is why the next case starts its own.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DataText::Parse("broken.json", "{\"text\": {", t));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("broken.json"), std::string::npos);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DataText::Current().Load("/nonexistent/text.json"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("/nonexistent/text.json"),
              std::string::npos);
    EXPECT_FALSE(DataText::Current().loaded());
}

}  // namespace
}  // namespace rf::test
