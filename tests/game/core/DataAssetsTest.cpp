#include "game/core/DataAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace rf::test {
namespace {

const std::string kShipped = RAGFIELD_SOURCE_DIR "/assets/data";

class DataAssetsTest : public TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        world.templates().Register("Ragdoll_Xanh_L", [] { return GameObject::Create("r"); });
        world.templates().Register("Level_A", [] { return GameObject::Create("a"); });
    }
    // Parses with stderr captured; returns what was written there.
    template <class Asset, class Resolver>
    std::string ParseCapturing(const std::string& text, const Resolver& resolver, Asset& out,
                               bool& ok, int& unresolved) {
        unresolved = 0;
        ::testing::internal::CaptureStderr();
        ok = DataAssets::Parse("equids.json", text, resolver, out, unresolved);
        return ::testing::internal::GetCapturedStderr();
    }
};

// A levels.json of the campaign's 30 entries: `first` and then "Level_A" for the rest.
std::string Levels(std::vector<std::string> first) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < 30; ++i)
        list.push_back(i < static_cast<int>(first.size()) ? first[static_cast<std::size_t>(i)]
                                                          : std::string("Level_A"));
    return nlohmann::json{{"entitys", list}}.dump();
}

TEST_F(DataAssetsTest, NewAssetsHoldEmptyRecordsAndAnEmptyLevelList) {
    DataEquids equids;
    DataArmor armor;
    Data_Magic magic;
    DataMap map;
    DataLevel level;
    for (const auto& f : Equids::Fields())
        EXPECT_EQ(equids.data.*(f.member), nullptr) << f.name;
    for (const auto& f : Armor::Fields())
        EXPECT_EQ(armor.data.*(f.member), nullptr) << f.name;
    for (const auto& f : Magic::Fields())
        EXPECT_EQ(magic.data.*(f.member), nullptr) << f.name;
    for (const auto& f : Maps::Fields())
        EXPECT_EQ(map.data.*(f.member), nullptr) << f.name;
    EXPECT_TRUE(level.entitys.empty());
}

TEST_F(DataAssetsTest, FieldNamesCountsAndOrder) {
    auto names = [](const auto& fields) {
        std::vector<std::string> out;
        for (const auto& f : fields)
            out.push_back(f.name);
        return out;
    };
    const auto equids = names(Equids::Fields());
    const auto armor = names(Armor::Fields());
    const auto magic = names(Magic::Fields());
    ASSERT_EQ(equids.size(), 268u);
    ASSERT_EQ(armor.size(), 212u);
    ASSERT_EQ(magic.size(), 28u);
    EXPECT_EQ(names(Maps::Fields()),
              (std::vector<std::string>{"map1", "map2", "map3", "map4", "map5", "map6", "map7"}));
    EXPECT_EQ(std::set<std::string>(equids.begin(), equids.end()).size(), 268u);
    EXPECT_EQ(std::set<std::string>(armor.begin(), armor.end()).size(), 212u);

    EXPECT_EQ(std::vector<std::string>(equids.begin(), equids.begin() + 4),
              (std::vector<std::string>{"Ragdoll_Xanh_L", "Ragdoll_Do_R", "Android_Xanh_L",
                                        "Android_Do_R"}));
    EXPECT_EQ(std::vector<std::string>(equids.end() - 4, equids.end()),
              (std::vector<std::string>{"pumpkin_L", "pumpkin_R", "Predator_L", "Predator_R"}));
    // Left first, right second in every pair.
    for (std::size_t i = 0; i < equids.size(); i += 2) {
        EXPECT_EQ(equids[i].substr(equids[i].size() - 2), "_L") << equids[i];
        EXPECT_EQ(equids[i + 1].substr(equids[i + 1].size() - 2), "_R") << equids[i + 1];
    }
    // Content is bound to these spellings.
    auto has = [](const std::vector<std::string>& v, const std::string& n) {
        return std::find(v.begin(), v.end(), n) != v.end();
    };
    for (const char* n : {"stormbreaker_L", "stormbreake_R", "armor_Dracula_L", "armor_Dracual_R",
                          "Teleport_L", "trap_R", "landmine_L", "rainbow_R", "xmenBlast_L"})
        EXPECT_TRUE(has(equids, n)) << n;
    for (const char* n : {"swat_Lowerhandleft", "swat_LowerhandRight", "China_Head",
                          "bombLaze_Body_R", "m249_R2", "Satan_LowerHandRight"})
        EXPECT_TRUE(has(armor, n)) << n;
    for (const char* n : {"Roman_Uplegleft", "Mask_UplegRight", "docter_LowerHandLeft",
                          "swat_LowerHandLeft", "stormbreaker_R"})
        EXPECT_FALSE(has(armor, n) || has(equids, n)) << n;
    EXPECT_EQ(armor.front(), "stab_Woon");
    EXPECT_EQ(armor.back(), "Satan_LowerHandRight");
    // The left-side look, then the right-side look, part by part.
    for (std::size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(magic[i].substr(magic[i].size() - 2), "_L");
        EXPECT_EQ(magic[i + 14], magic[i].substr(0, magic[i].size() - 2) + "_R");
    }
    EXPECT_EQ(magic.front(), "Head_L");
    EXPECT_EQ(magic[13], "LegRight_L");
}

// A whole record file: every field named after itself (nothing is registered under those
// names but Ragdoll_Xanh_L), then `changes` applied (a null value removes the field).
template <class Fields>
std::string WholeRecord(const Fields& fields,
                        const nlohmann::json& changes = nlohmann::json::object()) {
    nlohmann::json data = nlohmann::json::object();
    for (const auto& f : fields)
        data[f.name] = f.name;
    for (const auto& item : changes.items()) {
        if (item.value().is_null()) {
            data.erase(item.key());
        } else {
            data[item.key()] = item.value();
        }
    }
    return nlohmann::json{{"data", data}}.dump();
}

TEST_F(DataAssetsTest, ParsingGoodUnknownFieldMalformedAndWrongKinds) {
    using nlohmann::json;
    const auto& fields = Equids::Fields();
    struct Case {
        const char* label;
        std::string text;
        bool ok;
        std::vector<std::string> messageHas;  // each must appear in the error output
    };
    const Case cases[] = {
        {"good file", WholeRecord(fields), true, {}},
        {"unknown field name",
         WholeRecord(fields, {{"stormbreaker_R", "x"}}),
         false,
         {"equids.json", "data.stormbreaker_R", "unknown field"}},
        {"malformed",
         R"({"data": {"Ragdoll_Xanh_L": "Ragdoll_Xanh_L",)",
         false,
         {"equids.json", "malformed JSON"}},
        {"not text",
         WholeRecord(fields, {{"Ragdoll_Xanh_L", 3}}),
         false,
         {"equids.json", "data.Ragdoll_Xanh_L", "expected a name"}},
        // Without its template the green side would place nothing.
        {"a field left out",
         WholeRecord(fields, {{"Ragdoll_Xanh_L", nullptr}}),
         false,
         {"equids.json: data.Ragdoll_Xanh_L: missing"}},
        {"an empty name",
         WholeRecord(fields, {{"Bone_Do_R", ""}}),
         false,
         {"equids.json: data.Bone_Do_R: empty name"}},
        {"most fields left out",
         R"({"data": {"Ragdoll_Xanh_L": "Ragdoll_Xanh_L"}})",
         false,
         {"equids.json: data.Ragdoll_Do_R: missing", "equids.json: data: 262 more fields missing"}},
        {"no data field", R"({"date": {}})", false, {"equids.json", "date", "data: missing"}},
        {"data not an object", R"({"data": ["Ragdoll_Xanh_L"]})", false, {"equids.json", "data:"}},
        {"top level not an object", R"([1, 2])", false, {"equids.json"}},
        {"empty file", "", false, {"equids.json", "malformed JSON"}},
        {"a number beyond a double", R"({"data": 1e400})", false, {"equids.json: (file):"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DataEquids asset;
        const Template* before = world.templates().Find("Level_A");
        asset.data.Bone_Do_R = before;  // an earlier load's content
        bool ok = false;
        int unresolved = 0;
        int errors = Log::errorCount();
        std::string err = ParseCapturing(c.text, world.templates(), asset, ok, unresolved);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(Log::errorCount() > errors, !c.ok);
        for (const std::string& m : c.messageHas)
            EXPECT_NE(err.find(m), std::string::npos) << m << " in: " << err;
        if (c.ok) {
            EXPECT_EQ(asset.data.Ragdoll_Xanh_L, world.templates().Find("Ragdoll_Xanh_L"));
            EXPECT_EQ(asset.data.Bone_Do_R, nullptr) << "a name with nothing registered";
        } else {
            EXPECT_EQ(asset.data.Bone_Do_R, before) << "a failed parse changes nothing";
        }
    }
}

TEST_F(DataAssetsTest, EveryRecordAssetRefusesAFieldLeftOutOrAnEmptyName) {
    using nlohmann::json;
    auto check = [](const char* file, const std::string& text, auto&& parse,
                    const std::string& message) {
        SCOPED_TRACE(std::string(file) + ": " + message);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(parse(text));
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string(file) + ": " + message), std::string::npos) << err;
    };
    int unresolved = 0;
    auto maps = [&](const std::string& text) {
        DataMap out;
        return DataAssets::Parse("maps.json", text, world.templates(), out, unresolved);
    };
    auto armor = [&](const std::string& text) {
        DataArmor out;
        return DataAssets::Parse("armor.json", text, world.templates(), out, unresolved);
    };
    auto magic = [&](const std::string& text) {
        Data_Magic out;
        return DataAssets::Parse("magic_bone.json", text, DataAssets::SpriteLookup{}, out,
                                 unresolved);
    };
    auto levels = [&](const std::string& text) {
        DataLevel out;
        return DataAssets::Parse("levels.json", text, world.templates(), out, unresolved);
    };
    // A map left out would give an arena without ground.
    check("maps.json", WholeRecord(Maps::Fields(), {{"map1", nullptr}}), maps,
          "data.map1: missing");
    check("maps.json", WholeRecord(Maps::Fields(), {{"map7", ""}}), maps, "data.map7: empty name");
    check("armor.json", WholeRecord(Armor::Fields(), {{"stab_Woon", nullptr}}), armor,
          "data.stab_Woon: missing");
    check("magic_bone.json", WholeRecord(Magic::Fields(), {{"Head_L", ""}}), magic,
          "data.Head_L: empty name");
    check("levels.json", R"({"entitys": []})", levels,
          "entitys: the campaign has 30 levels, this list 0");
    // One level alone was taken, and a stored unlocked level 5 then read as level 1.
    check("levels.json", R"({"entitys": ["Level_A"]})", levels,
          "entitys: the campaign has 30 levels, this list 1");
    check("levels.json", Levels({"Level_A", ""}), levels, "entitys[1]: empty name");
}

TEST_F(DataAssetsTest, NamesWithNothingRegisteredStayEmptyAndAreCounted) {
    DataEquids asset;
    bool ok = false;
    int unresolved = 0;
    std::string err =
        ParseCapturing(WholeRecord(Equids::Fields()), world.templates(), asset, ok, unresolved);
    EXPECT_TRUE(ok);
    EXPECT_EQ(unresolved, static_cast<int>(Equids::Fields().size()) - 1);
    EXPECT_EQ(asset.data.Android_Xanh_L, nullptr);
    EXPECT_EQ(asset.data.Bone_Do_R, nullptr);
    EXPECT_NE(asset.data.Ragdoll_Xanh_L, nullptr);
    EXPECT_EQ(err, "") << "content that is not there yet is not an error";
}

TEST_F(DataAssetsTest, LevelsAndSprites) {
    DataLevel levels;
    int unresolved = 0;
    ASSERT_TRUE(DataAssets::Parse("levels.json", Levels({"Level_A", "Missing"}), world.templates(),
                                  levels, unresolved));
    ASSERT_EQ(levels.entitys.size(), 30u);
    EXPECT_EQ(levels.entitys[0], world.templates().Find("Level_A"));
    EXPECT_EQ(levels.entitys[1], nullptr);
    EXPECT_EQ(unresolved, 1);

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(DataAssets::Parse("levels.json", R"({"entitys": ["Level_A", 7]})",
                                   world.templates(), levels, unresolved));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("levels.json: entitys[1]"),
              std::string::npos);
    EXPECT_EQ(levels.entitys.size(), 30u);

    Data_Magic magic;
    unresolved = 0;
    auto sprites = [](const std::string&) { return std::shared_ptr<Sprite>(); };
    ASSERT_TRUE(
        DataAssets::Parse("magic.json", WholeRecord(Magic::Fields()), sprites, magic, unresolved));
    EXPECT_EQ(unresolved, static_cast<int>(Magic::Fields().size()));
}

TEST_F(DataAssetsTest, ShippedAssetsLoadAndBindEveryField) {
    DataAssets& assets = DataAssets::Current();
    ::testing::internal::CaptureStderr();
    int errors = Log::errorCount();
    ASSERT_TRUE(assets.Load(kShipped, world.templates()));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Log::errorCount(), errors);
    EXPECT_EQ(assets.dataEquids.data.Ragdoll_Xanh_L, world.templates().Find("Ragdoll_Xanh_L"));
    EXPECT_EQ(assets.dataLevel.entitys.size(), 30u);
    EXPECT_EQ(DataAssets::CampaignLevelCount(), 30);

    // Every field of every record has a name in its file: nothing is left unbound.
    auto count = [](const std::string& file) {
        auto j = nlohmann::json::parse(TempDir::Read(kShipped + "/" + file));
        return j.at("data").size();
    };
    EXPECT_EQ(count("equids.json"), Equids::Fields().size());
    EXPECT_EQ(count("armor.json"), Armor::Fields().size());
    EXPECT_EQ(count("maps.json"), Maps::Fields().size());
    for (const char* kind : {"ragdoll", "android", "bone", "bambo"})
        EXPECT_EQ(count(std::string("magic_") + kind + ".json"), Magic::Fields().size());
}

TEST_F(DataAssetsTest, MissingFileFailsTheLoadNamingIt) {
    TempDir dir;
    for (const char* f : {"equids.json", "armor.json", "magic_ragdoll.json", "magic_android.json",
                          "magic_bone.json", "magic_bambo.json", "maps.json"})
        TempDir::Write(dir / f, TempDir::Read(kShipped + "/" + f));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(DataAssets::Current().Load(dir.path(), world.templates()));
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("levels.json: (file): cannot be read"), std::string::npos) << err;
    EXPECT_EQ(DataAssets::CampaignLevelCount(), -1);

    // A directory in its place cannot be read either, and says so.
    std::filesystem::create_directory(dir / "levels.json");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(DataAssets::Current().Load(dir.path(), world.templates()));
    err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("levels.json: (file): cannot be read (it is a directory)"),
              std::string::npos)
        << err;
}

}  // namespace
}  // namespace rf::test
