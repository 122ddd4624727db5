/*
 * Checks the behaviour that rooms inherit from BaseManager, using the small test rooms TestRoom
 * and TestRoomNext: set-up, drag threshold, using items on objects, picking up and putting back,
 * talking, and leaving while something is still running. Tests enter a room, call the manager
 * directly, advance time with Step or RunSeconds and then read the preferences, the briefcase, the
 * shout, the sounds and the scene objects. Much of the state involved outlives a room, such as the
 * static flags in BaseManager and General, the HUD and the engine's event system. Many tests
 * therefore enter a second room, or clear that state between the cases of a table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Engine/AppState.h"
#include "Engine/EventSystem.h"
#include "Engine/Image.h"
#include "Engine/Operations.h"
#include "Engine/SettingsStorage.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysRocketry.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/Utils/SceneLoader.h"
#include "tests/Rooms/RoomFixture.h"

namespace {

using Engine::GameObject;

// Adds shorthand for looking at the test room's objects. The helpers answer for a missing object
// as well, so a lookup that fails shows up as a failed expectation and not as a crash.
class BaseManagerTest : public RoomTest::RoomFixture {
protected:
    // Whether the object at "Parent/Child" (found through its active parent) is active.
    bool Active(const std::string& path) {
        // Splits at the first slash only and leaves the rest of the path to Find on the parent.
        // Going through the parent is what allows an inactive child to be found and reported as
        // false.
        const size_t slash = path.find('/');
        if (slash == std::string::npos) return Object(path) != nullptr;
        GameObject* parent = Object(path.substr(0, slash));
        GameObject* o = parent ? parent->Find(path.substr(slash + 1)) : nullptr;
        return o && o->activeInHierarchy();
    }
    float Alpha(const std::string& name) {
        GameObject* items = Object("Items");
        GameObject* o = items ? items->Find(name) : nullptr;
        auto* r = o ? o->GetComponent<Engine::SpriteRenderer>() : nullptr;
        // -1 marks a missing item or renderer, a value that no visible or invisible sprite has.
        return r ? r->materialColor.a : -1.0f;
    }
    // Fills the briefcase with made-up ids up to its capacity.
    void FillBriefcase() {
        // Starts at the present number of items, so a briefcase that already holds some ends at
        // MAX as well. The assertion matters to the callers: with one place left, a refused
        // pick-up would prove nothing.
        for (int i = static_cast<int>(ItemsManager::GetItems().size()); i < ItemsManager::MAX; ++i)
            Hud()->AddItem("Filler" + std::to_string(i), false, false, false);
        ASSERT_EQ(static_cast<int>(ItemsManager::GetItems().size()), ItemsManager::MAX);
    }
};

// Set-up.

TEST_F(BaseManagerTest, EveryRoomsSetUpRecordsTheRoomAndCleansUpAfterTheLastOne) {
    Tools::SetPrefGlobalBool(PrefsKeys::NewGame, true);
    BaseManager::showingLost = true;
    MenuController::Instance()->loadingContainer->SetActive(true);
    Hud()->UpdateMouseText("Old label");
    EnterRoom();

    // The default passed is true, so a key that was merely absent would fail; the set-up must have
    // stored false.
    EXPECT_FALSE(Tools::GetPrefGlobalBool(PrefsKeys::NewGame, true));
    EXPECT_EQ(Tools::GetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, ""), "TestRoom");
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LastScenePlayed, ""), "TestRoom");
    EXPECT_EQ(Tools::GetPrefGlobalString(PrefsKeys::LastMissionPlayedGlobal, ""), "OilStation");
    EXPECT_FALSE(BaseManager::showingLost);
    EXPECT_FALSE(MenuController::Instance()->loadingContainer->activeSelf());
    EXPECT_EQ(Hud()->MouseText(), "");
    EXPECT_TRUE(GameController::Exists());
    EXPECT_TRUE(Active("BackButton/Back"));
    EXPECT_TRUE(Active("DoorArrow"));
    Step(2);
    EXPECT_EQ(Object("Spotlights")->Find("IronRodSpot")->GetComponent<Engine::SpriteRenderer>()->materialColor.a, 0.0f)
        << "the markers start invisible";
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

// The two flags act on different things: Lost hides Back and leaves the arrows, ProcessingPolice
// hides the arrows and leaves Back. OilStation is the exception and keeps its arrows in the second
// case as well.
TEST_F(BaseManagerTest, ALostMissionHidesBackAndAFinishBeingProcessedHidesTheArrowsButInOilStation) {
    struct Case {
        const char* mission;
        const char* flag;
        bool back, arrows;
    };
    const Case cases[] = {
        {"OilStation", PrefsKeys::Lost, false, true},
        {"Rocketry", PrefsKeys::Lost, false, true},
        {"Rocketry", PrefsKeys::ProcessingPolice, true, false},
        {"OilStation", PrefsKeys::ProcessingPolice, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mission) + " " + c.flag);
        // The mission has to be chosen before the flag is stored, because the flag is kept under
        // the current mission.
        Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, c.mission);
        Tools::SetPrefBool(c.flag, true);
        EnterRoom();
        EXPECT_EQ(Active("BackButton/Back"), c.back);
        EXPECT_EQ(Active("DoorArrow"), c.arrows);
        // The flag is lowered before the next room is entered, so that a Back button still missing
        // there would have to come from the room before.
        Tools::SetPrefBool(c.flag, false);
        EnterRoom("TestRoomNext");
        EXPECT_TRUE(Active("BackButton/Back")) << "the next room shows it again";
    }
}

// Drag threshold.

TEST_F(BaseManagerTest, TheDragThresholdScalesWithTheDensityOnceWhateverTheRoomsAndTheRepeat) {
    struct Case {
        float dpi;
        int threshold;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{320, 20}, {480, 30}, {240, 15}, {160, 10}, {100, 10}, {0, 10}, {-320, 10},
                          {inf, 10}, {-inf, 10}, {std::nanf(""), 10}, {1e30f, 10}, {1e8f, 6250000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        // A new world for each case, because the event system and its threshold outlive rooms and
        // would carry the last case's scaling into this one.
        RestartWorld();
        ResetSwitches();
        UseFakeGames();
        world().app().dpi = c.dpi;
        // A reference, so each check below reads the present value. It is taken after the restart,
        // since it would otherwise point into the old world.
        const int& threshold = world().eventSystem().pixelDragThreshold;
        ASSERT_EQ(threshold, 10);
        EnterRoom();
        EXPECT_EQ(threshold, c.threshold) << "at creation";
        // Waits for the repeated scaling to happen. If that started from the scaled value, a
        // density of 320 would turn 20 into 40 here.
        RunSeconds(1.1f);
        EXPECT_EQ(threshold, c.threshold) << "after the repeat";
        EnterRoom("TestRoomNext");
        RunSeconds(1.1f);
        EXPECT_EQ(threshold, c.threshold) << "in the next room";
    }
}

// Scaling has to remember both the unscaled base and the value it last wrote. A threshold equal to
// its own last result is scaled from the old base, any other value was set elsewhere and becomes
// the base: 15 at 320 dpi gives 30.
TEST_F(BaseManagerTest, AThresholdSetElsewhereIsTheNewBaseAndADensityChangeScalesFromTheBase) {
    world().app().dpi = 320;
    int& threshold = world().eventSystem().pixelDragThreshold;
    EnterRoom();
    EXPECT_EQ(threshold, 20);
    world().app().dpi = 160;
    EnterRoom("TestRoomNext");
    EXPECT_EQ(threshold, 10) << "from the unscaled 10, not from 20";
    threshold = 15;
    world().app().dpi = 320;
    EnterRoom();
    EXPECT_EQ(threshold, 30);
}

// A result that does not fit an int leaves the threshold as it was, at both ends of the range.
// INT_MAX at 320 dpi would double, and INT_MAX / 2 at 1e6 would grow 6250 times; both come back
// unchanged.
TEST(BaseManagerThreshold, LargeThresholdsAndDensitiesNeverOverflow) {
    EXPECT_EQ(BaseManager::ScaledThreshold(INT_MAX, 320), INT_MAX);
    EXPECT_EQ(BaseManager::ScaledThreshold(INT_MAX / 2, 1e6f), INT_MAX / 2);
    EXPECT_EQ(BaseManager::ScaledThreshold(INT_MIN, 320), INT_MIN);
    EXPECT_EQ(BaseManager::ScaledThreshold(0, 1e38f), 0);
    EXPECT_EQ(BaseManager::ScaledThreshold(10, 3.4e38f), 10);
}

// Item on object.

TEST_F(BaseManagerTest, CombineItemsDecisionTable) {
    struct Case {
        const char* name;
        const char* item;    // null: no item
        const char* target;  // null: no object
        bool success;
        bool noGrid;
        const char* combined;  // the key that reaches the room, or ""
        const char* shout;
        bool deselected;
    };
    const Case cases[] = {
        {"no item", nullptr, "Barrel", false, false, "", "", false},
        {"no object", "IronRod", nullptr, false, false, "", "", false},
        {"no grid yet", "IronRod", "Barrel", false, true, "", "", false},
        {"its own twin", "IronRod", "IronRod", false, false, "", "", false},
        {"its own twin, won", "IronRod", "IronRod", true, false, "", "", false},
        {"allowed", "IronRod", "Barrel", false, false, "IronRod_Barrel", "", true},
        {"allowed in the other order", "Barrel", "IronRod", false, false, "Barrel_IronRod", "", true},
        {"refused", "IronRod", "Lamp", false, false, "", "does.not.work", true},
        {"refused, won", "IronRod", "Lamp", true, false, "IronRod_Lamp", "does.not.work", true},
    };
    EnterRoom();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is static and the shout lasts beyond a case, so both are cleared first;
        // otherwise a row that expects nothing would see the result of the row before.
        TestRoomManager::combined.clear();
        Dialog().EndShout();
        Tools::SetPrefBool(PrefsKeys::Success, c.success);
        GridItem* slot = c.item ? Select(c.item) : nullptr;
        Hud()->UpdateMouseText("label");
        // Remembers the selection just before the call, so that the rows which must not deselect
        // can be compared with it, including the row that has none.
        GridItem* before = Grid()->selectedItem.Get();
        if (c.noGrid) Room()->gridManager = nullptr;
        Room()->CombineItems(slot, c.target ? ObjectNamed(c.target) : nullptr);

        const std::vector<std::string> want = *c.combined ? std::vector<std::string>{c.combined} : std::vector<std::string>{};
        EXPECT_EQ(TestRoomManager::combined, want);
        EXPECT_EQ(ShoutText(), c.shout);
        EXPECT_EQ(Grid()->selectedItem.Get(), c.deselected ? nullptr : before);
        EXPECT_EQ(Hud()->MouseText(), c.deselected ? "" : "label");
        // Restores the grid after the row that ran without it, and drops a selection that a row
        // was meant to keep, so the next row starts with nothing selected.
        Room()->gridManager = Grid();
        Grid()->selectedItem = nullptr;
    }
    EXPECT_TRUE(Active("Barrel/Open")) << "the allowed pair did what the room does with it";
}

// The counter goes up whichever of the two names is the cone. The remark comes when it reaches 5
// and the achievement when it reaches 11.
TEST_F(BaseManagerTest, RefusedUsesOfTheConeAreCountedInRocketryOnly) {
    Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, "Rocketry");
    EnterRoom();
    Tools::SetPrefInt(PrefsKeysRocketry::CantConeUsed, 3);
    Room()->CheckConeAchievement("Lamp", "Cone");
    EXPECT_EQ(Tools::GetPrefInt(PrefsKeysRocketry::CantConeUsed, 0), 4);
    EXPECT_EQ(ShoutText(), "");
    Room()->CheckConeAchievement("Cone", "Lamp");
    EXPECT_EQ(Tools::GetPrefInt(PrefsKeysRocketry::CantConeUsed, 0), 5);
    EXPECT_EQ(ShoutText(), "cone.use.5.times");

    // Through a refused use the counter's remark is not replaced by the failure shout.
    Tools::SetPrefInt(PrefsKeysRocketry::CantConeUsed, 4);
    Dialog().EndShout();
    // From 4 to 5 through the ordinary refused path. That path would shout does.not.work, and this
    // shows that the counter's remark wins.
    Room()->CombineItems(Select("Cone"), ObjectNamed("Lamp"));
    EXPECT_EQ(Tools::GetPrefInt(PrefsKeysRocketry::CantConeUsed, 0), 5);
    EXPECT_EQ(ShoutText(), "cone.use.5.times");

    // The eleventh and later uses ask for the achievement; the ones before do not.
    const std::string unlock = "UnlockAchievement " + Achievements::CONE_MASTER.Id;
    // Two uses cross the limit: the first makes 10 and asks for nothing, the second makes 11 and
    // asks once. A third makes 12 and must not ask again.
    Tools::SetPrefInt(PrefsKeysRocketry::CantConeUsed, 9);
    Room()->CombineItems(Select("Cone"), ObjectNamed("Lamp"));
    EXPECT_EQ(std::count(games->calls.begin(), games->calls.end(), unlock), 0);
    Room()->CombineItems(Select("Cone"), ObjectNamed("Lamp"));
    EXPECT_EQ(Tools::GetPrefInt(PrefsKeysRocketry::CantConeUsed, 0), 11);
    EXPECT_EQ(std::count(games->calls.begin(), games->calls.end(), unlock), 1);
    Room()->CombineItems(Select("Cone"), ObjectNamed("Lamp"));
    EXPECT_EQ(std::count(games->calls.begin(), games->calls.end(), unlock), 1) << "saved once";

    // An allowed use is no refused one, and the counter cannot wrap round.
    Tools::SetPrefInt(PrefsKeysRocketry::CantConeUsed, INT_MAX);
    Room()->CheckConeAchievement("Cone", "Lamp");
    EXPECT_EQ(Tools::GetPrefInt(PrefsKeysRocketry::CantConeUsed, 0), INT_MAX);

    Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, "OilStation");
    Room()->CombineItems(Select("Cone"), ObjectNamed("Lamp"));
    // Preferences belong to the current mission, so after the switch the key is looked up under
    // OilStation. An empty optional means that nothing was written there, which a default of 0
    // could not tell apart from a stored 0.
    EXPECT_FALSE(Tools::GetPrefString(PrefsKeysRocketry::CantConeUsed).has_value()) << "nothing counted elsewhere";
}

// Pick-up and put-back.

TEST_F(BaseManagerTest, PickingUpStoresTheItemDropsItsReturnCreditAndSwitchesItsMarkerOff) {
    EnterRoom();
    for (bool disableSpot : {true, false}) {
        SCOPED_TRACE(disableSpot);
        const std::string item = disableSpot ? "IronRod" : "ConcreteBlock";
        Tools::AddReturnProgressPref(item);
        EXPECT_TRUE(Room()->PickUpItem(item, disableSpot));
        EXPECT_TRUE(ItemsManager::ContainsItem(item));
        EXPECT_EQ(Tools::GetProgressExtraPref("returned_item_" + item), 0.0f);
        EXPECT_EQ(Active("Spotlights/" + item + "Spot"), !disableSpot);
    }
}

TEST_F(BaseManagerTest, AFullBriefcaseRefusesThePickUpAndChangesNothingButTheShout) {
    EnterRoom();
    FillBriefcase();
    // Gives the item a credit beforehand, so that the check for 0.5 below proves the refusal came
    // before the credit was dropped.
    Tools::AddReturnProgressPref("IronRod");
    ObjectNamed("IronRod")->callback.Invoke();  // the room's own pick-up operation
    RunSeconds(1);
    EXPECT_EQ(ShoutText(), "briefcase.full");
    EXPECT_FALSE(ItemsManager::ContainsItem("IronRod"));
    EXPECT_EQ(Tools::GetProgressExtraPref("returned_item_IronRod"), 0.5f);
    EXPECT_TRUE(Active("Spotlights/IronRodSpot"));
    EXPECT_TRUE(Active("Items/IronRod")) << "the item stays where it lies";
    // The pick-up without progress has to refuse in the same way and leave the marker on, although
    // it was asked to switch it off.
    EXPECT_FALSE(Room()->PickUpItemNoPref("ConcreteBlock", true));
    EXPECT_TRUE(Active("Spotlights/ConcreteBlockSpot"));
}

// What one action stores is one commit of the save, so a crash leaves all of it or none.
TEST_F(BaseManagerTest, AFlagWithItsStepAPickUpALossAndTheWinAreEachOneCommit) {
    EnterRoom();
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<bool()> stored;
    };
    // The order matters for the last two: the loss stored by the third case is what the win has to
    // clear, so the check for a lowered Lost in the win is a real one.
    const std::vector<Case> cases = {
        {"flag and its step", [] { BaseManager::SetProgressFlag("LadderInFlat", 1.0f); },
         [] { return Tools::GetPrefBool("LadderInFlat") && Tools::ContainsProgressPref("LadderInFlat"); }},
        {"pick-up", [this] { Room()->PickUpItem("IronRod", true); },
         [] { return ItemsManager::ContainsItem("IronRod") && Tools::ContainsProgressPref("picked_item_IronRod"); }},
        {"loss and its key", [] { BaseManager::MarkLost(3); },
         [] { return Tools::GetPrefBool(PrefsKeys::Lost) && Tools::GetPrefString(PrefsKeys::LostKey, "") == "mission.lost.3"; }},
        {"win", [] { BaseManager::Win(); },
         [] { return Tools::GetPrefBool(PrefsKeys::Success) && !Tools::GetPrefBool(PrefsKeys::Lost); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int commits = 0;
        // The hook is set just before the action and taken away right after, so only the action's
        // own commits are counted. It holds a reference to a local variable of this loop pass and
        // must not stay installed beyond it.
        Engine::SettingsStorage::SetCommitHook([&commits](uint64_t) { ++commits; });
        c.act();
        Engine::SettingsStorage::SetCommitHook(nullptr);
        EXPECT_TRUE(c.stored());
        // The check of the stored values alone would pass with two commits as well; the count
        // shows that there is no moment in which only the first half is saved.
        EXPECT_EQ(commits, 1);
    }
}

// Covers the three ways to put an item back. The default sound is one of three cloth sounds and
// that of a body one of three falls, so the sound is looked up in a set. A body earns no progress
// even when progress is asked for.
TEST_F(BaseManagerTest, PutBackFadesTheItemInWithItsSoundMarkerAndProgress) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing; they hide which
        // overload or method is called, and the loop can treat the rows alike.
        void (*putBack)(BaseManager&, const std::string&, bool);
        bool withProgress;
        std::vector<std::string> sounds;  // one of these
        bool progress;
    };
    const std::vector<std::string> cloth{"Textile1", "Textile2", "Textile3"};
    const std::vector<std::string> body{"BodyFall1", "BodyFall2", "BodyFall3"};
    const Case cases[] = {
        {"cloth", [](BaseManager& r, const std::string& i, bool p) { r.ReturnItem(i, p); }, true, cloth, true},
        {"cloth, no progress", [](BaseManager& r, const std::string& i, bool p) { r.ReturnItem(i, p); }, false, cloth,
         false},
        {"given sound",
         [](BaseManager& r, const std::string& i, bool p) { r.ReturnItem(i, SoundFx::DoorLock1, p); }, true,
         {"DoorLock1"}, true},
        {"body", [](BaseManager& r, const std::string& i, bool p) { r.ReturnBodyItem(i, p); }, true, body, false},
        {"body, no progress", [](BaseManager& r, const std::string& i, bool p) { r.ReturnBodyItem(i, p); }, false, body,
         false},
    };
    EnterRoom();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room()->PickUp("IronRod");
        // The pick-up needs time to take the object off the scene. The two assertions make sure
        // that item and marker are really gone, so that the put-back has something to bring back.
        RunSeconds(1);
        ASSERT_FALSE(Active("Items/IronRod"));
        ASSERT_FALSE(Active("Spotlights/IronRodSpot"));
        // Empties the list of sounds played so far; the pick-up's own sound would otherwise be
        // counted with that of the put-back.
        Cues();

        c.putBack(*Room(), "IronRod", c.withProgress);
        // The item leaves the briefcase and the object and marker are active at once, while the
        // flag stays raised for the length of the fade.
        EXPECT_TRUE(General::ReturningItem);
        EXPECT_FALSE(ItemsManager::ContainsItem("IronRod"));
        EXPECT_TRUE(Active("Items/IronRod"));
        EXPECT_TRUE(Active("Spotlights/IronRodSpot"));
        EXPECT_EQ(Tools::GetProgressExtraPref("returned_item_IronRod"), c.progress ? 0.5f : 0.0f);
        const auto cues = Cues();
        ASSERT_EQ(cues.size(), 1u);
        EXPECT_NE(std::find(c.sounds.begin(), c.sounds.end(), cues[0]), c.sounds.end()) << cues[0];

        // Fourteen steps end just short of the fade and two more pass its end, so the flag is seen
        // on both sides of the moment when it should fall.
        Step(14);
        EXPECT_TRUE(General::ReturningItem) << "until the fade ends";
        EXPECT_LT(Alpha("IronRod"), 1.0f);
        Step(2);
        EXPECT_FALSE(General::ReturningItem);
        EXPECT_EQ(Alpha("IronRod"), 1.0f);
        // Takes the credit away again, so that the rows expecting 0 do not depend on the row
        // before.
        Tools::RemoveReturnProgressPref("IronRod");
    }
}

// With no object there is no fade, and so nothing that would lower the flag later. Once raised it
// would stay up and block the next pick-up, which is why one follows here.
TEST_F(BaseManagerTest, APutBackOfAnItemTheRoomLacksNeverRaisesTheFlag) {
    EnterRoom();
    Room()->ReturnItem("Ghost", true);
    EXPECT_FALSE(General::ReturningItem);
    EXPECT_TRUE(Room()->PickUpItemNoPref("IronRod", true));
    EXPECT_TRUE(ItemsManager::ContainsItem("IronRod"));
}

// While an item fades back in, another pick-up returns false and changes nothing. It is not
// queued: once the fade is over the call has to be made again, and then it works.
TEST_F(BaseManagerTest, PickingUpWithoutProgressWaitsForAPutBackToEnd) {
    EnterRoom();
    Room()->PickUp("IronRod");
    RunSeconds(1);
    Room()->ReturnItem("IronRod", false);
    EXPECT_FALSE(Room()->PickUpItemNoPref("ConcreteBlock", true));
    EXPECT_FALSE(ItemsManager::ContainsItem("ConcreteBlock"));
    EXPECT_TRUE(Active("Spotlights/ConcreteBlockSpot"));
    RunSeconds(1);
    EXPECT_TRUE(Room()->PickUpItemNoPref("ConcreteBlock", true));
    EXPECT_TRUE(ItemsManager::ContainsItem("ConcreteBlock"));
    EXPECT_FALSE(Active("Spotlights/ConcreteBlockSpot"));
}

// Conversations, focus, scene changes.

TEST_F(BaseManagerTest, ACharacterTalksOnceThenOffersItsOptionsAlsoAfterTheRoomIsLeft) {
    EnterRoom();
    Room()->TalkToGuard();
    EXPECT_TRUE(Dialog().ShowingDialogOnly);
    EXPECT_FALSE(Dialog().ShowingOptions);
    ASSERT_TRUE(Dialog().currentDialog);
    EXPECT_EQ(Dialog().currentDialog->key, "guard.hello");
    EXPECT_TRUE(Tools::GetPrefBool(std::string(PrefsKeys::CharacterTalked) + "Guard"));
    RunSeconds(0.3f);
    Dialog().ClickEmpty();
    EXPECT_FALSE(Dialog().ShowingDialog);

    Room()->TalkToGuard();
    EXPECT_TRUE(Dialog().ShowingOptions);
    EXPECT_FALSE(Dialog().ShowingDialogOnly);
    ASSERT_TRUE(Dialog().currentOptionDialog);
    EXPECT_EQ(Dialog().currentOptionDialog->key, "guard.options");
    Dialog().ClickEmpty();

    EnterRoom("TestRoomNext");
    EnterRoom();
    Room()->TalkToGuard();
    EXPECT_TRUE(Dialog().ShowingOptions);
    ASSERT_TRUE(Dialog().currentOptionDialog);
    EXPECT_EQ(Dialog().currentOptionDialog->key, "guard.options");
}

// Gaining focus must not save, only losing it. The list of calls is emptied first, because
// entering the room may already have used the service.
TEST_F(BaseManagerTest, LosingFocusCopiesTheStoreToTheCloud) {
    EnterRoom();
    games->calls.clear();
    world().SendApplicationFocus(true);
    EXPECT_TRUE(games->calls.empty());
    world().SendApplicationFocus(false);
    EXPECT_NE(std::find(games->calls.begin(), games->calls.end(), "SaveCloud"), games->calls.end());
}

TEST_F(BaseManagerTest, LoadSceneAndShoutAreTheToolsAndControllerOnes) {
    EnterRoom();
    Room()->Shout("hello.there");
    EXPECT_EQ(ShoutText(), "hello.there");
    Cues();
    Room()->LoadScene("TestRoomNext", SoundFx::Footsteps);
    EXPECT_EQ(Cues(), std::vector<std::string>{"Footsteps"});
    // The sound plays at once but the scene changes after a delay: still the old one after 11
    // steps, the new one after 14.
    Step(11);
    EXPECT_EQ(SceneLoader::GetActiveScene(), "TestRoom");
    Step(3);
    EXPECT_EQ(SceneLoader::GetActiveScene(), "TestRoomNext");
}

// Leaving a room while what it handed out is under way.

TEST_F(BaseManagerTest, NothingTheRoomHandedOutRunsAfterTheRoomIsGone) {
    struct Case {
        const char* operation;
        bool hudTweenCompletes;  // the HUD's tween outlives the room and ends, without the room's callback
    };
    const Case cases[] = {{"FadeHudWithRoomAction", false}, {"TweenHudSurvivingRooms", true}, {"InvokeLater", false},
                          {"RoutineLater", false},          {"HudRoutineLater", false}};
    for (const Case& c : cases) {
        for (bool leave : {false, true}) {
            SCOPED_TRACE(std::string(c.operation) + (leave ? ", left" : ", stayed"));
            EnterRoom();
            Engine::Image* blur = Hud()->blur.Get();
            blur->color.a = 0.6f;
            // The counter is static, as it is read after the room that would have raised it has
            // been replaced.
            TestRoomManager::lateCalls = 0;
            // Started by name, so the table can list the operations as plain strings.
            Engine::Operations::Call(*Room(), c.operation);
            if (leave) Room()->Leave();
            RunSeconds(2);
            EXPECT_EQ(SceneLoader::GetActiveScene(), leave ? "TestRoomNext" : "TestRoom");
            EXPECT_EQ(TestRoomManager::lateCalls, leave ? 0 : 1);
            if (leave && c.hudTweenCompletes) {
                // The tween belongs to the HUD and reaches its end value of 0.25 even without the
                // room; only the room's callback is dropped.
                EXPECT_FLOAT_EQ(blur->color.a, 0.25f);
            }
            if (leave && std::string(c.operation) == "FadeHudWithRoomAction") {
                // Here the tween goes with the room: the fade stops on its way from 0.6, so the
                // alpha does not reach 0.
                EXPECT_GT(blur->color.a, 0.0f) << "killed with the room";
            }
        }
    }
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

// The end of the fade normally lowers ReturningItem, but the fade dies with the room. The flag is
// static, so unless leaving lowers it too, the next room would refuse its pick-ups; picking up the
// Lid there shows that it does not.
TEST_F(BaseManagerTest, APutBackCutByLeavingTheRoomLowersTheFlag) {
    EnterRoom();
    Room()->PickUp("IronRod");
    RunSeconds(1);
    Room()->ReturnItem("IronRod", true);
    ASSERT_TRUE(General::ReturningItem);
    Room()->Leave();
    Step(13);  // the room goes at 0.4 s, in the middle of the 0.5 s fade
    ASSERT_EQ(SceneLoader::GetActiveScene(), "TestRoomNext");
    EXPECT_FALSE(General::ReturningItem);
    EXPECT_TRUE(Room()->PickUpItemNoPref("Lid", true));
    EXPECT_TRUE(ItemsManager::ContainsItem("Lid"));
}

}  // namespace
