/*
 * Drives the Rocketry mission's rooms through their managers: a test sets stored flags, enters a
 * room, calls the same methods a tap would call, lets time run and then checks flags, held items,
 * visible objects and the active scene. State passes between rooms through the stored values and
 * the held items, so many tests start in the middle of the mission by writing those values first.
 * A manager belongs to the room that is loaded, so it has to be fetched again after each scene
 * change. The maze is also checked as plain data, by searching its map for the shortest ways and
 * comparing them with the tunnels that the lights open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Rocketry.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysRocketry.h"
#include "Scripts/Managers/Rocketry/RocketryAlleyManager.h"
#include "Scripts/Managers/Rocketry/RocketryCityManager.h"
#include "Scripts/Managers/Rocketry/RocketryClubExteriorManager.h"
#include "Scripts/Managers/Rocketry/RocketryClubTestSiteManager.h"
#include "Scripts/Managers/Rocketry/RocketryConstruction2Manager.h"
#include "Scripts/Managers/Rocketry/RocketryConstruction5Manager.h"
#include "Scripts/Managers/Rocketry/RocketryGarageManager.h"
#include "Scripts/Managers/Rocketry/RocketrySewerClubManager.h"
#include "Scripts/Managers/Rocketry/RocketrySewerManager.h"
#include "Scripts/Managers/Rocketry/RocketryConstructionBaseManager.h"
#include "Scripts/Managers/Rocketry/RocketryScaffoldControl.h"
#include "Scripts/Managers/Rocketry/RocketrySewerRoadsManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Rooms/RoomFixture.h"

namespace {

using K = PrefsKeysRocketry;
using R = Rocketry;
using Maze = RocketrySewerRoadsManager;

// Copied before each test. A room that a test enters, or that a ride or an exit leads to, has to
// be listed here.
const std::vector<std::string> kRooms{
    "RocketryFlat",          "RocketryStreet",        "RocketryGarage",        "RocketryConstruction1",
    "RocketryConstruction2", "RocketryConstruction3", "RocketryConstruction4", "RocketryConstruction5",
    "RocketryAlley",         "RocketrySewer",         "RocketryCity",          "RocketrySewerRoads",
    "RocketrySewerClub",     "RocketryClubExterior",  "RocketryClubInterior",  "RocketryClubTestSite",
    "RocketrySpace"};

class RocketryRoomsTest : public RoomTest::RoomFixture {
protected:
    // The base fixture is set up first, then the assets are copied, and only then is the mission
    // selected and its text loaded. Working on copies lets a test replace a data file, as the
    // malformed maze test does.
    void SetUp() override {
        RoomFixture::SetUp();
        for (const std::string& room : kRooms) CopyRepoAsset("Scenes/" + room);
        for (const char* asset : {"Prefabs/Rocketry/ScaffoldControl", "Sprites/Items/RocketryItems",
                                  "Spine/Rocketry/Rocket", "Spine/Rocketry/SpaceRocket", "Data/RocketryMaze",
                                  "en/rocketry_dialogs", "en/generic_values"})
            CopyRepoAsset(asset);
        Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, Missions::Rocketry);
        LocalizationManager::Reload(Missions::Rocketry);
    }
    std::string Scene() { return Engine::SceneManager::GetActiveScene().name(); }
    // Relies on FindGlobal returning null for a hidden object. A false result therefore doesn't
    // tell a hidden object from one that is absent, so a check for false says most when paired
    // with a check that the object does appear in another state.
    bool Active(const std::string& path) { return Engine::GameObject::FindGlobal(path) != nullptr; }
    // Selects the item's slot and gives it to the loaded room's manager together with the target.
    // Asking for BaseManager makes this work in whichever room is active.
    void Use(const std::string& item, const std::string& target) {
        GridItem* slot = Select(item);
        Manager<BaseManager>()->CombineItems(slot, ObjectNamed(target));
    }
    bool Says(const std::string& words) { return ShoutText().find(words) != std::string::npos; }
    // Adds made-up items from the current count up to the limit: with 2 items held, the first
    // added is Thing2. A briefcase that is already full is left as it is.
    void FillBriefcase() {
        for (int i = static_cast<int>(ItemsManager::GetItems().size()); i < ItemsManager::MAX; ++i)
            Held("Thing" + std::to_string(i));
    }
};

// Every shortest way through the canals from the entry to the club's sewer, by breadth-first search.
std::vector<std::vector<int>> ShortestWays(int from, int to) {
    const auto& map = Maze::Map();
    // Depth also serves as the visited set. Parents keeps every node that lies one tunnel nearer
    // to the start, not just the first one found, so that ways of equal length all survive.
    std::map<int, int> depth{{from, 0}};
    std::map<int, std::vector<int>> parents;
    std::deque<int> queue{from};
    while (!queue.empty()) {
        const int n = queue.front();
        queue.pop_front();
        // A room that isn't a junction, such as the club at 31, can be reached but isn't searched
        // any further.
        if (!map[n].IsJunction()) continue;
        for (int next : map[n].links) {
            // Drops link 0, which leads back to the first sewer, and numbers past the end of the
            // map: with 37 entries, link 37 would index outside it.
            if (next <= 0 || next >= static_cast<int>(map.size())) continue;
            if (!depth.count(next)) {
                depth[next] = depth[n] + 1;
                queue.push_back(next);
            }
            // Kept outside the check for a new node on purpose. If one node at depth 3 finds this
            // one first, a second node at depth 3 that links here must be added as a parent too,
            // or its ways would be lost.
            if (depth[next] == depth[n] + 1) parents[next].push_back(n);
        }
    }
    std::vector<std::vector<int>> ways;
    // Walks from the goal back to the start and puts each node at the front, so a finished way
    // reads from the entry onwards. The tail is passed by value, which gives each branch its own
    // copy. The recursion ends because each parent is one level nearer to the start.
    std::function<void(int, std::vector<int>)> back = [&](int n, std::vector<int> tail) {
        tail.insert(tail.begin(), n);
        if (n == from) return ways.push_back(tail);
        for (int p : parents[n]) back(p, tail);
    };
    // An unreachable goal gives an empty list. A goal equal to the start gives one way holding
    // just that node, so the entry also passes the reachability check.
    if (depth.count(to)) back(to, {});
    return ways;
}

TEST_F(RocketryRoomsTest, TheMazeMapIsWholeAndEveryLinkNamesANodeOrTheWayOut) {
    const auto& map = Maze::Map();
    // Stops the test here if the size is wrong, since the fixed indexes below would otherwise read
    // outside the map.
    ASSERT_EQ(map.size(), 37u);
    EXPECT_EQ(map[0].scene, "RocketrySewer");
    EXPECT_EQ(map[31].scene, "RocketrySewerClub");
    // Collects links to 37, one past the last index, as node/tunnel: 7/1 is tunnel index 1 of node
    // 7. Comparing the full list catches an added dead end as well as a lost one.
    std::vector<std::string> nowhere;
    for (int n = 1; n <= 36; ++n) {
        // The club is a room at the end of the maze, so it has no three links to check.
        if (n == 31) continue;
        ASSERT_TRUE(map[n].IsJunction()) << n;
        for (int i = 0; i < 3; ++i) {
            const int link = map[n].links[i];
            EXPECT_GE(link, 0) << n;
            EXPECT_LE(link, 37) << n;
            if (link == 37) nowhere.push_back(std::to_string(n) + "/" + std::to_string(i));
        }
    }
    EXPECT_EQ(nowhere, (std::vector<std::string>{"7/1", "17/0", "19/2"}));
    // every junction can be reached from the entry
    for (int n = 1; n <= 36; ++n) EXPECT_FALSE(ShortestWays(Maze::kEntry, n).empty()) << n;
}

TEST_F(RocketryRoomsTest, TwelveWaysOfSevenTunnelsLeadThroughAndTheirLightsShowOneTunnelAtEachJunction) {
    const auto ways = ShortestWays(Maze::kEntry, 31);
    ASSERT_EQ(ways.size(), 12u);
    for (const auto& way : ways) {
        // Eight nodes, counting both the entry and the club, make seven tunnels.
        ASSERT_EQ(way.size(), 8u) << "seven tunnels";
        // Node 8 lies on each of the shortest ways, so a light there is needed whichever of them
        // the player picks.
        EXPECT_NE(std::find(way.begin(), way.end(), 8), way.end());
        // The entry needs no light, but the club does: the eight nodes of a way leave seven lights
        // to place.
        const std::vector<int> lights(way.begin() + 1, way.end());
        ASSERT_LE(static_cast<int>(lights.size()), K::MaxLights);
        for (size_t step = 0; step + 1 < way.size(); ++step) {
            // Counts the tunnels that can be followed with the whole way lit. Exactly one means
            // that no lit node further on offers a shortcut and that none already passed offers a
            // way back.
            int lit = 0;
            for (int t = 0; t < 3; ++t)
                if (Maze::Follow(way[step], t, lights) >= 0) {
                    ++lit;
                    EXPECT_EQ(Maze::Follow(way[step], t, lights), way[step + 1]);
                }
            EXPECT_EQ(lit, 1) << "at node " << way[step];
        }
    }
}

TEST_F(RocketryRoomsTest, FollowingATunnelChecksEveryIndex) {
    // 37 is among the lights on purpose. Tunnel 1 of node 7 links to 37, so Follow must refuse it
    // although it is listed. Tunnel 2 of node 30 links to the lit node 1 and gives 1.
    const std::vector<int> all{1, 2, 3, 7, 8, 16, 17, 31, 37};
    struct Case {
        int node, tunnel, next;
    } cases[] = {
        {30, 2, 1},   // lit
        {30, 0, -1},  // back to the first sewer
        {7, 1, -1},   // 37 names no node, even if listed
        {31, -0, -1}, // a room has no tunnels
        {0, 0, -1},   {-1, 0, -1}, {37, 0, -1}, {1000, 1, -1},
        {30, 3, -1},  {30, -1, -1},
    };
    // Nodes and tunnels outside the map must give -1 before anything is indexed, because the
    // current node comes from a save and may hold any number.
    for (const Case& c : cases) EXPECT_EQ(Maze::Follow(c.node, c.tunnel, all), c.next) << c.node << "/" << c.tunnel;
}

TEST_F(RocketryRoomsTest, AMalformedMazeIsReportedAndLeavesEveryTunnelDark) {
    // The stream is a temporary that is destroyed at the end of this statement, which closes the
    // file before Map reads it. The node has two links where a junction has three.
    std::ofstream(assetsRoot() + "/Data/RocketryMaze.json") << R"({"nodes": [{"links": [1, 2]}]})";
    EXPECT_TRUE(Maze::Map().empty());
    EXPECT_FALSE(Maze::IsJunction(Maze::kEntry));
    // With an empty map even the entry is out of range, so Follow has to check the size before it
    // looks up the node.
    EXPECT_EQ(Maze::Follow(Maze::kEntry, 2, {1}), -1);
}

TEST_F(RocketryRoomsTest, AStaleNodeReturnsTheBoatToTheEntryAndATunnelIsTakenOnce) {
    Tools::SetPrefIntArray(K::LightsInPosition, {1, 3, 8, 15, 22, 29, 31});
    // 31 and 0 are in the map but are rooms, not junctions; 37, -5 and 99 are outside it. All five
    // must be replaced when the room loads.
    for (int stale : {31, 0, 37, -5, 99}) {
        Tools::SetPrefInt(K::CurrentNode, stale);
        EnterRoom("RocketrySewerRoads");
        EXPECT_EQ(Tools::GetPrefInt(K::CurrentNode, 0), Maze::kEntry) << stale;
    }
    EXPECT_TRUE(Active("SceneElements/Light3")) << "right leads to the lit node 1";
    EXPECT_FALSE(Active("SceneElements/Light1"));
    // This pointer serves only until the fade ends. Arriving at the next node loads the room
    // again, so the later click fetches the manager anew.
    auto* maze = Manager<Maze>();
    maze->ClickRight();
    maze->ClickRight();  // a second tap during the fade changes nothing
    EXPECT_EQ(Tools::GetPrefInt(K::CurrentNode, 0), Maze::kEntry) << "written on arrival";
    // Long enough for the fade and the scene load. The node is stored only then, so the check
    // above still sees the entry.
    RunSeconds(1.5f);
    EXPECT_EQ(Scene(), "RocketrySewerRoads");
    EXPECT_EQ(Tools::GetPrefInt(K::CurrentNode, 0), 1);
    // a dark tunnel drifts back to the first sewer, which says so once
    Manager<Maze>()->ClickLeft();
    RunSeconds(1.5f);
    EXPECT_EQ(Scene(), "RocketrySewer");
    EXPECT_EQ(Tools::GetPrefInt(K::CurrentNode, 0), Maze::kEntry);
    EXPECT_TRUE(Says("lost in the canals"));
    EXPECT_FALSE(Tools::GetPrefBool(K::ShoutSewer));
}

TEST_F(RocketryRoomsTest, TheRightWayThroughTheLitMazeReachesTheClubAndGivesTheLightsBack) {
    Tools::SetPrefIntArray(K::LightsInPosition, {1, 3, 8, 15, 22, 29, 31});
    Tools::SetPrefInt(K::CurrentNode, Maze::kEntry);
    EnterRoom("RocketrySewerRoads");
    // Seven choices for the seven lit nodes: tunnel 2 leads from the entry to node 1, and the last
    // choice arrives at 31, the club.
    for (int tunnel : {2, 2, 0, 0, 2, 0, 0}) {
        // Stops on a wrong turn, because the maze's manager is there to fetch only while its room
        // is loaded.
        ASSERT_EQ(Scene(), "RocketrySewerRoads");
        Manager<Maze>()->LoadNexNode(tunnel);
        RunSeconds(1.5f);
    }
    EXPECT_EQ(Scene(), "RocketrySewerClub");
    EXPECT_TRUE(Tools::GetPrefBool(K::ClubSewerDiscovered));
    EXPECT_TRUE(Tools::ContainsProgressPref(K::ClubSewerDiscovered));
    EXPECT_TRUE(Tools::GetPrefBool(K::BoatInClub));
    // The lights come back as one item and the list of positions is emptied, so the same lights
    // can't be both held and placed.
    EXPECT_TRUE(ItemsManager::ContainsItem(R::ChemicalLights));
    EXPECT_TRUE(Tools::GetPrefIntArray(K::LightsInPosition).empty());
}

TEST_F(RocketryRoomsTest, TheCityHasThirtySixManholesAndTakesSevenLights) {
    EnterRoom("RocketryCity");
    for (int n = 1; n <= 36; ++n) {
        Engine::GameObject* manhole = Object("Sewer" + std::to_string(n));
        ASSERT_NE(manhole, nullptr) << n;
        // The light is looked up through its manhole, which finds it even while it is off. The
        // next check depends on that.
        ASSERT_NE(manhole->Find("Light"), nullptr) << n;
        EXPECT_FALSE(manhole->Find("Light")->activeSelf()) << n;
    }
    auto* city = Manager<RocketryCityManager>();
    // Tapping a manhole places a light only after the item has been used on one by hand, so this
    // tap must leave the list empty.
    city->ClickSewer(5);
    EXPECT_TRUE(Says("One of many")) << "no light before the first is set by hand";
    EXPECT_TRUE(Tools::GetPrefIntArray(K::LightsInPosition).empty());

    Use(R::ChemicalLights, "Sewer1");
    EXPECT_TRUE(Tools::ContainsProgressPref(K::CombinationLightsSewerDone));
    EXPECT_TRUE(Object("Sewer1")->Find("Light")->activeSelf());
    // With manhole 1 these make six lights, so one of the seven is left.
    for (int n : {3, 8, 15, 22, 29}) city->ClickSewer(n);
    EXPECT_TRUE(Says("1 light left"));
    city->ClickSewer(31);
    EXPECT_FALSE(ItemsManager::ContainsItem(R::ChemicalLights)) << "the seventh uses the last";
    EXPECT_TRUE(Says("No more lights"));
    // With seven placed, an eighth must be refused. Manhole 9 is therefore absent from the list
    // below, which keeps the order in which the lights were set.
    city->ClickSewer(9);
    EXPECT_EQ(Tools::GetPrefIntArray(K::LightsInPosition), (std::vector<int>{1, 3, 8, 15, 22, 29, 31}));
    // a lit manhole gives its light back, and the item with it
    city->ClickSewer(31);
    // Taking back one of seven frees a light, so the item that the seventh had used up must
    // return.
    EXPECT_TRUE(ItemsManager::ContainsItem(R::ChemicalLights));
    EXPECT_FALSE(Object("Sewer31")->Find("Light")->activeSelf());
    // the street's manhole leads up
    city->ClickSewer(30);
    RunSeconds(1.5f);
    EXPECT_EQ(Scene(), "RocketryStreet");
    EnterRoom("RocketryCity");
    // Manhole 29 was lit before the visit to the street, so its light can only come from the
    // stored list.
    EXPECT_TRUE(Object("Sewer29")->Find("Light")->activeSelf()) << "the lights stay across visits";
}

TEST_F(RocketryRoomsTest, ALightTakenBackIntoAFullBriefcaseStaysLitAndNothingChanges) {
    // the seventh light used the item up; a crafted save fills the briefcase
    const std::vector<int> lights{1, 3, 8, 15, 22, 29, 31};
    // Writes the state after the seventh light directly: the first one was set by hand, seven are
    // placed and the item isn't held.
    Tools::SetPrefBool(K::CombinationLightsSewerDone, true);
    Tools::SetPrefIntArray(K::LightsInPosition, lights);
    EnterRoom("RocketryCity");
    FillBriefcase();
    Manager<RocketryCityManager>()->ClickSewer(31);
    EXPECT_TRUE(Says("briefcase is full"));
    // The item has to be added before the light is removed. In the opposite order, the refused add
    // would leave the light neither in the manhole nor in the briefcase.
    EXPECT_EQ(Tools::GetPrefIntArray(K::LightsInPosition), lights);
    EXPECT_TRUE(Object("Sewer31")->Find("Light")->activeSelf());
    EXPECT_FALSE(ItemsManager::ContainsItem(R::ChemicalLights));
}

TEST_F(RocketryRoomsTest, TheScaffoldRidesOneLevelPerTapAndReopensOnArrival) {
    EnterRoom("RocketryConstruction1");
    Manager<RocketryConstructionBaseManager>()->ClickScaffold();
    auto* control = Manager<RocketryScaffoldControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(RocketryScaffoldControl::Showing);
    control->GoUp();
    control->GoUp();  // taps during the ride are ignored
    control->Close();
    // The ride stores its target as soon as it starts, while the scene changes later. From the
    // default of 1, two taps give 2 and not 3, and closing during the ride doesn't cancel it.
    EXPECT_EQ(Tools::GetPrefInt(K::ScaffoldPosition, 1), 2);
    RunSeconds(1.5f);
    EXPECT_EQ(Scene(), "RocketryConstruction2");
    // The mark that a ride is under way must be gone after arrival, or a later visit on foot could
    // be taken for one.
    EXPECT_FALSE(Tools::GetPrefBool(K::MovingWithScaffold));
    // The earlier control belonged to the floor just left, so it is fetched again here and after
    // each ride below.
    control = Manager<RocketryScaffoldControl>();
    ASSERT_NE(control, nullptr) << "the arriving floor opens the control again";
    for (int level : {3, 4, 5}) {
        control->GoUp();
        RunSeconds(1.5f);
        ASSERT_EQ(Scene(), "RocketryConstruction" + std::to_string(level));
        control = Manager<RocketryScaffoldControl>();
        ASSERT_NE(control, nullptr);
    }
    // Recorded by the time the fifth floor is reached, without the player having touched the sand.
    EXPECT_TRUE(Tools::ContainsProgressPref(K::SandInScaffoldInFifth));
    control->GoUp();
    EXPECT_TRUE(Says("top floor"));
    Held(R::Sand);
    // With sand in the briefcase the ride down must be refused, so the position stays at 5.
    control->GoDown();
    EXPECT_EQ(Tools::GetPrefInt(K::ScaffoldPosition, 1), 5) << "the sand rides only in the scaffold";
}

TEST_F(RocketryRoomsTest, OnlyTheFloorWhereTheScaffoldHangsRidesIt) {
    Tools::SetPrefInt(K::ScaffoldPosition, 1);
    EnterRoom("RocketryConstruction3");
    EXPECT_TRUE(Active("SceneElements/ScaffoldDown"));
    EXPECT_FALSE(Active("SceneElements/Scaffold"));
    // The scaffold hangs at 1 and this is floor 3, so the tap gives a hint and opens no control.
    Manager<RocketryConstructionBaseManager>()->ClickScaffold();
    EXPECT_EQ(Manager<RocketryScaffoldControl>(), nullptr);
    EXPECT_TRUE(Says("further down"));
    // a level outside the site from an old save is brought back within it
    for (auto [stored, level] : {std::pair{6, 5}, std::pair{-1, 0}, std::pair{3, 3}}) {
        // Position keeps the level within 0 to 5: a stored 6 reads as 5, -1 as 0, and 3 stays 3.
        // The last pair leaves 3 in the save, and the ladder check below needs the scaffold on
        // that floor, so it has to stay last.
        Tools::SetPrefInt(K::ScaffoldPosition, stored);
        EXPECT_EQ(RocketryScaffoldControl::Position(), level) << stored;
    }
    // the bridged ladder holds the scaffold at floor 3
    Tools::SetPrefBool(K::LadderInFlat, true);
    EnterRoom("RocketryConstruction3");
    Manager<RocketryConstructionBaseManager>()->ClickScaffold();
    auto* control = Manager<RocketryScaffoldControl>();
    ASSERT_NE(control, nullptr);
    control->GoDown();
    EXPECT_TRUE(Says("take it first"));
    EXPECT_EQ(Tools::GetPrefInt(K::ScaffoldPosition, 1), 3);
}

TEST_F(RocketryRoomsTest, APendingLossEndsTheMissionInsteadOfARide) {
    Tools::SetPrefInt(K::ScaffoldPosition, 0);
    EnterRoom("RocketryAlley");
    // Set after the room has loaded, so that it is the ride and not the entry that meets the
    // pending loss.
    Tools::SetPrefBool(PrefsKeys::Lost, true);
    Tools::SetPrefString(PrefsKeys::LostKey, "mission.lost.3");
    Manager<RocketryAlleyManager>()->ClickScaffold();
    auto* control = Manager<RocketryScaffoldControl>();
    ASSERT_NE(control, nullptr);
    control->GoUp();
    RunSeconds(2.0f);
    // The loss has to be checked before the ride stores its target. Otherwise the position would
    // read 1 here.
    EXPECT_EQ(Tools::GetPrefInt(K::ScaffoldPosition, 1), 0);
    EXPECT_EQ(Scene(), "RocketryFlat");
}

// The body cannot reach the garage in play: every street-bound exit with it is a loss of its
// own. A crafted save puts it there to show the loss and its undoing.
TEST_F(RocketryRoomsTest, TheBodyInTheOpenTrunkIsLostAndTakingItOutUndoesTheLoss) {
    // Starts with the closed trunk to show that a refused use has no side effect: no loss is set.
    // The room is entered again after the flag changes, so that it is built with the trunk open.
    Tools::SetPrefBool(K::TrunkOpen, false);
    EnterRoom("RocketryGarage");
    Use(Common::DeadBody, R::Trunk);
    EXPECT_TRUE(Says("trunk is closed"));
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::Lost));
    Tools::SetPrefBool(K::TrunkOpen, true);
    EnterRoom("RocketryGarage");
    Use(Common::DeadBody, R::Trunk);
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.4");
    EXPECT_TRUE(Tools::GetPrefBool(K::BodyInTrunk));
    EXPECT_FALSE(ItemsManager::ContainsItem(Common::DeadBody));
    EXPECT_TRUE(Active("Items/DeadBody"));
    // Taking the body back has to undo everything that putting it in did: the item, the loss and
    // the trunk's flag.
    Manager<RocketryGarageManager>()->ClickDeadBody();
    EXPECT_TRUE(ItemsManager::ContainsItem(Common::DeadBody));
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::Lost));
    // Without a default GetPrefString returns an optional, so this proves that the key was removed
    // and not merely blanked.
    EXPECT_FALSE(Tools::GetPrefString(PrefsKeys::LostKey).has_value());
    EXPECT_FALSE(Tools::GetPrefBool(K::BodyInTrunk));
}

// A save that fills the briefcase: where an add would be refused, nothing moves first.
TEST_F(RocketryRoomsTest, AFullBriefcaseChangesNothingWhereAnAddWouldBeRefused) {
    Tools::SetPrefBool(K::BoatOnSewer, true);
    Tools::SetPrefBool(K::BodyOnBoat, true);
    EnterRoom("RocketrySewer");
    // Filled once for the whole test. Each pick-up below is refused, so the briefcase stays full
    // for the next room.
    FillBriefcase();
    Manager<RocketrySewerManager>()->PickUpBody();
    EXPECT_TRUE(Tools::GetPrefBool(K::BodyOnBoat)) << "the body stays on the boat";
    EXPECT_TRUE(Says("briefcase is full"));

    // The body is still on the boat from the refusal above, and these flags move the boat to the
    // club with it.
    Tools::SetPrefBool(K::ClubSewerDiscovered, true);
    Tools::SetPrefBool(K::BoatInClub, true);
    EnterRoom("RocketrySewerClub");
    Manager<RocketrySewerClubManager>()->PickUpBody();
    EXPECT_TRUE(Tools::GetPrefBool(K::BodyOnBoat));

    Tools::SetPrefBool(K::LadderUsedClub, true);
    EnterRoom("RocketryClubExterior");
    Manager<RocketryClubExteriorManager>()->ClickWindow();
    Manager<RocketryClubExteriorManager>()->PickUpLadder();
    EXPECT_TRUE(Tools::GetPrefBool(K::LadderUsedClub)) << "the ladder stays at the window";
    // Gives a scene change time to happen, so that a window that still led inside would be
    // noticed.
    RunSeconds(1.0f);
    EXPECT_EQ(Scene(), "RocketryClubExterior");

    Tools::SetPrefBool(K::LadderUsedTestSite, true);
    EnterRoom("RocketryClubTestSite");
    Manager<RocketryClubTestSiteManager>()->PickUpLadder();
    EXPECT_TRUE(Tools::GetPrefBool(K::LadderUsedTestSite));

    Tools::SetPrefBool(PrefsKeys::Success, true);
    Tools::SetPrefBool(K::SandInScaffold, true);
    Tools::SetPrefInt(K::ScaffoldPosition, 5);
    EnterRoom("RocketryConstruction5");
    Manager<RocketryConstruction5Manager>()->PickUpScaffoldSand();
    EXPECT_TRUE(Tools::GetPrefBool(K::SandInScaffold));

    // Takes back the move to the club made earlier in this test. BoatOnSewer is still set, so the
    // boat lies in the first sewer again.
    Tools::SetPrefBool(K::BoatInClub, false);
    Tools::SetPrefBool(K::BoatFixed, true);
    EnterRoom("RocketrySewer");
    Manager<RocketrySewerManager>()->ClickBoat();
    // Picking up a patched boat adds more than one item, so neither flag may be cleared unless
    // they fit.
    EXPECT_TRUE(Tools::GetPrefBool(K::BoatOnSewer)) << "the boat stays on the water";
    EXPECT_TRUE(Tools::GetPrefBool(K::BoatFixed));
}

TEST_F(RocketryRoomsTest, AfterTheWinThePatchedBoatComesBackWithItsPatch) {
    Tools::SetPrefBool(PrefsKeys::Success, true);
    Tools::SetPrefBool(K::BoatOnSewer, true);
    Tools::SetPrefBool(K::BoatFixed, true);
    EnterRoom("RocketrySewer");
    EXPECT_TRUE(Active("EmptyWater/Patch"));
    // Gives back two items, the boat and its patch, and clears BoatFixed. A flag left set would
    // count the patch twice, once on the boat and once in the briefcase.
    Manager<RocketrySewerManager>()->ClickBoat();
    EXPECT_TRUE(ItemsManager::ContainsItem(R::Boat));
    EXPECT_TRUE(ItemsManager::ContainsItem(R::FabricGlued)) << "so the coat can still be mended";
    EXPECT_FALSE(Tools::GetPrefBool(K::BoatFixed));
    // The boat, its patch and both tap markers must vanish at once, without the room being loaded
    // again.
    EXPECT_FALSE(Active("EmptyWater/BoatDeflated"));
    EXPECT_FALSE(Active("EmptyWater/Patch"));
    EXPECT_FALSE(Active("Spotlights/BoatEmptySpot"));
    EXPECT_FALSE(Active("Spotlights/DeadBodyEmptySpot"));
}

TEST_F(RocketryRoomsTest, TheSandRaisesTheWaterAndEverythingAfloatMovesUp) {
    Tools::SetPrefBool(K::BoatOnSewer, true);
    Tools::SetPrefBool(K::BoatFixed, true);
    Tools::SetPrefBool(K::BoatInflated, true);
    EnterRoom("RocketrySewer");
    EXPECT_TRUE(Active("EmptyWater/BoatInflated"));
    EXPECT_FALSE(Active("SandWater/BoatInflated"));
    // Changes the room while it is loaded. The scene holds one set of objects for the low water
    // and one for the high, and exactly one set may show, so each check for a shown object has a
    // partner for its hidden twin.
    Use(R::Sand, R::WaterSewer);
    EXPECT_TRUE(Tools::GetPrefBool(K::SandInSewer));
    EXPECT_TRUE(Active("SandWater/BoatInflated"));
    EXPECT_TRUE(Active("SandWater/Patch"));
    EXPECT_TRUE(Active("Spotlights/BoatWaterSpot"));
    EXPECT_FALSE(Active("EmptyWater/BoatInflated"));
    EXPECT_FALSE(Active("Spotlights/BoatEmptySpot"));
    EXPECT_FALSE(Active("EmptyWater/EmptyWater1"));
    // and the room rebuilds the same after a quit
    EnterRoom("RocketrySewer");
    EXPECT_TRUE(Active("SandWater/BoatInflated"));
    EXPECT_FALSE(Active("EmptyWater/BoatInflated"));
}

TEST_F(RocketryRoomsTest, TheSecondFloorRodIsGivenOnce) {
    EnterRoom("RocketryConstruction2");
    Manager<RocketryConstruction2Manager>()->PickUpRod();
    // The second call comes before anything reloads the room, so the manager itself has to notice
    // that the rod was taken.
    Manager<RocketryConstruction2Manager>()->PickUpRod();
    const auto& items = ItemsManager::GetItems();
    EXPECT_EQ(std::count(items.begin(), items.end(), std::string(R::Rod)), 1);
    EnterRoom("RocketryConstruction2");
    EXPECT_FALSE(Active("Items/Rod")) << "hidden while a rod is held";
}

TEST_F(RocketryRoomsTest, TheLaunchEndsInSpaceEvenWithoutTheLastClipsEnd) {
    // Writes the finished preparations straight into the save, so that the button starts a launch
    // at once.
    for (const char* flag : {K::RocketInPosition, K::BandUsed, K::BodyInRocket, K::NOSUsed, K::LadderUsedTestSite})
        Tools::SetPrefBool(flag, true);
    EnterRoom("RocketryClubTestSite");
    auto* site = Manager<RocketryClubTestSiteManager>();
    site->ClickButton();
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Success));
    EXPECT_TRUE(Tools::GetPrefBool(K::BodyInSpace));
    // Input is blocked for the length of the launch. The flag isn't part of the room, so it must
    // be released at the end or taps would stay dead in the next scene.
    EXPECT_TRUE(General::ActionsInactive);
    site->Back();  // refused during the launch
    // the rocket's animation stops answering: the time-out still ends the launch
    site->rocket->onComplete.Clear();
    // The listener was removed after the launch had started, so only the time-out can bring about
    // the change of scene within these five seconds.
    RunSeconds(5.0f);
    EXPECT_EQ(Scene(), "RocketrySpace");
    EXPECT_FALSE(General::ActionsInactive);
}

TEST_F(RocketryRoomsTest, TheConeIsAJokeNotAStep) {
    EnterRoom("RocketryStreet");
    EXPECT_TRUE(Active("Items/Cone"));
    // Calls the method by name with no delay. The short run after it gives the call the frames it
    // needs.
    Manager<BaseManager>()->Invoke("ClickCone", 0.0f);
    RunSeconds(0.2f);
    EXPECT_TRUE(ItemsManager::ContainsItem(R::Cone));
    // The pick-up is recorded under the common prefix plus the item's name, yet it must add
    // nothing to the percentage.
    EXPECT_TRUE(Tools::ContainsProgressPref(PrefsKeys::PickedItem + std::string(R::Cone)));
    EXPECT_EQ(Tools::GetMissionPercentage(Missions::Rocketry), 0) << "so no path passes the total";
    EXPECT_TRUE(Active("Spotlights/ConeSpot")) << "its marker stays";
}

}  // namespace
