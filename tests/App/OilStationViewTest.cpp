#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "App/Runner.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Engine/WorldFixture.h"

namespace {

// The OilStation platform through the runner, on the game's own assets, with a save prepared
// before the room starts.
class OilStationViewTest : public ::testing::Test {
protected:
    void SetUp() override { dataDir_ = EngineTest::MakeTempDir("paleharbor-oil-view-"); }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    std::string dataDir_;
};

TEST_F(OilStationViewTest, ViewingTheBarrelDescribesWhatIsInIt) {
    struct Case {
        bool stone, body;
        const char* says;
    };
    const std::vector<Case> cases = {
        {false, false, "An empty oil barrel"},
        {false, true, "the body folded inside"},
        {true, false, "the concrete block in it"},
        {true, true, "Body and concrete, all in one barrel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        App::RunnerOptions o;
        o.mode = App::RunnerOptions::Mode::Run;
        o.dataDir = dataDir_;
        o.assetsRoot = PALEHARBOR_ASSETS_DIR;
        o.strict = true;
        App::Runner runner(o);
        Tools::SetPrefBool("TutorialStop", true);
        Tools::SetPrefBool("StoneInBarrel", c.stone);
        Tools::SetPrefBool("BodyInBarrel", c.body);
        ItemsManager::SaveItem("Barrel");
        std::istringstream script("view Barrel\n");
        std::ostringstream out;
        EXPECT_EQ(runner.RunScript(script, "barrel.script", out), 0) << out.str();
        EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
    }
}

}  // namespace
