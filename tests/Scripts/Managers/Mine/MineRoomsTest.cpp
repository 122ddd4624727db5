/*
 * Checks the Mine's rooms, its map and the road maze that joins them, partly as data and partly by
 * playing. The maze is a list of nodes, each either a place with a scene or a junction with links
 * to other nodes; the tests walk it, give its reader broken files and put bad node numbers in the
 * save. The room tests seed prefs and items, enter a room, act through its manager and compare
 * what is stored with what the scene holds. Prefs and items outlive a change of room, so a test
 * that plays two scenes has to clear what the first one left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Engine/AssetError.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Mine/MineCliffManager.h"
#include "Scripts/Managers/Mine/MineEntranceManager.h"
#include "Scripts/Managers/Mine/MineMapManager.h"
#include "Scripts/Managers/Mine/MineRoadManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Rooms/RoomFixture.h"
#include "tests/Scripts/Managers/RoomChecks.h"

namespace {

using P = PrefsKeysMine;
using Node = MineRoadManager::Node;

// Taken from the game's own list, so a room added there is also copied by SetUp and visited by the
// loading test.
const std::vector<std::string> kRooms(Scenes::MineRooms.begin(), Scenes::MineRooms.end());

// The Mine's eleven rooms with their own scenes, skeletons, templates, maze and dialog script.
class MineRoomsTest : public RoomTest::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        for (const std::string& room : kRooms) CopyRepoAsset("Scenes/" + room);
        for (const char* asset : {"Prefabs/Mine/MapModal", "Prefabs/Mine/Seagull", "Prefabs/Mine/SeagullBig",
                                  "Prefabs/Mine/SeagullTourist", "Data/MineMaze", "Sprites/Items/MineItems",
                                  "en/mine_dialogs"})
            CopyRepoAsset(asset);
        CopyRepoAsset("Spine/PhoneIcon");
        for (const char* skeleton : {"Woman", "Man", "Seagull", "SeagullFly", "Gull", "GullBig", "Miner", "Worker",
                                     "Excavator", "Boss"})
            CopyRepoAsset(std::string("Spine/Mine/") + skeleton);
        Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, Missions::Mine);
        LocalizationManager::Reload(Missions::Mine);
    }
    // The node each path leads to from `from`, following `turns` ('L', 'M', 'R').
    static int Follow(const std::vector<Node>& maze, int from, const std::string& turns) {
        int at = from;
        for (char turn : turns) {
            const Node& n = maze[at];
            // A place has no paths, so turns left over on reaching one mean a wrong route. Nodes
            // count from 0, which leaves -1 free to say so.
            if (n.IsPlace()) return -1;
            // 'R' is the last link and not a fixed number: index 1 where two paths part, index 2
            // where three do. 'M' is index 1, which makes sense at a three-way junction.
            const size_t path = turn == 'L' ? 0 : turn == 'M' ? 1 : n.links.size() - 1;
            at = n.links[path];
        }
        return at;
    }
    // A briefcase of fifteen things, as a crafted or imported save could hold.
    void FillBriefcase() {
        int i = 0;
        // Each turn needs a new name, because the loop ends only when the count has grown to MAX.
        // What is already held counts too, so the fillers take just the places that are left.
        while (static_cast<int>(ItemsManager::GetItems().size()) < ItemsManager::MAX)
            ItemsManager::SaveItem("Filler" + std::to_string(i++));
    }
};

TEST_F(MineRoomsTest, TheMazeNamesOnlyMineRoomsAndEveryPlaceAndTheWayOutCanBeReached) {
    const std::vector<Node>& maze = MineRoadManager::mineMap();
    ASSERT_EQ(maze.size(), 22u);
    EXPECT_EQ(maze[0].scene, Scenes::MineEntrance);
    std::set<std::string> places;
    for (const Node& n : maze)
        if (n.IsPlace()) {
            // A set counts a scene once however many nodes carry it. The six expected names match
            // the six routes listed further down.
            places.insert(n.scene);
            EXPECT_NE(std::find(kRooms.begin(), kRooms.end(), n.scene), kRooms.end()) << n.scene;
            EXPECT_TRUE(std::filesystem::exists(assetsRoot() + "/Scenes/" + n.scene + ".json")) << n.scene;
        }
    EXPECT_EQ(places.size(), 6u);

    // Every node reachable from the first junction, the entrance and every place among them.
    std::set<int> seen{MineRoadManager::kFirstJunction};
    std::vector<int> todo{MineRoadManager::kFirstJunction};
    // A node enters `seen` when it is put on the list, not when it is taken off, so junctions that
    // lead back to each other are visited once and the walk ends. The order of the visits doesn't
    // matter, as only the final set is read.
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        for (int next : maze[at].links)
            if (seen.insert(next).second) todo.push_back(next);
    }
    for (size_t i = 0; i < maze.size(); ++i) EXPECT_TRUE(seen.count(static_cast<int>(i))) << "node " << i;

    // The routes a player learns, from the first junction.
    const std::vector<std::pair<std::string, std::string>> routes{
        {"LLR", Scenes::MineZoneA},      {"LMRR", Scenes::MineCollapse},   {"RMMRLR", Scenes::MineZoneB},
        {"RMLRRL", Scenes::MineZoneC},   {"RMLRLRM", Scenes::MineCliff},   {"RMLRLLL", Scenes::MineEntrance}};
    for (const auto& [turns, scene] : routes) {
        const int end = Follow(maze, MineRoadManager::kFirstJunction, turns);
        // Follow gives -1 when a place comes before the last turn, and this stops the test before
        // -1 is used as an index. A route that is a turn short ends on a junction and fails the
        // comparison of scenes.
        ASSERT_GE(end, 0) << turns;
        EXPECT_EQ(maze[end].scene, scene) << turns;
    }
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

TEST_F(MineRoomsTest, AMazeFileThatDoesNotHoldIsRefusedNamingItsPlace) {
    struct Case {
        const char* what;
        const char* text;
        const char* place;
    };
    // Each text has one mistake, so the place to be named is certain. In the first, two nodes
    // allow only links 0 and 1, so the 7 at index 1 of node 1 is "/nodes/1/links/1". In the
    // second, Roads3 needs three paths and has two, so the list as a whole is named.
    const Case cases[] = {
        {"a link to no node", R"({"nodes": [{"scene": "MineEntrance"}, {"env": "Roads2", "style": 1, "links": [0, 7]}]})",
         "/nodes/1/links/1"},
        {"a path too few", R"({"nodes": [{"scene": "MineEntrance"}, {"env": "Roads3", "style": 1, "links": [0, 0]}]})",
         "/nodes/1/links"},
        {"no such style", R"({"nodes": [{"scene": "MineEntrance"}, {"env": "Roads2", "style": 9, "links": [0, 0]}]})",
         "/nodes/1/style"},
        {"a place with paths", R"({"nodes": [{"scene": "MineEntrance", "links": [1]}, {"env": "Roads2", "style": 1, "links": [0, 0]}]})",
         "/nodes/0"},
        {"no first junction", R"({"nodes": [{"scene": "MineEntrance"}, {"scene": "MineZoneA"}]})", "/nodes/1"},
        {"a negative link", R"({"nodes": [{"scene": "MineEntrance"}, {"env": "Roads2", "style": 2, "links": [-1, 0]}]})",
         "/nodes/1/links/0"},
    };
    const std::string file = assetsRoot() + "/Data/BadMaze.json";
    for (const Case& c : cases) {
        // The stream is a temporary: opening it empties the file of the case before, and it closes
        // at the end of the statement, so the whole text is written before ReadMaze opens the
        // file.
        std::ofstream(file) << c.text;
        try {
            MineRoadManager::ReadMaze(file);
            // Reached only when ReadMaze didn't throw. The failure is noted without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const Engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.place), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST_F(MineRoomsTest, AStaleNodeInTheSaveSendsTheCartBackToTheEntrance) {
    // 99 and -3 lie outside the 22 nodes, but 17 and 21 lie inside and 0 is the entrance. Checking
    // the range alone is therefore not enough; the road also has to turn down nodes where it has
    // no junction to show.
    for (int stale : {17, 21, 0, 99, -3}) {
        Tools::SetPrefInt(P::CurrentNode, stale);
        EnterRoom(Scenes::MineRoad);
        RunSeconds(3.0f);
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), Scenes::MineEntrance) << stale;
        // The default of -1 keeps a key that is merely absent from passing for the entrance's 0.
        EXPECT_EQ(Tools::GetPrefInt(P::CurrentNode, -1), 0) << stale;
    }
    // A real junction shows its own look and paths only.
    Tools::SetPrefInt(P::CurrentNode, 7);
    EnterRoom(Scenes::MineRoad);
    RunSeconds(3.0f);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), Scenes::MineRoad);
    EXPECT_NE(Object("Style7"), nullptr);
    EXPECT_EQ(Object("Style1"), nullptr);
    // Node 7 is a three-way junction, so the three paths are there and the set for two has to be
    // absent.
    EXPECT_NE(Object("Roads3Paths"), nullptr);
    EXPECT_EQ(Object("Roads2Paths"), nullptr);
}

TEST_F(MineRoomsTest, AFullBriefcaseRefusesWhatTheRoomsHandOutAndNothingElseChanges) {
    // The jack under the flat excavator.
    Tools::SetPrefBool(P::ExcavatorFlatTire, true);
    Tools::SetPrefBool(P::PikesUsed, true);
    EnterRoom(Scenes::MineEntrance);
    // The filling comes after the room is entered and tops up whatever is held at that point, so
    // no place is free when the pick-ups are called.
    FillBriefcase();
    auto* entrance = Engine::GameObject::FindObjectOfType<MineEntranceManager>();
    ASSERT_NE(entrance, nullptr);
    entrance->PickUpJackExcavator();
    entrance->ClickPikes();
    RunSeconds(1.0f);
    EXPECT_FALSE(ItemsManager::ContainsItem(Mine::Jack));
    EXPECT_FALSE(ItemsManager::ContainsItem(Mine::Pikes));
    EXPECT_TRUE(Tools::GetPrefBool(P::ExcavatorFlatTire));
    // ExcavatorFlatTireNoJack would mark the jack as taken. It has to stay false while
    // ExcavatorFlatTire stays true, or the jack would be lost to the room without reaching the
    // briefcase.
    EXPECT_FALSE(Tools::GetPrefBool(P::ExcavatorFlatTireNoJack));
    EXPECT_FALSE(Tools::GetPrefBool(P::PikesPickedFromWheel));
    EXPECT_TRUE(Tools::GetPrefBool(P::PikesUsed));
    EXPECT_NE(Object("JackExcavator"), nullptr);

    // The body on the cliff top, which comes with the rope.
    ItemsManager::DeleteItems();
    Tools::SetPrefBool(P::DeadBodyCliff, true);
    Tools::SetPrefBool(P::RopeInCliff, true);
    EnterRoom(Scenes::MineCliff);
    FillBriefcase();
    auto* cliff = Engine::GameObject::FindObjectOfType<MineCliffManager>();
    ASSERT_NE(cliff, nullptr);
    cliff->PickUpDeadBody();
    EXPECT_FALSE(ItemsManager::ContainsItem(Common::DeadBody));
    // Both flags are checked because body and rope go together: clearing either one on a refusal
    // would take something off the cliff that the player never got.
    EXPECT_TRUE(Tools::GetPrefBool(P::DeadBodyCliff));
    EXPECT_TRUE(Tools::GetPrefBool(P::RopeInCliff));
    EXPECT_NE(Object(Common::DeadBody), nullptr);
}

TEST_F(MineRoomsTest, TheBeachLooksAsItsRestoreDoesAfterThePikesComeOutAndGoBack) {
    struct Case {
        const char* what;
        const char* item;
        const char* target;
    };
    EnterRoom(Scenes::MineBeach);
    // The cases share one save and run in this order, the second putting back what the first
    // pulled out.
    for (const Case& c : {Case{"the pliers pull the pikes", Mine::Pliers, Mine::Pikes},
                          Case{"the pikes put back by the cabin", Mine::Pikes, Mine::Cabin}}) {
        SCOPED_TRACE(c.what);
        GridItem* slot = Select(c.item);
        ASSERT_NE(slot, nullptr);
        Manager<BaseManager>()->CombineItems(slot, ObjectNamed(c.target));
        RunSeconds(2.0f);
        // The look is taken once the combination has had two seconds to play out. The room is then
        // entered again and has only the save to build from, so equal lists show that the live
        // change and the restore agree.
        const std::vector<std::string> live = Look();
        EnterRoom(Scenes::MineBeach);
        RunSeconds(1.0f);
        EXPECT_EQ(Look(), live);
    }
}

TEST_F(MineRoomsTest, TheMapStopsAtThePlaceThePlayerStandsIn) {
    ItemsManager::SaveItem(Mine::Map);
    ItemsManager::SaveItem(Mine::Mameluke);
    EnterRoom(Scenes::MineZoneB);
    // ShowMap has to come first, as GoToZoneB is called on the manager of the opened map.
    Engine::GameObject::FindObjectOfType<MineBaseManager>()->ShowMap();
    Engine::GameObject::FindObjectOfType<MineMapManager>()->GoToZoneB();
    RunSeconds(2.0f);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), Scenes::MineZoneB);
    EXPECT_NE(Engine::GameObject::FindGlobal(MineMapManager::kMapModal), nullptr);
    // Reading gives -1 only if the key was never written, so this shows that choosing the zone the
    // player is already in starts no trip.
    EXPECT_EQ(Tools::GetPrefInt(P::CurrentNode, -1), -1);
}

TEST_F(MineRoomsTest, TheMapTakesAPendingKillingToTheFinishWithItsOwnKey) {
    // The boss killed and the Mameluke put back: the killing's loss stands, not loss 5.
    ItemsManager::SaveItem(Mine::Map);
    Tools::SetPrefBool(P::ZoneADiscovered, true);
    // The loss is pending before the map is opened. The Mameluke is not held here, which would
    // otherwise bring loss 5, so the key shows which of the two wins.
    Tools::SetPrefString(PrefsKeys::LostKey, "mission.lost.7");
    Tools::SetPrefBool(PrefsKeys::Lost, true);
    EnterRoom(Scenes::MineZoneB);
    Engine::GameObject::FindObjectOfType<MineBaseManager>()->ShowMap();
    auto* map = Engine::GameObject::FindObjectOfType<MineMapManager>();
    ASSERT_NE(map, nullptr);
    map->GoToZoneA();
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.7");
    // Checked with no time run after the call, so the map must have given up its modal state at
    // once.
    EXPECT_FALSE(General::ShowingModal);
}

// The check returns a count, and asking for more than 0 keeps a script without triggers from
// passing.
TEST_F(MineRoomsTest, EveryTriggerOfTheScriptReachesAnOperation) { EXPECT_GT(RoomTest::CheckScriptTriggers(), 0); }

TEST_F(MineRoomsTest, EveryRoomLoadsCleanAndEverythingTappableHasANameToShow) {
    CopyRepoAsset("en/generic_values");
    // These texts are copied after SetUp has loaded the mission's, so they have to be loaded again
    // before names are looked up.
    LocalizationManager::ReloadLocalizedText();
    for (const std::string& scene : kRooms) {
        // The road sends the cart to the entrance unless the stored node is a junction. Node 1
        // keeps MineRoad open long enough to be checked, and it is set anew for each room because
        // a visit may change it.
        Tools::SetPrefInt(P::CurrentNode, 1);
        EnterRoom(scene);
        ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), scene);
        EXPECT_GT(RoomTest::CheckTappableNames(scene), 1) << scene;
    }
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

}  // namespace
