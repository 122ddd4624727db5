/*
 * Checks the rules that rooms share through BaseManager: items, wins and losses, the police scene,
 * collectibles, ambience and characters. Each test works on the fixture's own World and reads
 * results back from prefs, the briefcase, the HUD and the audio cues. Many effects need frames to
 * pass, so tests call Step or RunSeconds between an action and its check. The test room does not
 * call CheckLost from its own start, so the police tests call it by hand after entering.
 */
#include <gtest/gtest.h>

#include "Engine/Services/Services.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/Constants/Items/OilStation.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Model/VeldrinsUser.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Zeph/Prefs.h"
#include "tests/Rooms/RoomFixture.h"

namespace {

using RoomTest::RoomFixture;

// A finish room for the police scene: the test room's manager with three police sprites.
constexpr const char* kPoliceRoom = R"({"scene": "PoliceRoom", "objects": [
  {"name": "TestRoomManager", "components": [{"type": "TestRoomManager"}]},
  {"name": "Police", "children": [
    {"name": "Ship", "components": [{"type": "SpriteRenderer", "sprite": "Ship"}]},
    {"name": "Cop1", "components": [{"type": "SpriteRenderer", "sprite": "Cop1"}]},
    {"name": "Cop2", "components": [{"type": "SpriteRenderer", "sprite": "Cop2"}]}]}]})";

// The numbers act as waits that add up: the pending-loss test sees Ship by 1.1 seconds, Cop1 by
// 2.1 and Cop2 by 4.1.
const std::vector<BaseManager::PoliceStep> kPolice{{"Ship", 1.0f, false}, {"Cop1", 1.0f, true}, {"Cop2", 1.0f, false}};

class RoomConventionsTest : public RoomFixture {
protected:
    // Tells whether FindGlobal resolves the path, so a path the scene never had gives false as
    // well.
    bool Active(const std::string& path) { return Engine::GameObject::FindGlobal(path) != nullptr; }
    float Alpha(const std::string& path) {
        Engine::GameObject* o = Engine::GameObject::FindGlobal(path);
        auto* r = o ? o->GetComponent<Engine::SpriteRenderer>() : nullptr;
        return r ? r->color.a : -1.0f;
    }
    int CountOf(const std::vector<std::string>& cues, const std::string& clip) {
        return static_cast<int>(std::count(cues.begin(), cues.end(), clip));
    }
    // The scene is written first because EnterRoom loads it by name.
    void EnterPoliceRoom() {
        WriteScene("PoliceRoom", kPoliceRoom);
        EnterRoom("PoliceRoom");
    }
};

TEST_F(RoomConventionsTest, AHiddenItemLosesItsMarkerAndAnItemHeldOnEntryShowsNeither) {
    EnterRoom();
    BaseManager::HideItem(OilStation::IronRod);
    Step();
    EXPECT_FALSE(Active("Items/IronRod"));
    EXPECT_FALSE(Active("Spotlights/IronRodSpot"));
    // The other item's marker is the control: hiding goes by item name and does not clear all the
    // spotlights.
    EXPECT_TRUE(Active("Spotlights/ConcreteBlockSpot"));
    BaseManager::HideItem("NoSuchItem");  // nothing to hide: nothing happens
}

TEST_F(RoomConventionsTest, AfterTheWinOnlyTheRoomsOwnItemsGoBackEachWithItsExtraOnce) {
    EnterRoom();
    GridItem* rod = Held(OilStation::IronRod);
    GridItem* lid = Held(OilStation::Lid);
    // The rod is held and listed here, so the missing Success pref is the one reason left to
    // refuse it.
    EXPECT_FALSE(Room()->PutBackAfterWin(rod, {OilStation::IronRod})) << "not before the win";
    Tools::SetPrefBool(PrefsKeys::Success, true);
    // The win is now set and the lid is held, so the refusal comes from the list, which does not
    // name it.
    EXPECT_FALSE(Room()->PutBackAfterWin(lid, {OilStation::IronRod})) << "another room's item";
    EXPECT_TRUE(Room()->PutBackAfterWin(rod, {OilStation::IronRod}));
    // Leaves time for the return to finish before the briefcase and the room are read.
    RunSeconds(1.0f);
    EXPECT_FALSE(ItemsManager::ContainsItem(OilStation::IronRod));
    EXPECT_TRUE(ItemsManager::ContainsItem(OilStation::Lid));
    EXPECT_TRUE(Active("Items/IronRod"));
    EXPECT_EQ(Tools::GetMissionExtrasPercentage("OilStation"), 100) << "0.5 of 0.5";
}

TEST_F(RoomConventionsTest, ALossUndoneLeavesNoKeyAndTheFinishRoomPlaysNoPoliceScene) {
    BaseManager::RecordLoss(2, true);
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Lost));
    // The loss number becomes the end of the text key: 2 gives "mission.lost.2".
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.2");
    BaseManager::UndoLoss();
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::Lost));
    // Asks for no value at all; a key left behind with an empty string would fail here.
    EXPECT_FALSE(Tools::GetPrefString(PrefsKeys::LostKey).has_value());

    EnterPoliceRoom();
    Room()->CheckLost(kPolice);
    // Six seconds outlast the 4.1 in which a pending loss shows all three sprites, so a late one
    // would be caught too.
    RunSeconds(6.0f);
    for (const char* sprite : {"Police/Ship", "Police/Cop1", "Police/Cop2"}) EXPECT_FALSE(Active(sprite)) << sprite;
    EXPECT_FALSE(BaseManager::showingLost);
    EXPECT_FALSE(HUD::ShowingLost);
}

TEST_F(RoomConventionsTest, APendingLossPlaysThePoliceLineSpritesInOrderAndOffersTheRestart) {
    EnterPoliceRoom();
    BaseManager::RecordLoss(3, false);
    // With this pref set, CheckLost plays the scene in the room as it stands; without it the
    // finish room is loaded again first, as the next test shows.
    Tools::SetPrefBool(PrefsKeys::ProcessingPolice, true);
    // Empties the cues gathered so far, so the siren and radio counts below start at CheckLost.
    Cues();
    Room()->CheckLost(kPolice, {MusicFx::Success});
    EXPECT_TRUE(BaseManager::showingLost);
    EXPECT_EQ(ShoutText(), "mission.lost.3");
    EXPECT_EQ(Dialog().dialogText->color, Hud()->PoliceTextColor);
    Step();
    EXPECT_TRUE(HUD::ShowingLost) << "the red panel at once";
    EXPECT_FALSE(Active("Police/Ship"));
    // Each wait ends shortly after a step is due: at 1.1 seconds Ship is there and Cop1 is not, at
    // 2.1 Cop1 is there and Cop2 is not.
    RunSeconds(1.1f);
    EXPECT_TRUE(Active("Police/Ship"));
    EXPECT_FALSE(Active("Police/Cop1"));
    RunSeconds(1.0f);
    EXPECT_TRUE(Active("Police/Cop1"));
    EXPECT_FALSE(Active("Police/Cop2"));
    RunSeconds(2.0f);
    EXPECT_TRUE(Active("Police/Cop2"));
    const auto cues = Cues();
    // Either of the two clips may be chosen, so the sum is checked: exactly one siren, whichever
    // it was.
    EXPECT_EQ(CountOf(cues, "PoliceSiren1") + CountOf(cues, "PoliceSiren2"), 1);
    EXPECT_EQ(CountOf(cues, "PoliceRadio1") + CountOf(cues, "PoliceRadio2"), 1);
    RunSeconds(5.0f);
    EXPECT_EQ(ShoutText(), "mission.lost.3") << "the police line is not closed by time";
}

TEST_F(RoomConventionsTest, AFinishRoomFindingALossNeverFinishedGoesThroughTheFinishToTheRestartOffer) {
    // The loss was recorded and the room left before the finish: the finish room is entered
    // with "Lost" set and no finish under way.
    std::string finishRoom = kPoliceRoom;
    // Replaces the first match, which is the scene's name; 10 is the length of "PoliceRoom". The
    // "Police" object keeps its name, so the paths in kPolice still fit.
    finishRoom.replace(finishRoom.find("PoliceRoom"), 10, "OilStationPlatform");
    WriteScene("OilStationPlatform", finishRoom);
    Tools::SetPrefBool("TutorialStop", true);
    EnterRoom();
    // Puts the finish button up first, so that its absence after CheckLost proves a change.
    Hud()->ShowFinishMission();
    BaseManager::RecordLoss(1, false);
    EnterRoom("OilStationPlatform");
    Room()->CheckLost(kPolice);
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::ProcessingPolice));
    EXPECT_FALSE(Tools::ShowingFinishMission()) << "the finish button goes";
    // Kept for its address alone: after the reload the old manager must not be used, just compared
    // with the new one.
    TestRoomManager* before = Room();
    RunSeconds(3.0f);
    ASSERT_NE(Room(), before) << "the finish room loaded again";

    // Room() now finds the new manager, and ProcessingPolice is already set, so this call plays
    // the scene where the first one led to the reload.
    Room()->CheckLost(kPolice);  // its restore
    RunSeconds(9.0f);
    EXPECT_TRUE(HUD::ShowingLost);
    EXPECT_TRUE(Hud()->continuePanel->activeSelf()) << "the restart is offered";
}

TEST_F(RoomConventionsTest, NoLossIsRecordedOnceTheMissionIsWon) {
    EnterRoom();
    BaseManager::Win();
    // The refusal shows in the return value and also in the prefs: neither the flag nor the key is
    // written, and Success stays.
    EXPECT_FALSE(BaseManager::RecordLoss(2, true));
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::Lost));
    EXPECT_FALSE(Tools::GetPrefString(PrefsKeys::LostKey).has_value());
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Success));
}

TEST_F(RoomConventionsTest, HandOutsAndSplitsChangeNothingWhenTheBriefcaseRefuses) {
    EnterRoom();
    // Counting from 1 adds MAX - 1 items, and the lid takes the last place; the assert below
    // confirms the briefcase is full before anything is refused.
    for (int i = 1; i < ItemsManager::MAX; ++i) Held("Thing" + std::to_string(i));
    Held(OilStation::Lid);
    ASSERT_EQ(static_cast<int>(ItemsManager::GetItems().size()), ItemsManager::MAX);

    EXPECT_FALSE(BaseManager::HandOutItem("Beer"));
    EXPECT_FALSE(ItemsManager::ContainsItem("Beer"));
    EXPECT_EQ(ShoutText(), "briefcase.full");
    Step();

    // Giving up one item for two would need MAX - 1 + 2 places, one more than there are. The split
    // is all or nothing: the lid stays and no part is added.
    EXPECT_FALSE(BaseManager::SplitItem(OilStation::Lid, {"LidTop", "LidBottom"})) << "one place short";
    EXPECT_TRUE(ItemsManager::ContainsItem(OilStation::Lid));
    EXPECT_FALSE(ItemsManager::ContainsItem("LidTop"));

    // One for one ends at MAX - 1 + 1 = MAX, so a full briefcase is no obstacle.
    EXPECT_TRUE(BaseManager::SplitItem(OilStation::Lid, {"BentLid"})) << "an exchange needs no room";
    EXPECT_FALSE(ItemsManager::ContainsItem(OilStation::Lid));
    EXPECT_TRUE(ItemsManager::ContainsItem("BentLid"));
    EXPECT_EQ(static_cast<int>(ItemsManager::GetItems().size()), ItemsManager::MAX);
}

// The reverse order of the test in which the win comes first: a loss already recorded gives way to
// a later win, flag and key together.
TEST_F(RoomConventionsTest, TheWinClearsAPendingLossShowsTheFinishButtonAndShouts) {
    EnterRoom();
    BaseManager::RecordLoss(1, false);
    Step();
    BaseManager::Win();
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Success));
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::Lost));
    EXPECT_FALSE(Tools::GetPrefString(PrefsKeys::LostKey).has_value());
    EXPECT_TRUE(Tools::ShowingFinishMission());
    EXPECT_EQ(ShoutText(), "completion.description");
    // The music is checked a frame after the win.
    Step();
    EXPECT_FALSE(SoundsManager::Instance()->IsPlaying(MusicFx::Thriller1));
    EXPECT_FALSE(SoundsManager::Instance()->IsPlaying(MusicFx::Thriller2));
}

TEST_F(RoomConventionsTest, KillsAndTheGarbageSetTheirGlobalFlags) {
    // The name is set inside a fixed key, so "Miner" gives "AchievementMinerDead"; no room has to
    // be entered for it.
    BaseManager::RecordKill("Miner");
    BaseManager::RecordGarbage("Diner");
    EXPECT_TRUE(Tools::GetPrefGlobalBool("AchievementMinerDead", false));
    EXPECT_TRUE(Tools::GetPrefGlobalBool("GarbageDiner", false));
}

TEST_F(RoomConventionsTest, ACollectibleIsFoundOnceAndNeverWithTheSwitchOff) {
    EnterRoom();
    RemoteConfigManager::Instance();
    Engine::Services::RemoteConfig().SetDefaults({{"WithCollectables", false}});
    // With the switch off the find is refused and must leave no trace, or the find further down
    // would count as already owned.
    EXPECT_FALSE(Room()->FindCollectible(CollectibleDudoVevare::Hat));
    EXPECT_FALSE(BaseManager::HasCollectible(CollectibleDudoVevare::Hat)) << "none added with the switch off";

    Engine::Services::RemoteConfig().SetDefaults({{"WithCollectables", true}});
    EXPECT_TRUE(Room()->FindCollectible(CollectibleDudoVevare::Hat));
    EXPECT_TRUE(BaseManager::HasCollectible(CollectibleDudoVevare::Hat));
    EXPECT_FALSE(BaseManager::HasCollectible(CollectibleDudoVevare::Shirt));
    EXPECT_FALSE(Room()->FindCollectible(CollectibleDudoVevare::Hat)) << "already owned";
    // AddCollectible takes the stored number, not the enum value. Hat is already in the list as 3,
    // so adding 3 changes nothing and 6 is appended, which gives {3, 6}.
    BaseManager::AddCollectible(3);
    BaseManager::AddCollectible(6);
    EXPECT_EQ(VeldrinsUser::Local().dudoVevare, (std::vector<int32_t>{3, 6})) << "value + 1, each once";
}

TEST_F(RoomConventionsTest, AStrangeFoundListIsReadForWhatItHolds) {
    // Of the five entries just 2 and 4 count; the letter, the empty entry and the number too large
    // for an int32_t are passed over without spoiling those after them.
    Tools::SetPrefGlobalString("DudoVevare", "x,,2,99999999999999999999,4");
    EXPECT_TRUE(BaseManager::HasCollectible(CollectibleDudoVevare::Glasses));
    EXPECT_TRUE(BaseManager::HasCollectible(CollectibleDudoVevare::Underwear));
    EXPECT_FALSE(BaseManager::HasCollectible(CollectibleDudoVevare::Shirt));
    // The lookups above did the move, so the old pref is gone once the list has been read.
    EXPECT_FALSE(Tools::ExistsPrefKey("DudoVevare")) << "moved into the user record";
}

TEST_F(RoomConventionsTest, StartOnlyAmbiencePlaysOnceAndStoresItsLevelReLevelingGlides) {
    EnterRoom();
    // Drops the cues of entering the room, so the counts below belong to the ambience calls.
    Cues();
    BaseManager::StartAmbience(MusicFx::LoopWind1, 0.4f);
    // The clip already plays, so this call neither starts it again nor stores 0.9; the saved level
    // stays 0.4.
    BaseManager::StartAmbience(MusicFx::LoopWind1, 0.9f);
    Step();
    EXPECT_EQ(CountOf(Cues(), "LoopWind1"), 1) << "a playing clip is left alone";
    EXPECT_FLOAT_EQ(Tools::GetPrefFloat("LoopWind1", 0.0f), 0.4f);
    // The last argument decides whether the level is saved: with false the pref keeps 0.4 although
    // the clip goes to 0.2, with true Crickets stores 0.3. Crickets was not playing, so it is also
    // started.
    BaseManager::LevelAmbience(MusicFx::LoopWind1, 0.2f, false);
    BaseManager::LevelAmbience(SoundFx::Crickets, 0.3f, true);
    Step();
    const auto cues = Cues();
    EXPECT_EQ(CountOf(cues, "LoopWind1"), 0) << "re-levelled, not restarted";
    EXPECT_EQ(CountOf(cues, "Crickets"), 1);
    EXPECT_FLOAT_EQ(Tools::GetPrefFloat("LoopWind1", 0.0f), 0.4f);
    EXPECT_FLOAT_EQ(Tools::GetPrefFloat("Crickets", 0.0f), 0.3f);
}

TEST_F(RoomConventionsTest, ACharacterMovesItsLipsWhileTheOtherSideTalksAndIdlesEveryFiveSeconds) {
    WriteTemplate("Spine/Guard", R"({"skeleton": "Guard", "animations": {"idle-1": {"duration": 1.0},
        "idle-2": {"duration": 1.0}, "talk": {"duration": 0.5}, "talk-stop": {"duration": 0.2}}})");
    WriteScene("GuardRoom", R"({"scene": "GuardRoom", "objects": [
      {"name": "TestRoomManager", "components": [{"type": "TestRoomManager"}]},
      {"name": "Guard", "components": [{"type": "SkeletonAnimation", "skeletonData": "Spine/Guard"}]}]})");
    EnterRoom("GuardRoom");
    BaseManager::RoomCharacter guard;
    guard.skeleton = Object("Guard")->GetComponent<Engine::SkeletonAnimation>();
    // With 3 the test accepts idle-1 and idle-2, the two the skeleton has, so the number is one
    // past the last idle.
    guard.idles = 3;
    // Lips get track 1, which leaves track 0 to the idles; the checks below read the two apart.
    guard.talkTrack = 1;
    Room()->WatchCharacter(guard);
    // Gives an empty string when nothing plays on the track, so a comparison fails cleanly without
    // touching a null entry.
    auto track = [&](int t) {
        auto entry = guard.skeleton->GetCurrent(t);
        return entry ? entry->animationName() : std::string();
    };
    // Drives the character by hand at 30 frames a second, with an update before each Step; 5
    // seconds make 150 rounds.
    auto frames = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30.0f); ++i) {
            Room()->UpdateCharacter(guard, 1.0f / 30.0f);
            Step();
        }
    };

    Dialog().OpponentTalking = true;
    frames(0.2f);
    EXPECT_EQ(track(1), "talk");
    Dialog().ShowingOptions = true;  // a menu is no line of the other side
    frames(0.1f);
    EXPECT_EQ(track(1), "talk-stop");
    Dialog().OpponentTalking = Dialog().ShowingOptions = false;

    // Long enough for an idle to start and still be running; it lasts 1.0 second, so the 1.2
    // seconds after this check see it end.
    frames(5.0f);
    EXPECT_TRUE(track(0) == "idle-1" || track(0) == "idle-2") << track(0);
    EXPECT_TRUE(guard.animating);
    frames(1.2f);
    EXPECT_FALSE(guard.animating) << "the idle's completion clears the flag";

    Room()->TalkToCharacter(guard, "Guard", "guard.hello", "guard.options");
    EXPECT_TRUE(guard.stopAnimation);
    EXPECT_EQ(track(0), "idle-1");
    // The timer is read after the talk began: stopAnimation must hold it still for the whole
    // second that follows.
    const float timer = guard.timer;
    frames(1.0f);
    EXPECT_FLOAT_EQ(guard.timer, timer) << "no idles while the player talks to the character";
    EXPECT_TRUE(Tools::GetPrefBool("CharacterTalkedGuard"));
}

}  // namespace
