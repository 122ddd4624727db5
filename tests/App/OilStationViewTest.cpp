/*
 * Checks that viewing the barrel gives a different description for each of the four combinations
 * of two saved flags, with a new runner and an emptied save for each.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "App/Runner.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/App/GameRunnerFixture.h"

namespace {

// The OilStation platform through the runner, with a save prepared before the room starts.
using OilStationViewTest = AppTest::GameRunnerFixture;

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
        // The previous pass's runner is already destroyed here, so the folder is emptied between
        // runs and no flag carries over.
        FreshSave();
        App::Runner runner(Options());
        // The flags and the item are saved before RunScript, so the view command finds the barrel
        // held and its contents set.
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
