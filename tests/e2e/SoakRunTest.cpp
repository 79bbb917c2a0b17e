// The soak scene: a seeded mix of every drawer item that exists, placed 15 a side, fought. One
// seed gives the same battle to the last bit of every body's pose; another seed another one.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

class SoakRunTest : public ProgramFixture {
  protected:
    nlohmann::json Run(int seed) {
        TempDir scratch;
        ProgramResult r =
            RunRagfield({"--headless", "--ads", "off", "--data-dir", scratch / "data", "--scene",
                         "soak", "--seed", std::to_string(seed), "--script", Script()},
                        scratch);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<nlohmann::json> dumps = Dumps(r.out);
        return dumps.empty() ? nlohmann::json() : dumps.back();
    }
    std::string Script() {
        const std::string file = dir / "soak.txt";
        TempDir::Write(file, "wait 1.5\ndump\n");
        return file;
    }
};

TEST_F(SoakRunTest, OneSeedGivesTheSameBattleExactlyAndAnotherSeedAnotherOne) {
    nlohmann::json a = Run(7), b = Run(7), c = Run(8);
    ASSERT_TRUE(a.is_object() && b.is_object() && c.is_object());
    EXPECT_EQ(a.at("soak").at("left").size(), 15u);
    EXPECT_EQ(a.at("soak").at("right").size(), 15u);
    EXPECT_EQ(a.at("soak").at("outcome"), "fighting");
    EXPECT_EQ(a.at("pose_hash").get<std::string>().size(), 16u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a.at("pose_hash"), c.at("pose_hash"));
    EXPECT_NE(a.at("soak"), c.at("soak"));
}

}  // namespace
}  // namespace rf::test
