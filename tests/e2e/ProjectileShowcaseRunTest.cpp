// The shots' showcase in the real program, headless: both launchers fire every kind of shot in
// turn at the other side's fighters, who fall and are placed again, for a minute of game time
// under the sanitizers. The dump counts the shots alive; a screenshot is taken mid-action.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

class ProjectileShowcaseRunTest : public ProgramFixture {};

TEST_F(ProjectileShowcaseRunTest, EveryKindFliesHitsAndGoesForAMinute) {
    const std::string shot = dir / "showcase.png";
    std::string script = "waitfor Launcher_R active 5\nwait 2.5\nscreenshot " + shot + "\n";
    for (int s = 0; s < 60; ++s)
        script += "wait 1\ndump\n";
    ProgramResult r = PlayScript(script, {"--scene", "projectiles-showcase"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 60u) << r.out;
    int most = 0, fewestFighters = 3;
    for (const nlohmann::json& d : dumps) {
        const int live = d.at("projectiles").get<int>();
        // Shots are fired about six a second and none outlives ten seconds.
        EXPECT_LE(live, 70) << d.dump();
        most = std::max(most, live);
        fewestFighters = std::min(fewestFighters, d.at("fighters").at("right").get<int>());
    }
    EXPECT_GT(most, 3) << "shots in the air";
    EXPECT_LT(fewestFighters, 3) << "the shots bring fighters down";
    EXPECT_GT(dumps.back().at("fighters").at("right").get<int>() +
                  dumps.back().at("fighters").at("left").get<int>(),
              0)
        << "fallen targets are placed again";
    ASSERT_TRUE(Texture2D::LoadPng(shot));
}

}  // namespace
}  // namespace rf::test
