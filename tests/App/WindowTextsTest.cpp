#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "App/Runner.h"
#include "App/SceneView.h"
#include "Engine/GameObject.h"
#include "Scripts/Managers/Cruise/CruiseConciergePadManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/RunState.h"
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
    // A new run's game on a new save started in `mission` (at the menu when none), after
    // `commands`, one a line, each of them taken.
    std::unique_ptr<App::Runner> Played(const std::string& mission, const std::string& commands) {
        RunState::Reset();  // an earlier test's loss leaves its switches in the process
        FreshSave();
        App::RunnerOptions options = Options();
        options.mission = mission;
        auto runner = std::make_unique<App::Runner>(options);
        std::ostringstream out;
        EXPECT_TRUE(runner->Start(out)) << out.str();
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line);) {
            const App::CommandInterpreter::Result result = runner->interpreter().Execute(line);
            EXPECT_TRUE(result.ok) << line << ": " << result.message;
        }
        return runner;
    }
    static std::vector<std::string> WindowLines(App::Runner& runner) { return App::SceneView::Of(runner.world()).WindowLines(); }
};

// The police scene of OilStation up to its red panel.
constexpr const char* kCaught = "tap Panel\ntap SkipButton\ntap DeadBody\nselect DeadBody\ntap Railing\nstep 0.5 tap ExitMission";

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
    EXPECT_EQ(view.windowTitle, "Tuner");
    const auto lines = view.WindowLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  button: Close [CloseButton]"), lines.end());
    // The keypad under it still takes the keys.
    EXPECT_TRUE(view.Shows("KeyPad1"));
    EXPECT_TRUE(runner.interpreter().Execute("expect window TunerModal").ok);
}

// Each window opened as a player opens it is listed by what the player reads: the title it shows,
// else the view's name for it; scripts still name it by its object.
TEST_F(WindowTextsTest, EveryWindowIsListedByTheTitleThePlayerReads) {
    struct Case {
        const char* mission;
        const char* open;
        const char* object;
        const char* title;
    };
    const Case cases[] = {
        {"", "press Exit", "GenericUIModal", "Leaving already?"},
        {"", "press Settings", "ConfigurationModal", "Settings"},
        {"", "press Shop", "ShopModal", "Shop"},
        {"Swamp", "", "Pager", "Pager"},
        {"Swamp", "tap Panel\npress PauseButton", "PauseModal", "Pause"},
        {"Swamp", "tap Panel\npress PauseButton\npress Options", "ConfigurationModal", "Settings"},
        {"Swamp", "tap Panel\ntap Mop\nview Mop", "ItemsModal", "MOP"},
        {"Swamp", "tap Panel\ntap StuffedCrocodile\nwait 1\ntap StuffedCrocodile", "CollectableModal", "Collectible found!"},
        {"Mansion", "tap Items/Invitation\nview Invitation", "ModalCard", "Invitation card"},
        {"Cemetery", "tap Map\nview Map", "IngameMissionModal", "Map"},
        {"Cemetery", "tap Map\npress MapIcon", "MapModal", "Map"},
        {"OilStation", kCaught, "RedPanel", "Continue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mission) + ": " + c.open);
        auto runner = Played(c.mission, c.open);
        const App::SceneView view = App::SceneView::Of(runner->world());
        EXPECT_EQ(view.window, c.object);
        EXPECT_EQ(view.windowTitle, c.title);
        EXPECT_TRUE(runner->interpreter().Execute(std::string("expect window ") + c.object).ok);
        const std::vector<std::string> look = runner->interpreter().View();
        EXPECT_NE(std::find(look.begin(), look.end(), std::string("window: ") + c.title), look.end());
        if (std::string(c.object) != c.title) {
            EXPECT_EQ(std::find(look.begin(), look.end(), std::string("window: ") + c.object), look.end());
        }
    }
}

// The time-passed panel is a window of the view's name; it shows its text once it has faded in,
// as the game writes it then, and until it fades out.
TEST_F(WindowTextsTest, TheTimePassedPanelShowsItsTextOnceFadedIn) {
    auto runner = Played("Swamp", "tap Panel");
    HUD::Instance()->ShowTimePassed("15 minutes later", {}, {}, 3);
    App::CommandInterpreter& game = runner->interpreter();
    ASSERT_TRUE(game.Execute("step 1").ok);
    EXPECT_EQ(WindowLines(*runner), std::vector<std::string>{"window: Time passes"});
    ASSERT_TRUE(game.Execute("step 1.5").ok);
    EXPECT_EQ(WindowLines(*runner), (std::vector<std::string>{"window: Time passes", "  text: Message: 15 minutes later"}));
    EXPECT_TRUE(game.Execute("expect text 15 minutes later").ok);
    EXPECT_EQ(game.Execute("tap Armchair").message, "\"Armchair\" is covered by the window \"Time passes\"");
}

// The recorder opened with its tuner has two close buttons, the tuner's over the recorder's: the
// player reads one "Close", and pressing it closes both; scripts still reach each by its path.
TEST_F(WindowTextsTest, TheRecordersTwoCloseButtonsAreOneCloseAndEachStillAnswersToItsPath) {
    for (const char* close : {"Close", "CloseButton", "Panel/CloseButton", "Content/CloseButton"}) {
        SCOPED_TRACE(close);
        auto runner = Played("Cruise", "");
        for (const char* item : {"SoundRecorder", "Tuner"}) HUD::Instance()->AddItem(item, false, false, false, false);
        App::CommandInterpreter& game = runner->interpreter();
        ASSERT_TRUE(game.Execute("combine Tuner SoundRecorder").ok);
        const std::vector<std::string> lines = WindowLines(*runner);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "window: Sound recorder");
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Close") != std::string::npos; }), 1)
            << ::testing::PrintToString(lines);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "  button: Close [CloseButton]"), lines.end());
        const App::CommandInterpreter::Result pressed = game.Execute(std::string("press ") + close);
        EXPECT_TRUE(pressed.ok) << pressed.message;
        EXPECT_TRUE(game.Execute("expect no window").ok);
    }
}

// A tap under a window, the briefcase or a conversation is refused in the player's words.
TEST_F(WindowTextsTest, ACoveredTapNamesWhatCoversItAsThePlayerSeesIt) {
    struct Case {
        const char* mission;
        const char* open;
        const char* tap;
        const char* refusal;
    };
    const Case cases[] = {
        {"Swamp", "", "tap Armchair", "\"Armchair\" is covered by the window \"Pager\""},
        {"Swamp", "tap Panel\npress PauseButton", "tap Armchair", "\"Armchair\" is covered by the window \"Pause\""},
        {"Swamp", "tap Panel\ntap StuffedCrocodile\nwait 1\ntap StuffedCrocodile", "tap Armchair",
         "\"Armchair\" is covered by the window \"Collectible found!\""},
        {"Swamp", "tap Panel\ninventory", "tap Armchair", "\"Armchair\" is covered by the open briefcase"},
        {"AmusementPark", "tap Right\ntap AttendantToss", "tap Balls", "\"Balls\" is covered by the conversation"},
        {"OilStation", kCaught, "tap Items/IronRod", "\"Items/IronRod\" is covered by the window \"Continue\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mission) + ": " + c.open);
        auto runner = Played(c.mission, c.open);
        const App::CommandInterpreter::Result result = runner->interpreter().Execute(c.tap);
        EXPECT_TRUE(result.refused);
        EXPECT_EQ(result.message, c.refusal);
    }
}

}  // namespace
