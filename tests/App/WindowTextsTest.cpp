#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "App/Runner.h"
#include "App/SceneView.h"
#include "Engine/GameObject.h"
#include "Scripts/Managers/Cruise/CruiseConciergePadManager.h"
#include "tests/App/GameRunnerFixture.h"

namespace {

// The game's own windows through the runner: each shows every text it holds.
class WindowTextsTest : public AppTest::GameRunnerFixture {
protected:
    // The script's output; a failed expectation fails the test with it.
    std::string Run(App::RunnerOptions options, const std::string& script) {
        App::Runner runner(options);
        std::istringstream in(script);
        std::ostringstream out;
        EXPECT_EQ(runner.RunScript(in, "window.script", out), 0) << out.str();
        return out.str();
    }
};

TEST_F(WindowTextsTest, TheSettingsWindowOverAMissionShowsItsTitleCaptionsAndLanguage) {
    App::RunnerOptions options = Options();
    options.mission = "Swamp";
    // The one-time help about the tap markers first.
    Run(options, "tap Panel\npress PauseButton\nexpect window PauseModal\nexpect text Pause\n"
                   "press Options\nexpect window ConfigurationModal\n"
                   "expect text Settings\nexpect text Music\nexpect text Voices\nexpect text ENGLISH\n");
}

TEST_F(WindowTextsTest, TheQuitQuestionShowsItsTitleAndBody) {
    App::RunnerOptions options = Options();
    options.mission.clear();
    Run(options, "press Exit\nexpect window GenericUIModal\nexpect text Leaving already?\n"
                 "expect text Your progress is saved\n");
}

TEST_F(WindowTextsTest, TheTunerOpenedAloneAtTheKeypadIsAWindow) {
    App::RunnerOptions options = Options();
    options.mission = "Cruise";
    options.firstScene = "CruiseConciergePad";
    App::Runner runner(options);
    std::ostringstream out;
    ASSERT_TRUE(runner.Start(out)) << out.str();
    Engine::GameObject* room = Engine::GameObject::FindGlobal("CruiseConciergePadManager");
    ASSERT_NE(room, nullptr);
    room->GetComponent<CruiseConciergePadManager>()->ShowTuner();
    runner.interpreter().Settle();
    const App::SceneView view = App::SceneView::Of(runner.world());
    EXPECT_EQ(view.window, "TunerModal");
    const auto lines = view.WindowLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  button: Close [CloseButton]"), lines.end());
    // The keypad under it still takes the keys.
    EXPECT_TRUE(view.Shows("KeyPad1"));
    EXPECT_TRUE(runner.interpreter().Execute("expect window TunerModal").ok);
}

}  // namespace
