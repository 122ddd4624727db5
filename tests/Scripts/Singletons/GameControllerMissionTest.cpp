/*
 * Tests what happens when a mission finishes, from GameController::FinishMission to the scene the
 * player ends up in. A loss marks ProcessingPolice and loads the mission's finish room, while a
 * win goes through SetupSuccessState, which books the result, unlocks the next mission and saves
 * to the cloud, and then to the briefing. Each test sets the mission before its Success or LostKey
 * preference, finishes it, and runs frames until the transition is over. Outcomes are read from
 * preferences, the active scene, the analytics lines and the recorded service calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/PointerInput.h"
#include "Engine/Time.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Constants/Prefs/PrefsKeysRocketry.h"
#include "Scripts/Constants/Prefs/PrefsKeysSwamp.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Singletons/MusicFx.h"
#include "Scripts/Utils/MissionUtils.h"
#include "tests/Scripts/Singletons/OutcomeFixture.h"

namespace {

using OutcomeTest::Strings;

class GameControllerMissionTest : public OutcomeTest::OutcomeFixture {
protected:
    // Steps one frame after fetching the controller, so that it has been through a frame before a
    // test uses it.
    GameController* Controller() {
        GameController* controller = GameController::Instance();
        Step();
        return controller;
    }
    static bool Flag(const char* key) { return Tools::GetPrefBool(key); }
};

// ---- the loss road: each mission's finish room ----

struct FinishCase {
    const char* mission;
    // Part of the input because one mission can have several rooms: SkyTower goes to its house for
    // mission.lost.1 and to the street entrance for mission.lost.2.
    const char* lostKey;
    const char* room;
};

// GoogleTest finds this by argument type, so it must stay in the type's namespace. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.mission << " " << c.lostKey; }

class FinishRoomTest : public GameControllerMissionTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishRoomTest, ALostMissionGoesToItsFinishRoom) {
    const FinishCase& c = GetParam();
    Mission(c.mission);
    Tools::SetPrefString(PrefsKeys::LostKey, c.lostKey);
    HUD* hud = MakeHUD();
    // Puts the finish prompt up first, so that the checks on ShowingFinishMission and the exit
    // button prove that finishing takes it down.
    hud->ShowFinishMission();
    Controller()->FinishMission();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Scene(), c.room);
    EXPECT_TRUE(Flag(PrefsKeys::Lost));
    EXPECT_FALSE(Flag(PrefsKeys::Success));
    EXPECT_TRUE(Flag(PrefsKeys::ProcessingPolice)) << "until the player leaves the red panel";
    EXPECT_FALSE(Tools::ShowingFinishMission());
    EXPECT_FALSE(hud->exitMission->activeSelf());
    // A loss sends no analytics; the chapter end is logged for wins only.
    EXPECT_EQ(analytics->lines, Strings{});
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

const FinishCase kFinishes[] = {
    {"Mansion", "mission.lost.1", "MansionLounge"},
    {"NationalPark", "mission.lost.2", "NationalParkEntrance"},
    {"AmusementPark", "mission.lost.1", "AmusementParkCanon"},
    {"SkyTower", "mission.lost.1", "SkyTowerHouse"},
    {"SkyTower", "mission.lost.2", "SkyTowerStreetEntrance"},
    {"Cemetery", "mission.lost.1", "CemeteryReception"},
    {"Mine", "mission.lost.1", "MineParking"},
    {"OilStation", "mission.lost.1", "OilStationPlatform"},
    {"Swamp", "mission.lost.2", "SwampCabin"},
    {"Diner", "mission.lost.1", "DinerParking"},
    {"Rocketry", "mission.lost.1", "RocketryFlat"},
    {"Bank", "mission.lost.2", "BankCashier"},
    {"Cruise", "mission.lost.1", "CruiseMainHall"},
    {"Airport", "mission.lost.1", "AirportExterior"},
};

// "mission.lost." is 13 characters long, so substr(13) keeps just the number and the name becomes,
// for example, SkyTower_2. The dots have to go because test names may not contain them, and a key
// shorter than 13 characters would throw.
INSTANTIATE_TEST_SUITE_P(Missions, FinishRoomTest, ::testing::ValuesIn(kFinishes), [](const auto& info) {
    return std::string(info.param.mission) + "_" + std::string(info.param.lostKey).substr(13);
});

TEST_F(GameControllerMissionTest, FinishesClearTheirMissionsLeftoversWonOrNot) {
    Mission("OilStation");
    Tools::SetPrefBool(PrefsKeysOileStation::BodyInBarrel, true);
    Controller()->FinishMission();
    // Checked before any further frame: the flag is cleared within the call, not during the
    // transition.
    EXPECT_FALSE(Flag(PrefsKeysOileStation::BodyInBarrel));
    // Lets the transition run out, so that it cannot spill into the next mission set up in this
    // test.
    ASSERT_TRUE(RunUntilIdle());

    Mission("Rocketry");
    Tools::SetPrefString(PrefsKeys::LostKey, "mission.lost.5");
    Controller()->FinishMission();
    // Here the finish leaves a flag set instead of clearing it: with mission.lost.5 BodyOnBoat is
    // true afterwards, though the test never set it.
    EXPECT_TRUE(Flag(PrefsKeysRocketry::BodyOnBoat));
    ASSERT_TRUE(RunUntilIdle());

    SoundsManager* sounds = SoundsManager::Instance();
    for (const auto& [mission, clip] : {std::pair{"Diner", MusicFx::HeavyMetal},
                                         std::pair{"AmusementPark", MusicFx::AmusementParkAmbience}}) {
        Mission(mission);
        // Each clip is started first so that its silence afterwards can be put down to the finish.
        sounds->PlayMusic(clip, true);
        Controller()->FinishMission();
        Step();  // a source goes at the end of the frame
        EXPECT_FALSE(sounds->IsPlaying(clip)) << mission;
        ASSERT_TRUE(RunUntilIdle());
    }

    Mission("SkyTower");
    sounds->PlaySound(SoundFx::CarHorn, true);
    sounds->PlaySound(SoundFx::WomanScream, true);
    Controller()->FinishMission();
    Step();
    EXPECT_FALSE(sounds->IsPlaying(SoundFx::CarHorn));
    EXPECT_FALSE(sounds->IsPlaying(SoundFx::WomanScream));
}

// The Swamp is won only with the cabin clean; otherwise the loss names what was left behind.
TEST_F(GameControllerMissionTest, AnUncleanSwampIsLostWithTheKeyOfWhatWasLeft) {
    struct Case {
        bool blood, mop;
        const char* key;
    };
    // Each row leaves one job undone. Blood cleaned but not the mop gives mission.lost.3; mop
    // cleaned but not the blood gives mission.lost.1.
    for (const Case& c : {Case{true, false, "mission.lost.3"}, Case{false, true, "mission.lost.1"}}) {
        Mission("Swamp");
        // Starts as a win on purpose: the finish itself has to turn it into a loss, clearing
        // Success and setting Lost.
        Tools::SetPrefBool(PrefsKeys::Success, true);
        Tools::SetPrefBool(PrefsKeysSwamp::BloodCleaned, c.blood);
        Tools::SetPrefBool(PrefsKeysSwamp::MopCleaned, c.mop);
        Controller()->FinishMission();
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), c.key);
        EXPECT_FALSE(Flag(PrefsKeys::Success));
        EXPECT_TRUE(Flag(PrefsKeys::Lost));
        EXPECT_EQ(Scene(), "SwampCabin");
        EXPECT_FALSE(Flag(PrefsKeys::SuccessProcessed));
        EXPECT_FALSE(MissionUtils::IsFinished("Swamp"));
    }
}

TEST_F(GameControllerMissionTest, TheExitButtonWaitsForFadesAndActiveActions) {
    Mission("Diner");
    GameController* controller = Controller();
    // Both blocks are tried one at a time, each reset before the next, so either one alone must be
    // enough to stop the click. The flags are static and would otherwise stay set.
    HUD::FadingScene = true;
    controller->ClickFinishMission();
    HUD::FadingScene = false;
    General::ActionsInactive = true;
    controller->ClickFinishMission();
    // ProcessingPolice is set as soon as a losing finish begins, so a false here means neither
    // click got through.
    EXPECT_FALSE(Flag(PrefsKeys::ProcessingPolice));
    General::ActionsInactive = false;

    // Through the button's binding in the HUD.
    HUD* hud = MakeHUD();
    hud->ShowFinishMission();
    RunSeconds(1.0f);
    // Goes through pointer input instead of calling the controller, so the test also fails if the
    // button is not bound to it.
    Engine::PointerInput::Tap(*hud->exitMission);
    Step(2);
    EXPECT_TRUE(Flag(PrefsKeys::ProcessingPolice));
    ASSERT_TRUE(RunUntilIdle());
    // No LostKey was set in this test, and the Diner still goes to its usual finish room.
    EXPECT_EQ(Scene(), "DinerParking");
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

TEST_F(GameControllerMissionTest, AMissionOutsideTheCatalogueOnlyMarksTheFinish) {
    Mission("Atlantis");
    Tools::SetPrefBool(PrefsKeys::Success, true);
    Controller()->FinishMission();
    RunSeconds(1.0f);
    // The chapter end is logged before the catalogue matters, but there is no completion or unlock
    // line.
    EXPECT_EQ(analytics->lines, Strings{"Chapter Atlantis=End"});
    EXPECT_TRUE(Flag(PrefsKeys::ProcessingPolice));
    // There is no room to go to, so the starting scene stays even after a second has passed.
    EXPECT_EQ(Scene(), "Room");
    EXPECT_FALSE(Flag(PrefsKeys::SuccessProcessed));
}

// ---- the success road ----

TEST_F(GameControllerMissionTest, AWonMissionIsBookedAndLeadsToTheBriefingWithoutItsObjects) {
    // With an interstitial ready, the finish can show one; the expected request is checked below.
    ads->ready = {HUDTest::kInter};
    Mission("Diner");
    Tools::SetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, "DinerInterior");
    Tools::SetPrefBool(PrefsKeys::Success, true);
    MakeHUD();
    Controller()->FinishMission();
    // The two roads exclude each other: a win sets SuccessProcessed and leaves ProcessingPolice
    // alone. Both are checked before another frame, so the booking happens inside FinishMission.
    EXPECT_FALSE(Flag(PrefsKeys::ProcessingPolice));
    EXPECT_TRUE(Flag(PrefsKeys::SuccessProcessed));
    const std::string next = MissionUtils::GetNextMission("Diner");
    EXPECT_TRUE(MissionUtils::IsFinished("Diner"));
    EXPECT_TRUE(MissionUtils::IsMissionUnlocked(next));
    // The "?" would come back if the key were missing, so this also shows that the key is still
    // stored.
    EXPECT_EQ(Tools::GetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, "?"), "");
    // The order counts: the chapter ends, then the mission is completed, then the next one is
    // unlocked.
    EXPECT_EQ(analytics->lines, (Strings{"Chapter Diner=End", "Mission_Diner_Completed State=Done",
                                         "Mission " + next + "=Unlocked"}));
    EXPECT_EQ(AdShows(), Strings{"Show " + HUDTest::kInter + " Generic"});

    RunSeconds(1.0f);
    EXPECT_EQ(Scene(), "MissionBriefing");
    // Neither the controller nor the HUD may be carried over into the briefing scene.
    EXPECT_FALSE(GameController::Exists());
    EXPECT_FALSE(HUD::Exists());
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

// The cloud copy is the last step: it holds every other one.
TEST_F(GameControllerMissionTest, TheBookkeepingEndsWithACloudCopyOfAllOfIt) {
    Mission("Mine");
    Tools::SetPrefBool(PrefsKeys::Success, true);
    Tools::SetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, "MineOffice");
    // Two tracks are started to show that the cleanup is selective: the main menu music plays on
    // while the mission's track stops.
    SoundsManager::Instance()->PlayMusic(MusicFx::MainMenu, true);
    SoundsManager::Instance()->PlayMusic(MusicFx::Thriller1, true);
    // Created only so that its removal by the bookkeeping can be seen.
    LocalizationManager::GetInstance();
    Engine::Time::SetTimeScale(0.0f);  // from the pause window's way out
    GameController::SetupSuccessState();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    Step();
    EXPECT_EQ(LocalizationManager::instance(), nullptr);
    EXPECT_TRUE(SoundsManager::Instance()->IsPlaying(MusicFx::MainMenu));
    EXPECT_FALSE(SoundsManager::Instance()->IsPlaying(MusicFx::Thriller1));
    ASSERT_FALSE(games->calls.empty());
    EXPECT_EQ(games->calls.back(), "SaveCloud");

    const std::string blob = games->GetCloudString("prefs");
    const std::string next = MissionUtils::GetNextMission("Mine");
    // Everything local is wiped before the import, so the values checked below can only come from
    // the cloud copy. A step done after the save would be missing from it.
    Tools::DeleteAll();
    ASSERT_TRUE(Tools::ImportPrefs(blob));
    EXPECT_TRUE(MissionUtils::IsFinished("Mine"));
    EXPECT_TRUE(MissionUtils::IsMissionUnlocked(next));
    // Names the mission explicitly, because the wipe also removed the current mission.
    EXPECT_TRUE(Tools::GetPrefBool("Mine", PrefsKeys::SuccessProcessed, false));
    EXPECT_EQ(Tools::GetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, "?"), "");
}

TEST_F(GameControllerMissionTest, TheBookkeepingNeedsAWinAndRepeatsForOne) {
    Mission("Swamp");
    Tools::SetPrefBool(PrefsKeys::Success, true);  // the cabin is not clean
    // Success alone is not enough for the Swamp. The call returns without a booking, an analytics
    // line or a cloud save.
    GameController::SetupSuccessState();
    EXPECT_FALSE(Flag(PrefsKeys::SuccessProcessed));
    EXPECT_EQ(analytics->lines, Strings{});
    EXPECT_TRUE(games->calls.empty());

    Mission("Cruise");
    Tools::SetPrefBool(PrefsKeys::Success, true);
    GameController::SetupSuccessState();
    // Called twice on purpose: SuccessProcessed does not block a repeat, so the completion line
    // and the cloud save each appear twice.
    GameController::SetupSuccessState();
    EXPECT_TRUE(MissionUtils::IsMissionUnlocked("Cruise")) << "the last mission's next one is itself";
    // No "Unlocked" line appears, since Cruise is its own next mission.
    EXPECT_EQ(analytics->lines, (Strings{"Mission_Cruise_Completed State=Done", "Mission_Cruise_Completed State=Done"}));
    EXPECT_EQ(std::count(games->calls.begin(), games->calls.end(), "SaveCloud"), 2);
}

}  // namespace
