/*
 * Checks that the National Park's rooms load, that clouds and geysers keep their time and that a
 * full briefcase leaves a room as it was. A room test seeds prefs and items, enters a room, acts
 * through the manager it finds in the scene and reads the prefs, the items or the look. A manager
 * belongs to its scene, so a pointer to it must be fetched again after each EnterRoom. The
 * eruption rule is tested without a room, as a static function of plain numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysNationalPark.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Managers/NationalPark/NationalParkBaseManager.h"
#include "Scripts/Managers/NationalPark/NationalParkBathroomManager.h"
#include "Scripts/Managers/NationalPark/NationalParkCampManager.h"
#include "Scripts/Managers/NationalPark/NationalParkGeyserBaseManager.h"
#include "Scripts/Managers/NationalPark/NationalParkRiverManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Rooms/RoomFixture.h"
#include "tests/Scripts/Managers/RoomChecks.h"

namespace {

using P = PrefsKeysNationalPark;

const std::vector<std::string> kRooms{"NationalParkRiver",    "NationalParkEntrance", "NationalParkBathroom",
                                      "NationalParkSign",     "NationalParkTrail",    "NationalParkCamp",
                                      "NationalParkGeyser1",  "NationalParkGeyser2",  "NationalParkGeyser3"};

// The NationalPark's nine rooms with their scenes, skeletons, map and dialog script.
class NationalParkRoomsTest : public RoomTest::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        for (const std::string& room : kRooms) CopyRepoAsset("Scenes/" + room);
        for (const char* asset : {"Prefabs/NationalPark/MapModal", "Spine/NationalPark/Ranger", "Spine/NationalPark/Camper1",
                                  "Spine/NationalPark/Camper2", "Spine/NationalPark/Camper3", "Spine/NationalPark/Body",
                                  "Sprites/Items/NationalParkItems", "en/nationalpark_dialogs", "Spine/PhoneIcon"})
            CopyRepoAsset(asset);
        Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, Missions::NationalPark);
        LocalizationManager::Reload(Missions::NationalPark);
    }
    // A briefcase filled to the brim with things of no use here.
    static void FillBriefcase(std::vector<std::string> items) {
        // `items` is a copy that is filled up here, with the wanted things first. Two of them are
        // followed by Filler0 to Filler12, which makes 15. Only this list is counted, not what is
        // already held, so the briefcase should be empty before the call.
        for (int i = 0; static_cast<int>(items.size()) < ItemsManager::MAX; ++i) items.push_back("Filler" + std::to_string(i));
        for (const std::string& item : items) ItemsManager::SaveItem(item);
    }
    // The clouds move between -20 and 20, so -99 can't be mistaken for a position and shows that
    // nothing was stored.
    static float Stored(const char* cloud) { return Tools::GetPrefFloat(cloud, -99.0f); }
};

TEST_F(NationalParkRoomsTest, EveryTriggerOfTheScriptReachesAnOperation) { EXPECT_GT(RoomTest::CheckScriptTriggers(), 0); }

TEST_F(NationalParkRoomsTest, EveryRoomLoadsCleanAndEverythingTappableHasANameToShow) {
    CopyRepoAsset("en/generic_values");
    LocalizationManager::ReloadLocalizedText();
    for (const std::string& scene : kRooms) {
        EnterRoom(scene);
        ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), scene);
        EXPECT_GT(RoomTest::CheckTappableNames(scene), 0) << scene;
    }
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

TEST_F(NationalParkRoomsTest, TheCloudsDriftInMemoryAndReachTheStoreOnlyOnLeavingPauseFocusLossAndQuit) {
    CopyRepoAsset("Prefabs/Common/PauseModal");  // a pause or a focus loss opens it
    // Just short of 20, so that the frames run on entry already carry this cloud over the edge.
    // The prefs count from 1 and CloudX from 0: Cloud1 is CloudX(0) and Cloud2 is CloudX(1).
    Tools::SetPrefFloat("Cloud1", 19.999f);
    Tools::SetPrefFloat("Cloud2", 0.0f);
    EnterRoom("NationalParkTrail");
    auto* room = Engine::GameObject::FindObjectOfType<NationalParkBaseManager>();
    ASSERT_NE(room, nullptr);
    // past 20 the cloud starts again at -20
    EXPECT_FLOAT_EQ(room->CloudX(0), NationalParkBaseManager::kCloudStart);
    EXPECT_GT(room->CloudX(1), 0.0f);
    // no frame writes them, however long the room lasts
    RunSeconds(3.0f);
    EXPECT_FLOAT_EQ(Stored("Cloud2"), 0.0f);
    // The cloud moves one unit in 11 seconds. The 3 seconds run here and a little for the entry
    // give 3.1 / 11, about 0.28, and the tolerance of 0.02 allows for about 0.2 seconds of frames.
    EXPECT_NEAR(room->CloudX(1), 3.1f / 11.0f, 0.02f);
    // each of these writes where they are
    struct Case {
        const char* what;
        std::function<void()> send;
    };
    for (const Case& c : {Case{"pause", [this] { world().SendApplicationPause(true); }},
                          Case{"focus loss", [this] { world().SendApplicationFocus(false); }},
                          Case{"quit", [this] { world().SendApplicationQuit(); }}}) {
        SCOPED_TRACE(c.what);
        RunSeconds(1.0f);
        // In one second the cloud moves about 0.09, so the store must lag by more than 0.05 before
        // the event. Without this check a store written in each frame would pass as well.
        EXPECT_LT(Stored("Cloud2"), room->CloudX(1) - 0.05f);
        c.send();
        EXPECT_FLOAT_EQ(Stored("Cloud2"), room->CloudX(1));
    }
    world().SendApplicationFocus(true);
    world().SendApplicationPause(false);
    // leaving writes where they are
    RunSeconds(1.0f);
    // Read before the room is left, because `room` points into the scene that EnterRoom replaces.
    const float x = room->CloudX(1);
    EnterRoom("NationalParkEntrance");
    // Not an exact match, since the cloud may drift on for a few frames while the room is being
    // left; 0.01 is about 0.1 seconds of its way.
    EXPECT_NEAR(Stored("Cloud2"), x, 0.01f);
    // the entrance keeps them still
    auto* entrance = Engine::GameObject::FindObjectOfType<NationalParkBaseManager>();
    const float atEntry = entrance->CloudX(1);
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(entrance->CloudX(1), atEntry);
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

TEST_F(NationalParkRoomsTest, TheBathroomShowsTheBottleOnlyInItsFlightAndLooksAsItsRestoreDoes) {
    auto noBottle = [this] {
        // Every entry of the look is searched for the name, so the bottle is found under whatever
        // object it is drawn.
        for (const std::string& seen : Look()) EXPECT_EQ(seen.find("Bottle"), std::string::npos) << seen;
    };
    EnterRoom("NationalParkBathroom");
    noBottle();  // behind the closed lid
    auto* room = Engine::GameObject::FindObjectOfType<NationalParkBathroomManager>();
    ASSERT_NE(room, nullptr);
    // The same call does both steps, and the state of the lid decides which. The room is entered
    // again in between, so the second click takes the bottle only if the open lid was saved.
    for (const char* step : {"the lid opens", "the bottle is taken"}) {
        SCOPED_TRACE(step);
        room->ClickTrashcan();
        // Gives the bottle's flight time to end, as the look is only free of it before and after.
        RunSeconds(2.0f);
        const std::vector<std::string> live = Look();
        noBottle();
        EnterRoom("NationalParkBathroom");
        RunSeconds(1.0f);
        EXPECT_EQ(Look(), live);
        noBottle();
        // The old manager went with the scene just replaced, and the next click needs the one in
        // the new scene.
        room = Engine::GameObject::FindObjectOfType<NationalParkBathroomManager>();
        ASSERT_NE(room, nullptr);
    }
    EXPECT_TRUE(ItemsManager::ContainsItem(NationalPark::Bottle));
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

// One row of the eruption table: the time, the length of the geyser's period, whether it is
// already erupting, and the expected answer. A delay of 0 is a dormant geyser.
struct EruptionCase {
    float seconds;
    int delay;
    bool exploding;
    bool due;
};

TEST_F(NationalParkRoomsTest, AnEruptionStartsInTheFirstSecondOfEachPeriodAndNeverInADormantGeyser) {
    // What counts is the time since the period began: 60.5 with a delay of 60 is 0.5 into the
    // second period and due, while 119.0 with 120 is still near the end of the first. The second
    // is half open, so 0.99 is due and 1.0 is not. An eruption under way blocks a new one, and a
    // delay of 0 has no period to divide by.
    const std::vector<EruptionCase> cases{{0.02f, 60, false, true}, {0.99f, 60, false, true}, {1.0f, 60, false, false},
                                          {60.5f, 60, false, true}, {60.5f, 60, true, false},  {119.0f, 120, false, false},
                                          {120.1f, 120, false, true}, {0.5f, 0, false, false}};
    for (const EruptionCase& c : cases)
        EXPECT_EQ(NationalParkGeyserBaseManager::EruptionDue(c.seconds, c.delay, c.exploding), c.due)
            << c.seconds << " s, delay " << c.delay;
}

TEST_F(NationalParkRoomsTest, AFullBriefcaseLeavesTheRaftAndTheBodyOnTheLake) {
    Tools::SetPrefBool(P::CampersLeft, true);
    Tools::SetPrefBool(P::RaftInLake, true);
    Tools::SetPrefBool(P::BodyInRaftHidden, true);
    // Canoe and paddle are held and fillers take the other places, so neither the raft nor the
    // body on it can be taken in.
    FillBriefcase({NationalPark::Canoe, NationalPark::Paddle});
    EnterRoom("NationalParkCamp");
    Engine::GameObject::FindObjectOfType<NationalParkCampManager>()->ClickRaft();
    Step(2);
    EXPECT_TRUE(Tools::GetPrefBool(P::RaftInLake));
    EXPECT_TRUE(Tools::GetPrefBool(P::BodyInRaftHidden));
    EXPECT_FALSE(Tools::GetPrefBool(P::PickedBodyFromRaft));
    EXPECT_FALSE(ItemsManager::ContainsItem(NationalPark::Raft));
    EXPECT_FALSE(ItemsManager::ContainsItem(Common::DeadBody));
    // Only the word is looked for, so the rest of the sentence may change without breaking the
    // test.
    EXPECT_NE(ShoutText().find("full"), std::string::npos) << ShoutText();
}

TEST_F(NationalParkRoomsTest, AFullBriefcaseLeavesTheBodyInTheCampsCanoe) {
    Tools::SetPrefBool(P::CampersLeft, true);
    Tools::SetPrefBool(P::DeadBodyInCanoeCamp, true);
    // With nothing asked for, the briefcase holds fillers alone. A canoe or a body found at the
    // end could only have come from the pick-up.
    FillBriefcase({});
    EnterRoom("NationalParkCamp");
    Engine::GameObject::FindObjectOfType<NationalParkCampManager>()->PickUpCanoe();
    Step(2);
    EXPECT_TRUE(Tools::GetPrefBool(P::DeadBodyInCanoeCamp));
    EXPECT_FALSE(ItemsManager::ContainsItem(NationalPark::Canoe));
    EXPECT_FALSE(ItemsManager::ContainsItem(Common::DeadBody));
}

TEST_F(NationalParkRoomsTest, AFullBriefcaseLeavesTheBambooStanding) {
    // The machete is one of the fifteen things, because the cut needs it in hand while no place is
    // free.
    FillBriefcase({NationalPark::Machete});
    EnterRoom("NationalParkRiver");
    auto* river = Engine::GameObject::FindObjectOfType<NationalParkRiverManager>();
    ASSERT_NE(Select(NationalPark::Machete), nullptr);
    river->CombineItems(Held(NationalPark::Machete), ObjectNamed(NationalPark::BambooForest));
    Step(2);
    // The forest must stay uncut. Marked as cut without the bamboo handed over, it would leave the
    // player with no way to see that the item was refused and not taken.
    EXPECT_FALSE(Tools::GetPrefBool(P::BambooCut));
    EXPECT_FALSE(ItemsManager::ContainsItem(NationalPark::Bamboo));
}

}  // namespace
