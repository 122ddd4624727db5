/*
 * Plays the OilStation mission by feeding tap, use, combine and expect commands to an App::Runner,
 * then checks the live world and the stored progress directly. Each test has its own temporary
 * data folder that stays until the test ends, so a second runner in the same test starts from the
 * save the first one left. Tests that return to the room destroy the first runner before they
 * start the second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "App/Runner.h"
#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Engine/WorldFixture.h"

namespace {

// The OilStation room through the runner, on a save in a temporary folder that outlives one run.
class OilStationRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = EngineTest::MakeTempDir("paleharbor-oilstation-");
        ASSERT_FALSE(dataDir_.empty());
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failed removal through ec instead of throwing,
        // so a leftover file can't fail a test that passed.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Runs the whole script on the test's folder and hands the runner back alive, so the caller
    // can inspect the world the script left. A result other than 0 is recorded together with the
    // runner's output but doesn't stop the test.
    std::unique_ptr<App::Runner> Play(const std::string& script) {
        App::RunnerOptions o;
        o.mode = App::RunnerOptions::Mode::Run;
        o.dataDir = dataDir_;
        o.assetsRoot = PALEHARBOR_ASSETS_DIR;
        o.strict = true;
        o.mission = "OilStation";
        auto runner = std::make_unique<App::Runner>(o);
        std::istringstream in(script);
        std::ostringstream out;
        EXPECT_EQ(runner->RunScript(in, "oilstation.script", out), 0) << out.str();
        return runner;
    }

    std::string dataDir_;
};

// Goes before a script that starts on a new save. Scripts that return to a played save leave it
// out.
constexpr const char* kSkipped = "tap Panel\ntap SkipButton\n";

TEST_F(OilStationRoomTest, TheBlockPutBackEarnsNoExtraAndTheRodItsOnlyOne) {
    // The standing barrel covers the platform until it is picked up.
    auto runner = Play(std::string(kSkipped) +
                       "tap IronRod\nuse IronRod on Items/Barrel\ntap ConcreteBlock\ntap Items/Barrel\nexpect item Barrel\n"
                       "use ConcreteBlock on Platform\nexpect active Items/ConcreteBlock\n");
    EXPECT_FLOAT_EQ(Tools::GetProgressExtraCount("OilStation"), 0.0f);
    // Play builds the new runner before the assignment drops the old one, so without this reset
    // two runners would hold the same save at once.
    runner.reset();
    runner = Play("use IronRod on Platform\nexpect active Items/IronRod\n");
    EXPECT_FLOAT_EQ(Tools::GetProgressExtraCount("OilStation"), Tools::GetTotalMissionExrasPrefs("OilStation"));
}

TEST_F(OilStationRoomTest, TheBodysLegsGoWithTheBarrelIntoTheSeaAlsoOnReturn) {
    Play(std::string(kSkipped) +
         "tap IronRod\nuse IronRod on Items/Barrel\ntap DeadBody\nuse DeadBody on Items/Barrel\ntap ConcreteBlock\ntap Items/Barrel\n"
         "combine Barrel ConcreteBlock\nuse Barrel on Railing\nexpect pref OilStation Success true\n")
        .reset();
    auto back = Play("expect scene OilStationPlatform\n");
    Engine::GameObject* legs = Engine::GameObject::FindGlobal("SceneElements/DeadBodyLegs");
    auto* sprite = legs ? legs->GetComponent<Engine::SpriteRenderer>() : nullptr;
    // A missing object, a missing renderer and an invisible sprite all count as gone.
    EXPECT_TRUE(!sprite || !sprite->IsVisible());
}

TEST_F(OilStationRoomTest, AfterThePoliceScenesRestartTheExitButtonIsGoneAndAHideChangesNothing) {
    auto runner = Play(std::string(kSkipped) +
                       "tap DeadBody\nuse DeadBody on Railing\nexpect active ExitMission\ntap ExitMission\n"
                       "expect shout mission.lost.3\ntap RedPanel\nexpect scene OilStationPlatform\n"
                       "expect pref OilStation ShowingFinishMission false\nexpect inactive ExitMission\n");
    HUD* hud = HUD::Instance();
    ASSERT_NE(hud->exitMission.Get(), nullptr);
    EXPECT_FALSE(hud->exitMission->activeInHierarchy()) << "no dead button on screen after the restart";
    // the button forgotten: a hide stops at once and changes nothing
    hud->HideFinishMission();
    runner->world().Frame(1.0f);
    EXPECT_FALSE(hud->exitMission->activeInHierarchy());
    EXPECT_FALSE(Tools::ShowingFinishMission());
}

}  // namespace
