/*
 * Enters the Cemetery's rooms through the engine and checks what their managers leave behind:
 * stored prefs, static modal flags, sound cues and the objects on show. The fixture prepares the
 * room assets and the mission's texts. A test then stores the prefs a room reads on entry, enters
 * it, and calls the manager's own methods as taps would. Several tests share one room across many
 * steps, so the order of their blocks matters: each block starts from the state the last one left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Cemetery.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCemetery.h"
#include "Scripts/Dialog/Script.h"
#include "Scripts/Model/VeldrinsUser.h"
#include "Scripts/Managers/Cementery/CementeryEnergyThermalsManager.h"
#include "Scripts/Managers/Cementery/CementeryMapManager.h"
#include "Scripts/Managers/Cementery/CementeryReceptionManager.h"
#include "Scripts/Managers/Cementery/CementeryZoneAManager.h"
#include "Scripts/Managers/Cementery/CementeryZoneBManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Rooms/RoomFixture.h"
#include "tests/Scripts/Managers/RoomChecks.h"

namespace {

using P = PrefsKeysCemetery;

// Each name serves twice: as the asset folder under Scenes/ and as the scene name given to
// EnterRoom, so a new entry has to fit both.
const std::vector<std::string> kRooms{"CemeteryReception",   "CemeteryMausoleum",      "CemeteryDepositExterior",
                                      "CemeteryDepositInterior", "CemeteryEnergyThermals", "CemeteryZoneA",
                                      "CemeteryZoneB",       "CemeteryZoneC"};

// The Cemetery's eight rooms with their own scenes, skeletons, map and dialog script.
class CementeryRoomsTest : public RoomTest::RoomFixture {
protected:
    // The base fixture goes first, and the mission is stored before its texts are reloaded, so a
    // test body can enter a room at once.
    void SetUp() override {
        RoomFixture::SetUp();
        for (const std::string& room : kRooms) CopyRepoAsset("Scenes/" + room);
        for (const char* asset : {"Prefabs/Cemetery/MapModal", "Spine/Cemetery/Gardner", "Spine/Cemetery/Mourner",
                                  "Spine/Cemetery/Priest", "Sprites/Items/CemeteryItems", "en/cemetery_dialogs"})
            CopyRepoAsset(asset);
        Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, Missions::Cemetery);
        LocalizationManager::Reload(Missions::Cemetery);
    }
    // A missing sounds manager reads as silence. An EXPECT_FALSE on this alone proves little,
    // which is why the sprinkler test first asserts that the loop does play.
    static bool LoopPlays() {
        SoundsManager* sounds = SoundsManager::Instance();
        return sounds && sounds->IsPlaying(MusicFx::SprinklerLoop);
    }
    // The sprinkler test expects 1, then 0, then 1 from this, so it counts the recent cues and is
    // no running total.
    int LoopCues() {
        const std::vector<std::string> cues = Cues();
        return static_cast<int>(std::count_if(cues.begin(), cues.end(), [](const std::string& c) {
            return c.find("SprinklerLoop") != std::string::npos;
        }));
    }
    // A second zone manager in the same scene: a zone entered while the last one is still there.
    Engine::GameObject* SecondZone() {
        Engine::GameObject* second = Engine::GameObject::Create("SecondZone");
        second->AddComponent<CementeryZoneAManager>();
        // Two steps let the added manager start, so callers can check the loop right after the
        // call.
        Step(2);
        return second;
    }
};

TEST_F(CementeryRoomsTest, TheSprinklerLoopPlaysInAWateredZoneWhicheverRoomGoesFirst) {
    // WaterZoneA is not stored here and the zone is watered all the same: a missing key counts as
    // watered.
    EnterRoom("CemeteryZoneA");
    ASSERT_TRUE(LoopPlays());
    EXPECT_EQ(LoopCues(), 1);
    // Taken before the second manager exists; after that, a search by type could return either of
    // the two.
    Engine::GameObject* first = Engine::GameObject::FindObjectOfType<CementeryZoneAManager>()->gameObject();

    // the new zone starts before the old one goes: one loop, still playing
    Engine::GameObject* second = SecondZone();
    EXPECT_EQ(LoopCues(), 0);
    Engine::Destroy(first);
    // The old zone's end must not silence a loop that the second zone still needs.
    Step(2);
    EXPECT_TRUE(LoopPlays());

    // the old one goes before the new one starts: the loop stops and starts again
    Engine::Destroy(second);
    Step(2);
    EXPECT_FALSE(LoopPlays());
    SecondZone();
    EXPECT_TRUE(LoopPlays());
    EXPECT_EQ(LoopCues(), 1);

    // a dry zone next: the loop goes with the watered one
    Tools::SetPrefBool(P::WaterZoneA, false);
    // The pref is stored before the entry, so the new zone comes up dry and has no reason to keep
    // the loop.
    EnterRoom("CemeteryZoneA");
    Step(2);
    EXPECT_FALSE(LoopPlays());
}

// Both flags are static and outlive the map object, so each way of removing the map has to lower
// them itself. One left up would tell the rest of the game that a modal is still open.
TEST_F(CementeryRoomsTest, NoWayOutOfTheMapLeavesItsFlagsUp) {
    ItemsManager::SaveItem(Cemetery::Map);
    EnterRoom("CemeteryReception");
    auto* reception = Engine::GameObject::FindObjectOfType<CementeryReceptionManager>();
    struct Way {
        const char* what;
        void (*close)(Engine::GameObject&);
    };
    const std::vector<Way> ways{
        {"its close button", [](Engine::GameObject& m) { m.GetComponent<CementeryMapManager>()->Close(); }},
        {"destroyed from outside (Escape, the map button)", [](Engine::GameObject& m) { Engine::Destroy(&m); }},
    };
    // Both ways run on the same reception manager, so the second round also shows that the map can
    // be opened again after the first.
    for (const Way& way : ways) {
        reception->GoToEntrance();
        Engine::GameObject* map = Engine::GameObject::FindGlobal(CementeryMapManager::kMapModal);
        ASSERT_NE(map, nullptr) << way.what;
        EXPECT_TRUE(General::ShowingModal) << way.what;
        EXPECT_TRUE(CementeryMapManager::Showing) << way.what;
        way.close(*map);
        // Two steps let the destruction finish before the map is looked up by name.
        Step(2);
        EXPECT_EQ(Engine::GameObject::FindGlobal(CementeryMapManager::kMapModal), nullptr) << way.what;
        EXPECT_FALSE(General::ShowingModal) << way.what;
        EXPECT_FALSE(CementeryMapManager::Showing) << way.what;
    }

    // a loss on the way closes it too
    ItemsManager::SaveItem(Common::DeadBody);
    reception->GoToEntrance();
    // With the body among the items, the trip ends in loss 1. The flags are checked without a step
    // in between, so they have to be down when GoToScene returns.
    Engine::GameObject::FindGlobal(CementeryMapManager::kMapModal)->GetComponent<CementeryMapManager>()->GoToScene(
        "CemeteryZoneA");
    EXPECT_FALSE(General::ShowingModal);
    EXPECT_FALSE(CementeryMapManager::Showing);
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.1");
}

TEST_F(CementeryRoomsTest, TheTieIsOfferedOncePerVisitEvenWhenItsStoreDoesNotTake) {
    // Stored before the entry, these three flags together put the tie on offer.
    for (const char* flag : {P::WaterZoneB, P::PointedBarUsed, P::CoffinOpen}) Tools::SetPrefBool(flag, true);
    EnterRoom("CemeteryZoneB");
    auto* zone = Engine::GameObject::FindObjectOfType<CementeryZoneBManager>();
    ASSERT_TRUE(CementeryZoneBManager::TieOnOffer());

    // The user record's numbers of this game, joined by commas.
    auto found = [] {
        // The comma goes before every number but the first: {3, 7} gives "3,7", and an empty
        // record gives "".
        std::string text;
        for (int32_t n : VeldrinsUser::Local().dudoVevare) text += (text.empty() ? "" : ",") + std::to_string(n);
        return text;
    };
    zone->ClickCoffin();
    const std::string tie = found();
    EXPECT_FALSE(tie.empty()) << "the tie is in the record";
    EXPECT_TRUE(Tools::GetPrefBool(P::CoffinOpen)) << "taking the tie leaves the coffin open";

    // the stored tie is lost: the next tap closes the coffin rather than handing it out again
    VeldrinsUser user = VeldrinsUser::Local();
    // This clears a local copy; the record that found() reads changes with SaveToPrefs.
    user.dudoVevare.clear();
    user.SaveToPrefs();
    zone->ClickCoffin();
    RunSeconds(1.0f);
    // The record lacks the tie again, yet the tap adds nothing. The offer therefore has to be
    // remembered for the visit and not worked out from the record.
    EXPECT_EQ(found(), "");
    EXPECT_FALSE(Tools::GetPrefBool(P::CoffinOpen));
}

TEST_F(CementeryRoomsTest, ThePliersMoveTheCablesAsThePuzzlesTableSaysAndTheDrawingWatersTheZones) {
    using E = CementeryEnergyThermalsManager;
    struct Case {
        int a, b;          // before
        const char* cable;  // the state key the pliers go on
        int aAfter, bAfter;
        bool zoneA, zoneB;  // watered after the redraw
        bool won = false;
    };
    // Below 1,1 the pliers flip the one cable between 0 and 1. Used once more at 1,1, on either
    // cable, they take both to 2. Zone A is watered in the rows where cable A ends at 0, zone B in
    // those where both end at 2.
    const std::vector<Case> cases{
        {0, 0, P::StatusCableA, 1, 0, false, false},
        {0, 0, P::StatusCableB, 0, 1, true, false},
        {1, 0, P::StatusCableA, 0, 0, true, false},
        {1, 0, P::StatusCableB, 1, 1, false, false},
        {0, 1, P::StatusCableA, 1, 1, false, false},
        {0, 1, P::StatusCableB, 0, 0, true, false},
        {1, 1, P::StatusCableA, 2, 2, false, true},
        {1, 1, P::StatusCableB, 2, 2, false, true},
        {2, 2, P::StatusCableA, 2, 2, false, true},           // refused before the win
        {2, 2, P::StatusCableB, 0, 0, true, false, true},     // undone after it
        {0, 0, P::StatusCableA, 0, 0, true, false, true},     // a whole cable stays whole after it
    };
    EnterRoom("CemeteryEnergyThermals");
    auto* room = Engine::GameObject::FindObjectOfType<E>();
    ASSERT_NE(room, nullptr);
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.a) + std::to_string(c.b) + " " + c.cable + (c.won ? " won" : "");
        Tools::SetPrefInt(P::StatusCableA, c.a);
        Tools::SetPrefInt(P::StatusCableB, c.b);
        Tools::SetPrefBool(PrefsKeys::Success, c.won);
        // Redraws from the row's own prefs first, so the water flags of the previous row do not
        // leak into this one.
        room->RestoreSceneState();
        // The redraw is what stores the water flags, so a change of cable needs a second one. A
        // refused use keeps the flags of the redraw above.
        if (room->UpdateStatus(c.cable)) room->RestoreSceneState();
        EXPECT_EQ(E::Status(P::StatusCableA), c.aAfter) << what;
        EXPECT_EQ(E::Status(P::StatusCableB), c.bAfter) << what;
        // Read with a default of true, because a missing key means a watered zone A.
        EXPECT_EQ(Tools::GetPrefBool(P::WaterZoneA, true), c.zoneA) << what;
        EXPECT_EQ(Tools::GetPrefBool(P::WaterZoneB), c.zoneB) << what;
        EXPECT_FALSE(Tools::GetPrefBool(P::WaterZoneC)) << what;
    }
    // cable C only toggles between whole and cut
    Tools::SetPrefBool(PrefsKeys::Success, false);
    EXPECT_TRUE(room->UpdateStatus(P::StatusCableC));
    EXPECT_EQ(E::Status(P::StatusCableC), E::StatusCut);
    EXPECT_TRUE(room->UpdateStatus(P::StatusCableC));
    EXPECT_EQ(E::Status(P::StatusCableC), E::StatusLong);
}

TEST_F(CementeryRoomsTest, EachFlameOfACandleWaitsAWaitOfItsOwnAndTheFlamesGoOnWithoutEndingWork) {
    EnterRoom("CemeteryMausoleum");
    // When each of the first candle's frames comes up, in frames of the run.
    std::vector<int> ups;
    // The first frame counts as already up, so its opening appearance is not recorded as a change.
    bool was[3] = {true, false, false};
    // Ends after 25 changes or, should the flames stall, after 1800 frames.
    for (int frame = 0; frame < 60 * 30 && ups.size() < 25; ++frame) {
        Step(1);
        for (int i = 0; i < 3; ++i) {
            const bool now = Shown("Flames1/Flame1" + std::to_string(i + 1));
            if (now && !was[i]) ups.push_back(frame);
            was[i] = now;
        }
    }
    ASSERT_GE(ups.size(), 25u);
    std::vector<int> waits;
    for (size_t k = 1; k < ups.size(); ++k) {
        waits.push_back(ups[k] - ups[k - 1]);
        // the fade of 0.5 s and the next wait of 0.5 s to 2 s, give or take a frame
        EXPECT_GE(waits.back(), 29);
        // The longest gap is 0.5 s + 2 s = 2.5 s, which is 75 frames at 30 a second; the shortest,
        // 1 s, is 30.
        EXPECT_LE(waits.back(), 77);
    }
    // Three waits drawn once would come round again and again.
    int repeats = 0;
    for (size_t k = 3; k < waits.size(); ++k) repeats += waits[k] == waits[k - 3];
    // 25 changes give 24 waits and 21 comparisons, so the limit is 21 / 2 = 10. Chance matches
    // stay below it, while three fixed waits would match nearly each time.
    EXPECT_LT(repeats, static_cast<int>(waits.size() - 3) / 2) << "the waits go round in threes";
    // Three seconds is longer than the longest gap of 2.5 s, so a flame's timer would fall inside
    // the window if it counted as work.
    EXPECT_FALSE(world().HasWorkDueWithin(3.0)) << "the flames are no work under way";
}

// The count has to be above zero, or a script that failed to load would pass with nothing checked.
TEST_F(CementeryRoomsTest, EveryTriggerOfTheScriptReachesAnOperation) { EXPECT_GT(RoomTest::CheckScriptTriggers(), 0); }

TEST_F(CementeryRoomsTest, EveryRoomLoadsCleanAndEverythingTappableHasANameToShow) {
    CopyRepoAsset("en/generic_values");
    LocalizationManager::ReloadLocalizedText();
    for (const std::string& scene : kRooms) {
        EnterRoom(scene);
        // Stops here if the room did not load; the names checked next would otherwise belong to
        // another scene.
        ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), scene);
        const int tappable = RoomTest::CheckTappableNames(scene);
        EXPECT_GT(tappable, 1) << scene;
    }
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

}  // namespace
