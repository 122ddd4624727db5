/*
 * Plays the main menu as a user would: preferences are seeded, the scene is entered, named buttons
 * or the back key are pressed, and after some frames the scene, the open windows and the stored
 * values are compared. The order matters, because the menu acts on the stored values when it
 * opens. A scripted games service takes the platform's place, so sign-in changes and cloud answers
 * arrive when a test sends them. Table tests restart the world for their rows and install that
 * service again.
 */
#include <gtest/gtest.h>

#include "Engine/AppState.h"
#include "Engine/InputState.h"
#include "Engine/KeyCode.h"
#include "Engine/Operations.h"
#include "Engine/Services/ServiceRegistry.h"
#include "Engine/Services/Services.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/UI/MenuManager.h"
#include "Scripts/UI/WindowStack.h"
#include "Scripts/Utils/MissionUtils.h"
#include "tests/Scripts/UI/FrontEndFixture.h"
#include "tests/Support/FakeAnalytics.h"
#include "tests/Support/FakeGamesServices.h"

namespace {

class MenuManagerTest : public FrontEndTest::FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        UseFakeGames();
    }
    // The registry takes ownership of the fake, and games only points into it. After RestartWorld
    // this has to run again, so that the pointer and the service belong to the new world.
    void UseFakeGames() {
        games = &Engine::Services::Registry().Use(std::make_unique<TestSupport::FakeGamesServices>(world()));
    }
    MenuManager* OpenMenu() {
        Enter("Menu");
        return Engine::GameObject::FindGlobal("MenuManager")->GetComponent<MenuManager>();
    }
    TestSupport::FakeGamesServices* games = nullptr;
};

TEST_F(MenuManagerTest, TheFirstJourneyTellsAnalyticsWhatHappened) {
    // Installed before the menu opens, so that the unlocking of the first mission is recorded too.
    auto& analytics = Engine::Services::Registry().Use(std::make_unique<TestSupport::FakeAnalytics>(world()));
    OpenMenu();
    Press("NewGame");
    Step(3);
    ASSERT_EQ(SceneName(), "Sequence1");
    // Long enough for the opening sequence to play out and lead to the briefing by itself, with no
    // button pressed.
    RunSeconds(27.0f);
    ASSERT_EQ(SceneName(), "MissionBriefing");
    Press("Play");
    Settle(1.0f);
    ASSERT_EQ(SceneName(), "OilStationPlatform");
    const std::vector<std::string> want{"Mission OilStation=Unlocked", "Sequence 1 Status=Start",
                                        "Sequence 1 Status=Complete", "Chapter OilStation=Start"};
    // Lines outside the wanted set are dropped, so other events may come and go. Order and repeats
    // still count: a second "Chapter OilStation=Start" would make this list longer than the wanted
    // one.
    std::vector<std::string> seen;
    for (const auto& line : analytics.lines)
        if (std::find(want.begin(), want.end(), line) != want.end()) seen.push_back(line);
    EXPECT_EQ(seen, want);
}

TEST_F(MenuManagerTest, TheRatePromptComesAtEveryThirdRunAfterTheFirstUntilDoneOrRefusedFiveTimes) {
    struct Case {
        int runs, refusals;
        bool done, prompt;
    };
    // The run count is the one stored before the visit. 0 does not prompt although it divides by
    // three, 3 does and 4 does not. At 6 with four refusals the prompt still comes, at 9 with five
    // it no longer does, and the done mark silences it at 3.
    const Case cases[] = {{0, 0, false, false}, {1, 0, false, false}, {3, 0, false, true}, {4, 0, false, false},
                          {6, 4, false, true},  {9, 5, false, false}, {3, 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.runs) + " runs, " + std::to_string(c.refusals) + " refusals");
        RestartWorld();
        UseFakeGames();
        // Set by hand so that no row inherits the flag from the row before and all start as a new
        // session.
        General::ShownRateModalInSession = false;
        Tools::SetPrefInt("OilStation", "RateMessageCant", c.runs);
        Tools::SetPrefInt("OilStation", "RateMessageClose", c.refusals);
        if (c.done) Tools::SetPrefBool("OilStation", "RateMessageDone", true);
        OpenMenu();
        EXPECT_EQ(Active("GenericUIModal"), c.prompt);
        EXPECT_EQ(Tools::GetPrefInt("OilStation", "RateMessageCant", 0), c.runs + 1);
        // Once per run, however often the menu is entered.
        if (Active("GenericUIModal")) Press("ButtonNegative");
        Step(2);
        OpenMenu();
        EXPECT_FALSE(Active("GenericUIModal"));
        EXPECT_EQ(Tools::GetPrefInt("OilStation", "RateMessageCant", 0), c.runs + 1);
        // Where the prompt came it was answered with the negative button, which counts one
        // refusal: {6, 4} ends at 5, while {4, 0} stays at 0.
        EXPECT_EQ(Tools::GetPrefInt("OilStation", "RateMessageClose", 0), c.refusals + (c.prompt ? 1 : 0));
    }
}

TEST_F(MenuManagerTest, ContinueOpensTheNextBriefingOnlyWhenTheNextMissionIsAlreadyFinished) {
    struct Case {
        const char* name;
        bool dinerFinished;
        const char* shows;
        int index;
    };
    // The index -1 is the fallback given to GetPrefGlobalInt below, so it means that no carousel
    // position was stored. Only the row that moves on to the Diner briefing stores one, 2.
    const Case cases[] = {{"Diner unlocked, not finished", false, "Swamp", -1}, {"Diner finished before", true, "Diner", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWorld();
        UseFakeGames();
        // Written after RestartWorld and before OpenMenu, so the new world's menu opens on a
        // player who last played Swamp and has Diner unlocked.
        Tools::SetPrefGlobalBool("OpenGameFirstTime", false);
        Tools::SetPrefGlobalString("LastMissionPlayedGlobal", "Swamp");
        Tools::SetPrefGlobalString("CurrentMission", "Swamp");
        Tools::SetPrefGlobalString("LastScenePlayedGlobal", "");
        MissionUtils::UnlockMission("Diner");
        if (c.dinerFinished) Tools::SetPrefBool("Diner", "SuccessProcessed", true);
        OpenMenu();
        ASSERT_TRUE(Active("Continue"));
        Press("Continue");
        Step(3);
        EXPECT_EQ(SceneName(), "MissionBriefing");
        EXPECT_EQ(General::SelectedMision, c.shows);
        EXPECT_EQ(Tools::GetPrefGlobalInt("CurrentCarrouselIndex", -1), c.index);
    }
}

TEST_F(MenuManagerTest, ContinueIntoARoomMakesItsMissionTheCurrentOne) {
    Tools::SetPrefGlobalBool("OpenGameFirstTime", false);
    Tools::SetPrefGlobalString("LastMissionPlayedGlobal", "OilStation");
    Tools::SetPrefGlobalString("LastScenePlayedGlobal", "OilStationPlatform");
    Tools::SetPrefGlobalString("CurrentMission", "Swamp");  // a stored pair that disagrees
    OpenMenu();
    Press("Continue");
    Settle(1.0f);
    EXPECT_EQ(SceneName(), "OilStationPlatform");
    // The mission follows the room that was entered, and the Swamp stored beforehand is
    // overwritten.
    EXPECT_EQ(Tools::GetCurrentMission(), "OilStation");
}

TEST_F(MenuManagerTest, TheAchievementsButtonShowsWhileSignedIn) {
    OpenMenu();
    EXPECT_FALSE(Active("Achievements"));
    EXPECT_EQ(TextOf("SignIn/Label"), Tools::GetString("signin"));
    // The change arrives while the menu is open, and the button, the label and the AutoLogin
    // preference all follow it without the scene being entered again.
    games->ChangeSignIn(true);
    Step(2);
    EXPECT_TRUE(Active("Achievements"));
    EXPECT_EQ(TextOf("SignIn/Label"), Tools::GetString("signout"));
    // The fallback is the opposite of the expected value, here and in the signed-out check below,
    // so a preference that was never written fails the test.
    EXPECT_TRUE(Tools::GetPrefGlobalBool("AutoLogin", false));
    Press("Achievements");
    EXPECT_EQ(games->calls.back(), "ShowAchievements");
    games->ChangeSignIn(false);
    Step(2);
    EXPECT_FALSE(Active("Achievements"));
    EXPECT_FALSE(Tools::GetPrefGlobalBool("AutoLogin", true));
}

TEST_F(MenuManagerTest, MenuVisitsDoNotPileUpPlatformHandlers) {
    OpenMenu();
    OpenMenu();
    OpenMenu();
    Enter("MissionBriefing");
    // A sign-in with no menu on screen changes nothing the menu owns.
    Tools::SetPrefGlobalBool("AutoLogin", false);
    // AutoLogin is the trace to watch: an open menu sets it to true on sign-in, so a handler left
    // behind by one of the three visits would do the same here.
    games->ChangeSignIn(true);
    Step(2);
    EXPECT_FALSE(Tools::GetPrefGlobalBool("AutoLogin", true));
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(MenuManagerTest, ExitCopiesToTheCloudAndQuitsOnceThePlatformHasIt) {
    OpenMenu();
    Press("Exit");
    Step(2);
    ASSERT_TRUE(Active("GenericUIModal"));
    Press("ButtonPositive");
    Step(3);
    EXPECT_NE(std::find(games->calls.begin(), games->calls.end(), "SaveCloud"), games->calls.end());
    EXPECT_FALSE(world().app().quitRequested) << "waits for the platform";
    // The fake holds the save open until this call, which lets the test look between request and
    // answer. Quitting shows as a flag on the app, so the test process itself carries on.
    games->CompleteSave(true);
    Step(5);
    EXPECT_TRUE(world().app().quitRequested);
}

TEST_F(MenuManagerTest, ExitQuitsAfterAShortWaitWhenThePlatformNeverAnswers) {
    // Calls DoExit directly, without the question, and never completes the save. The two runs end
    // 0.5 s before and 0.5 s after the limit.
    OpenMenu()->DoExit();
    RunSeconds(MenuManager::kExitCloudWaitSeconds - 0.5f);
    EXPECT_FALSE(world().app().quitRequested);
    RunSeconds(1.0f);
    EXPECT_TRUE(world().app().quitRequested);
}

TEST_F(MenuManagerTest, TheBackKeyAsksToQuitAndAgainClosesTheQuestion) {
    OpenMenu();
    world().input().QueueKeyPress(Engine::KeyCode::Escape);
    Step(2);
    EXPECT_TRUE(Active("GenericUIModal"));
    EXPECT_EQ(TextOf("GenericUIModal/Panel/Content/Title"), Tools::GetString("Quit"));
    // The same key now goes to the open window. The empty stack afterwards shows that the window
    // also took itself off the list of open ones.
    world().input().QueueKeyPress(Engine::KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(Active("GenericUIModal"));
    EXPECT_TRUE(WindowStack::Empty());
    EXPECT_EQ(SceneName(), "Menu");
}

TEST_F(MenuManagerTest, AfterTheWholeStoryTheMenuOpensTheComingSoonWindowWhichTheBackKeyCloses) {
    // Set before the scene opens, because the menu reads it on entry. It is cleared in the same
    // visit, so a later visit does not open the window again.
    MenuManager::doShowMoreSeasons = true;
    OpenMenu();
    EXPECT_FALSE(MenuManager::doShowMoreSeasons);
    ASSERT_TRUE(Active("ComingSoonModal"));
    world().input().QueueKeyPress(Engine::KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(Active("ComingSoonModal"));
    EXPECT_FALSE(Active("GenericUIModal")) << "the key went to the window, not to the quit question";
}

TEST_F(MenuManagerTest, WipingTheSaveIsNoOperationAScenesControlCanReach) {
    MenuManager* menu = OpenMenu();
    Tools::SetPrefGlobalInt("Coins", 40);
    // Calls the operation by its name, as a control in a scene would. The name has to be refused
    // with a logged error, and the 40 coins are the witness that nothing was wiped.
    Engine::Operations::Call(*menu, "DeletePrefs");
    EXPECT_EQ(Tools::GetCoins(), 40);
    EXPECT_NE(ErrorText().find("DeletePrefs"), std::string::npos);
}

}  // namespace
