/*
 * Plays the Diner's rooms on their real scenes: a test writes saved flags and items, enters a room
 * through the fixture, calls the manager's tap and combine handlers directly, then reads back
 * flags, animation tracks or positions. What is saved before a room is entered is the state it
 * starts from. Time passes only through the fixture, so handlers called one after another fall
 * within the same frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/TrackEntry.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Dialog/Script.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Diner.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysDiner.h"
#include "Scripts/Managers/Diner/DinerInteriorManager.h"
#include "Scripts/Managers/Diner/DinerParkingManager.h"
#include "Scripts/Managers/Diner/DinerRouteManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Rooms/RoomFixture.h"
#include "tests/Scripts/Managers/RoomChecks.h"

namespace {

using Keys = PrefsKeysDiner;

// The Diner's three rooms with their own scenes, skeletons and dialog script.
class DinerRoomsTest : public RoomTest::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        for (const char* asset :
             {"Scenes/DinerParking", "Scenes/DinerInterior", "Scenes/DinerRoute", "Spine/Diner/Lights",
              "Spine/Diner/Waitress", "Spine/Diner/WaitressCleaning", "Spine/Diner/Trucker", "Spine/Diner/Worker",
              "Spine/Diner/SteamRoller", "Sprites/Items/DinerItems", "en/diner_dialogs"})
            CopyRepoAsset(asset);
        // The assets are in place and the mission is chosen before the reload, so the dialogs the
        // tests use are the Diner's.
        Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, Missions::Diner);
        LocalizationManager::Reload(Missions::Diner);
    }
    static bool Flag(const char* key) { return Tools::GetPrefBool(key); }
    static void Set(const char* key) { Tools::SetPrefBool(key, true); }
};

TEST_F(DinerRoomsTest, TheWaitressMenuLeavesOutThreeChoicesByTheMissionsState) {
    // A null held item means an empty inventory. The awake state is passed to the function apart
    // from the saved flag, so a case has to give both. The order of the removed keys matters,
    // because the vectors are compared element by element.
    struct Case {
        const char* what;
        std::vector<const char*> flags;
        const char* held;
        bool truckerAwake;
        std::vector<std::string> removed;
    };
    const std::vector<std::string> beforeBeer{"waitress.pavement.work", "waitress.buy.pizza", "waitress.options.4"};
    // This list and the next differ only in their last key: one drops buying the pizza, the other
    // drops options.4, so exactly one of the two stays on the menu. Before the beer both are gone.
    const std::vector<std::string> noPizzaChoice{"waitress.options.1", "waitress.options.2", "waitress.buy.pizza"};
    const std::vector<std::string> pizzaChoice{"waitress.options.1", "waitress.options.2", "waitress.options.4"};
    // A held beer, a spilt one or a running jukebox is each enough to leave the first state. The
    // pizza is offered only while the trucker is awake and it is neither held nor given.
    const std::vector<Case> cases{
        {"a fresh save", {}, nullptr, false, beforeBeer},
        {"a beer bought", {}, Diner::Beer, false, noPizzaChoice},
        {"the beer spilt", {Keys::BeerInFloor}, nullptr, false, noPizzaChoice},
        {"the jukebox on", {Keys::JukeBoxOn}, nullptr, false, noPizzaChoice},
        {"the trucker awake", {Keys::TruckerWokenUp}, nullptr, true, pizzaChoice},
        {"the pizza held", {Keys::TruckerWokenUp}, Diner::Pizza, true, noPizzaChoice},
        {"the pizza given", {Keys::TruckerWokenUp, Keys::PizzaUsed}, nullptr, true, noPizzaChoice},
    };
    for (const Case& c : cases) {
        // Without this, flags of earlier cases would carry over, and a row such as the trucker
        // being awake would no longer test its own state alone.
        Tools::DeleteAllPrefs();
        for (const char* flag : c.flags) Set(flag);
        if (c.held) ItemsManager::SaveItem(c.held);
        EXPECT_EQ(DinerInteriorManager::WaitressOptionsRemoved(c.truckerAwake), c.removed) << c.what;
    }
}

TEST_F(DinerRoomsTest, TheBackDoorAndTheLidIgnoreTapsWhileTheyFade) {
    Set(Keys::TruckBackDoorUnlocked);
    EnterRoom("DinerParking");
    auto* parking = Manager<DinerParkingManager>();
    ASSERT_NE(parking, nullptr);
    // No frame runs between the two taps. If the second one counted, it would close the door again
    // and the open flag would read false below.
    parking->ClickBackDoor();
    parking->ClickBackDoor();
    parking->ClickTrashcan();
    parking->ClickTrashcan();
    EXPECT_TRUE(Flag(Keys::TruckBackDoorOpen));
    EXPECT_TRUE(Flag(Keys::TrashcanOpen));
    // Gives both fades time to end. The single taps that follow must then close the door and the
    // lid, which shows that the block is lifted and not permanent.
    RunSeconds(1.0f);
    parking->ClickBackDoor();
    parking->ClickTrashcan();
    EXPECT_FALSE(Flag(Keys::TruckBackDoorOpen));
    EXPECT_FALSE(Flag(Keys::TrashcanOpen));
}

TEST_F(DinerRoomsTest, TheLightSignsCycleThroughTheirIdlesWithoutPause) {
    EnterRoom("DinerParking");
    auto* parking = Manager<DinerParkingManager>();
    ASSERT_NE(parking, nullptr);
    for (int second = 0; second < 20; ++second) {
        for (auto* sign : {parking->lights1.Get(), parking->lights2.Get()}) {
            ASSERT_NE(sign, nullptr);
            auto entry = sign->GetCurrent(0);
            // An empty track at any of the twenty samples, taken a second apart, would be a gap
            // between two idles.
            ASSERT_TRUE(entry) << "no idle at " << second << " s";
            EXPECT_TRUE(entry->animationName() == "idle-1" || entry->animationName() == "idle-2");
            // A looping entry would keep the track filled without ever moving on, so each idle has
            // to play once and be followed by another.
            EXPECT_FALSE(entry->loop);
        }
        RunSeconds(1.0f);
    }
}

TEST_F(DinerRoomsTest, TheSteamrollerAlternatesBetweenItsStopsStartingWithTheLeftOne) {
    EnterRoom("DinerRoute");
    auto* road = Manager<DinerRouteManager>();
    ASSERT_NE(road, nullptr);
    Engine::GameObject* roller = road->steamRoller->gameObject();
    // Reads the position afresh on each call and ignores z. The tolerance absorbs rounding at the
    // end of a move.
    auto at = [roller](const Engine::Vector3& stop) {
        const Engine::Vector3 p = roller->transform().position();
        return std::fabs(p.x - stop.x) < 0.01f && std::fabs(p.y - stop.y) < 0.01f;
    };
    ASSERT_TRUE(at(road->rightPos));
    std::vector<std::string> stops;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Step();
        const std::string now = at(road->leftPos) ? "left" : at(road->rightPos) ? "right" : "";
        // The name is empty while the roller is between stops, and a stop is noted only when it
        // differs from the last one. Frames reading right, right, empty, left, left thus give
        // right, left. The starting stop counts as well, so three moves make four entries.
        if (!now.empty() && (stops.empty() || stops.back() != now)) stops.push_back(now);
    }
    // 60 s hold at least three moves (each starts 6 to 12 s after the one before).
    ASSERT_GE(stops.size(), 4u);
    for (size_t i = 0; i < stops.size(); ++i) EXPECT_EQ(stops[i], i % 2 == 0 ? "right" : "left") << i;
}

TEST_F(DinerRoomsTest, OnceTheCrewHasLeftTheSteamrollerStandsParked) {
    Set(Keys::PizzaUsed);
    EnterRoom("DinerRoute");
    auto* road = Manager<DinerRouteManager>();
    ASSERT_NE(road, nullptr);
    // The test saved only the used pizza; entering the road is what sets this flag.
    EXPECT_TRUE(Flag(Keys::WorkersLeft));
    EXPECT_FALSE(road->steamRoller->gameObject()->activeSelf());
    EXPECT_FALSE(road->worker->gameObject()->activeSelf());
    EXPECT_NE(Object("SceneElements/SteamRollerEmpty"), nullptr);
    const Engine::Vector3 before = road->steamRoller->gameObject()->transform().position();
    // Longer than the 12 s a move can take to start, so one still scheduled would show up as a
    // changed position. An inactive object's transform can still be read.
    RunSeconds(30.0f);
    const Engine::Vector3 after = road->steamRoller->gameObject()->transform().position();
    EXPECT_EQ(before.x, after.x);
    EXPECT_EQ(before.y, after.y);
}

TEST_F(DinerRoomsTest, LeavingTheDinerDuringTheSpillCutSceneGivesTapsBack) {
    Set(Keys::WaitressCleaning);
    EnterRoom("DinerInterior");
    auto* interior = Manager<DinerInteriorManager>();
    ASSERT_NE(interior, nullptr);
    Select(Diner::Beer);
    // Using the beer on the floor starts the cut scene, which turns taps off. That switch is
    // shared by the rooms, so if leaving midway did not reset it, the parking lot would ignore the
    // player.
    interior->CombineItems(Grid()->selectedItem.Get(), ObjectNamed(Diner::Floor));
    EXPECT_TRUE(General::ActionsInactive);
    EnterRoom("DinerParking");
    EXPECT_FALSE(General::ActionsInactive);
}

TEST_F(DinerRoomsTest, TheKeysHandedToTheTruckerWithALossPendingEndTheMissionWithThatLoss) {
    Set(Keys::TruckerWokenUp);
    EnterRoom("DinerInterior");
    auto* interior = Manager<DinerInteriorManager>();
    ASSERT_NE(interior, nullptr);
    // Saved after the room is entered, so the loss becomes pending while the player is already
    // inside.
    Tools::SetPrefString(PrefsKeys::LostKey, "mission.lost.1");
    Set(PrefsKeys::Lost);
    Select(Diner::Keys);
    interior->CombineItems(Grid()->selectedItem.Get(), ObjectNamed(Diner::Trucker));
    // Handing over the keys must keep the reason already saved, go straight to the police ending
    // and open no dialog over it.
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.1");
    EXPECT_TRUE(Flag(PrefsKeys::ProcessingPolice));
    EXPECT_FALSE(Dialog().ShowingDialogOnly);
}

TEST_F(DinerRoomsTest, InTheDinerOnlyTheCharacterSpokenToMovesItsLips) {
    Set(Keys::TruckerWokenUp);
    EnterRoom("DinerInterior");
    auto* interior = Manager<DinerInteriorManager>();
    ASSERT_NE(interior, nullptr);
    interior->ClickTrucker();
    bool truckerTalked = false;
    // Waits up to 300 frames, ten seconds, and stops at the first one where the trucker talks. The
    // waitress is then checked in that same frame, when a shared talking state would show on her
    // too.
    for (int frame = 0; frame < 10 * 30 && !truckerTalked; ++frame) {
        Step();
        // Talking plays on track 1, which can be empty, so the entry is tested before its name is
        // read.
        auto trucker = interior->trucker->GetCurrent(1);
        truckerTalked = Dialog().isOpponentTalking() && trucker && trucker->animationName() == "talk";
    }
    EXPECT_TRUE(truckerTalked);
    auto waitress = interior->waitress->GetCurrent(1);
    EXPECT_FALSE(waitress && waitress->animationName() == "talk");
}

TEST_F(DinerRoomsTest, ASaveWonBeforeTheCoverNeededTheHoleStaysWonWithTheBodyStillCarried) {
    // A finished save with the lid open but the body still in the inventory.
    for (const char* key : {PrefsKeys::Success, Keys::HoleCovered, Keys::TrashcanOpen}) Set(key);
    ItemsManager::SaveItem(Common::DeadBody);
    EnterRoom("DinerParking");
    auto* parking = Manager<DinerParkingManager>();
    ASSERT_NE(parking, nullptr);
    Select(Common::DeadBody);
    parking->CombineItems(Grid()->selectedItem.Get(), ObjectNamed(Diner::Trashcan));
    // The bin refuses the body: the item stays and the flag is not set. Walking to the diner with
    // it must then bring no loss, because the mission is already won.
    EXPECT_TRUE(ItemsManager::ContainsItem(Common::DeadBody));
    EXPECT_FALSE(Flag(Keys::DeadBodyInTrashcan));
    parking->ToDiner();
    EXPECT_FALSE(Flag(PrefsKeys::Lost));
    // The form without a default returns an optional, so this tells a key that was never written
    // from one holding text.
    EXPECT_FALSE(Tools::GetPrefString(PrefsKeys::LostKey).has_value());
    EXPECT_FALSE(Flag(PrefsKeys::ProcessingPolice));
    EXPECT_TRUE(Flag(PrefsKeys::Success));
}

TEST_F(DinerRoomsTest, EveryTriggerAndChoiceOfTheScriptReachesSomething) {
    // The lower bound keeps the check from passing on a script that yields hardly any triggers.
    EXPECT_GT(RoomTest::CheckScriptTriggers(), 10);
    const Script* script = LocalizationManager::instance()->script();
    ASSERT_NE(script, nullptr);
    for (const auto& menu : script->optionDialogs) {
        // Stops here when the key is absent, since the next line dereferences it.
        ASSERT_TRUE(menu->byeKey) << *menu->key;
        EXPECT_NE(LocalizationManager::instance()->GetDialog(*menu->byeKey), nullptr) << *menu->key;
        for (const auto& choice : menu->optionLines)
            EXPECT_NE(LocalizationManager::instance()->GetDialog(choice->dialogKey.value_or("")), nullptr) << *menu->key;
    }
}

TEST_F(DinerRoomsTest, EverythingTheRoomsLetThePlayerTapHasANameToShow) {
    // SetUp does not copy this asset, so it is added and the texts are reloaded before any name is
    // looked up.
    CopyRepoAsset("en/generic_values");
    LocalizationManager::ReloadLocalizedText();
    for (const char* scene : {"DinerParking", "DinerInterior", "DinerRoute"}) {
        EnterRoom(scene);
        const int tappable = RoomTest::CheckTappableNames(scene);
        // Guards against a scene where almost nothing was found to check.
        EXPECT_GT(tappable, 5) << scene;
    }
}

}  // namespace
