/*
 * Checks how the missions' lists of allowed item pairs are loaded and asked. The resource is read
 * once per run, between the Awake and the Start of the first room, and a probe component in a
 * small scene notes what a room finds at both moments. Exists then looks a pair up in the list of
 * the mission stored in CurrentMission, while Equals compares names without any list. The lists
 * are static and outlive a test, so the file has to be copied or written before the first room is
 * entered, and the lists emptied before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/SceneManager.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

// What a room sees of the lists when it wakes and when it starts.
class CombinationsProbe : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo&) {}
    // Static, because the scene creates the component and the test has no pointer to it.
    static inline size_t atAwake = 0;
    static inline size_t atStart = 0;
    void Awake() override { atAwake = Combinations::mansionCombinations.size(); }
    void Start() override { atStart = Combinations::mansionCombinations.size(); }
};
// Lets the scene's JSON create the probe by its type name.
ENGINE_REGISTER_COMPONENT(CombinationsProbe);

// In the order of Missions::All, so that the i-th list is the i-th mission's.
std::vector<std::vector<std::string>*> AllLists() {
    // Pointers to the lists themselves, so callers can clear them and can tell a list from a copy
    // of it.
    return {&Combinations::mansionCombinations,       &Combinations::nationalParkCombinations,
            &Combinations::skyTowerCombinations,      &Combinations::cementeryCombinations,
            &Combinations::oilStationCombinations,    &Combinations::mineCombinations,
            &Combinations::dinerCombinations,         &Combinations::swampCombinations,
            &Combinations::amusementParkCombinations, &Combinations::rocketryCombinations,
            &Combinations::airportCombinations,       &Combinations::bankCombinations,
            &Combinations::cruiseCombinations};
}

class CombinationsTest : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The lists are static: start each test from nothing, as a new run does.
        for (auto* list : AllLists()) list->clear();
        // 99 is a size the mansion list does not have at either moment, so a probe that did not
        // run cannot pass for one that saw 0 or 80.
        CombinationsProbe::atAwake = CombinationsProbe::atStart = 99;
        WriteScene("Room", R"({"scene": "Room", "objects": [{"name": "Room", "components": [{"type": "CombinationsProbe"}]}]})");
    }
    void EnterFirstRoom() {
        Engine::SceneManager::LoadScene("Room");
        Step(2);  // loaded, then started
    }
    static void SetMission(const std::string& mission) {
        // An empty name removes the key, so that such a case tests "nothing stored" and not a
        // stored empty text.
        if (mission.empty())
            Tools::DeletePrefsGlobalKey("CurrentMission");
        else
            Tools::SetPrefGlobalString("CurrentMission", mission);
    }
};

TEST_F(CombinationsTest, TheFirstRoomStartsWithEveryListLoadedAtItsStoredSize) {
    CopyRepoAsset(Combinations::kResourcePath);
    EnterFirstRoom();
    EXPECT_EQ(CombinationsProbe::atAwake, 0u) << "the hook runs after the first scene is awake";
    EXPECT_EQ(CombinationsProbe::atStart, 80u) << "and before any of it starts";
    EXPECT_EQ(ErrorText(), "");

    // Lists may hold the same pair more than once, so entries and distinct pairs are counted
    // apart: 78 and 77 for the national park, where Cart_Canoe is stored twice.
    struct Size {
        const std::vector<std::string>* list;
        size_t entries;
        size_t distinct;
    };
    // Swamp comes before diner here, unlike in AllLists, so the "list i" of a failure message is a
    // position in this table.
    const Size sizes[] = {
        {&Combinations::mansionCombinations, 80, 80},        {&Combinations::nationalParkCombinations, 78, 77},
        {&Combinations::skyTowerCombinations, 57, 57},       {&Combinations::cementeryCombinations, 36, 36},
        {&Combinations::oilStationCombinations, 12, 12},     {&Combinations::mineCombinations, 42, 42},
        {&Combinations::swampCombinations, 29, 29},          {&Combinations::dinerCombinations, 21, 21},
        {&Combinations::amusementParkCombinations, 181, 174}, {&Combinations::rocketryCombinations, 119, 119},
        {&Combinations::airportCombinations, 311, 310},      {&Combinations::bankCombinations, 190, 186},
        {&Combinations::cruiseCombinations, 115, 114},
    };
    std::set<std::string> everything;
    size_t total = 0;
    for (size_t i = 0; i < std::size(sizes); ++i) {
        const auto& list = *sizes[i].list;
        EXPECT_EQ(list.size(), sizes[i].entries) << "list " << i;
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), sizes[i].distinct) << "list " << i;
        total += list.size();
        everything.insert(list.begin(), list.end());
    }
    EXPECT_EQ(total, 1271u);
    // The distinct counts of the single lists add up to 1257. The 7 missing here are pairs that
    // appear in more than one list, while the 14 between 1257 and 1271 are repeats within a list.
    EXPECT_EQ(everything.size(), 1250u);

    struct Repeat {
        const std::vector<std::string>* list;
        const char* entry;
        long times;
    };
    // The repeats are part of the stored data and have to survive loading. The pairs of an item
    // with itself are checked too, as they must be kept and stay single.
    const Repeat repeats[] = {
        {&Combinations::amusementParkCombinations, "Weights_DeadBody", 4},
        {&Combinations::amusementParkCombinations, "Weights_Weight5", 2},
        {&Combinations::bankCombinations, "SecurityPad_Screwdriver", 2},
        {&Combinations::nationalParkCombinations, "Cart_Canoe", 2},
        {&Combinations::airportCombinations, "DeadBody_RedBaggage", 2},
        {&Combinations::cruiseCombinations, "RoomService_DeadBody", 2},
        {&Combinations::dinerCombinations, "Hole_Hole", 1},
        {&Combinations::amusementParkCombinations, "BonesDeco_BonesDeco", 1},
        {&Combinations::rocketryCombinations, "Car_Car", 1},
    };
    for (const auto& r : repeats)
        EXPECT_EQ(std::count(r.list->begin(), r.list->end(), r.entry), r.times) << r.entry;

    // Once per run: a later room does not load them again.
    Combinations::mansionCombinations.clear();
    // The list was emptied by hand just above, so a second load would show as 80 entries again.
    WriteScene("Next", R"({"scene": "Next", "objects": []})");
    Engine::SceneManager::LoadScene("Next");
    Step(2);
    EXPECT_TRUE(Combinations::mansionCombinations.empty());
}

TEST_F(CombinationsTest, ExistsAsksTheCurrentMissionsListInEitherOrder) {
    CopyRepoAsset(Combinations::kResourcePath);
    EnterFirstRoom();
    struct Case {
        const char* mission;  // "" for none stored
        const char* key;
        bool allowed;
    };
    // Each row sets its own mission first. Exists splits the key at the underscores and tries the
    // first two parts in both orders: Barrel_IronRod_Old is looked up as Barrel with IronRod,
    // while Barrel_ has an empty second part that matches no stored pair.
    const Case cases[] = {
        {"Mansion", "Chloroform_DJ", true},  // stored as DJ_Chloroform
        {"Mansion", "DJ_Chloroform", true},
        {"Swamp", "Chloroform_DJ", false},
        {"Bank", "Chloroform_DJ", false},
        {"Mansion", "chloroform_DJ", false},  // case counts
        {"", "Barrel_IronRod", true},         // no mission stored: OilStation's list
        {"", "Chloroform_DJ", false},
        {"Cemetery", "DepositDoor_Keys", true},
        {"Cemetery", "Barrel_IronRod", false},
        {"Atlantis", "Barrel_IronRod", false},  // an unknown mission allows nothing
        {"OilStation", "Barrel_IronRod_Old", true},  // parts after the second are ignored
        {"OilStation", "Barrel_", false},
        {"Diner", "Hole_Hole", true},
    };
    for (const auto& c : cases) {
        SetMission(c.mission);
        EXPECT_EQ(Combinations::Exists(c.key), c.allowed) << c.mission << " " << c.key;
    }
    SetMission("Atlantis");
    // An unknown mission gets an empty list and not the one used when no mission is stored.
    EXPECT_TRUE(Combinations::GetCurrentCombinations().empty());

    // Each mission answers from its own list, the list itself.
    const auto own = AllLists();
    // Also keeps own[i] in range in the loop below.
    ASSERT_EQ(own.size(), Missions::All.size());
    for (size_t i = 0; i < Missions::All.size(); ++i) {
        SetMission(Missions::All[i]);
        // Addresses are compared, so a copy with the same pairs would fail. This relies on
        // AllLists following the order of Missions::All, so a new mission has to be added at the
        // same place in both.
        EXPECT_EQ(&Combinations::GetCurrentCombinations(), own[i]) << Missions::All[i];
    }
    // Neither the unknown mission nor the odd keys above may log an error; only a key without any
    // underscore does.
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(CombinationsTest, AKeyWithoutAnUnderscoreIsALoggedErrorNotACrash) {
    CopyRepoAsset(Combinations::kResourcePath);
    EnterFirstRoom();
    // Both keys lack an underscore and simply allow nothing. The logged error quotes the key, so
    // the place that built it can be found.
    EXPECT_FALSE(Combinations::Exists("DJ"));
    EXPECT_FALSE(Combinations::Exists(""));
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "\"DJ\" is no pair"));
}

TEST_F(CombinationsTest, EqualsTestsAPairInEitherOrderWithoutAnyList) {
    struct Case {
        const char* comb;
        const char* one;
        const char* two;
        bool equal;
    };
    // Whole names are compared, with case, so Bar does not match Barrel. Unlike Exists, which
    // ignores a third part, Equals turns IronRod_Barrel_Old down. Made_Up is in no list, which
    // shows that none is asked.
    const Case cases[] = {
        {"Hole_Hole", "Hole", "Hole", true},   {"IronRod_Barrel", "IronRod", "Barrel", true},
        {"IronRod_Barrel", "Barrel", "IronRod", true}, {"Made_Up", "Up", "Made", true},
        {"IronRod_Barrel", "IronRod", "barrel", false}, {"IronRod_Barrel", "IronRod", "Bar", false},
        {"IronRod_Barrel_Old", "IronRod", "Barrel", false}, {"IronRodBarrel", "IronRod", "Barrel", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Combinations::Equals(c.comb, c.one, c.two), c.equal) << c.comb;
}

TEST_F(CombinationsTest, AMissingFileIsAMissAndAMalformedOneALoggedErrorBothLeavingEveryListEmpty) {
    // Twelve of the thirteen lists, all valid. The cruise list is left out so that each case below
    // can complete the text in its own wrong way, or not at all. The mansion list holds one real
    // pair, which would remain if lists were filled before the whole file had been checked.
    const std::string lists = R"("mansionCombinations": ["DJ_Chloroform"], "nationalParkCombinations": [], "skyTowerCombinations": [],
        "cementeryCombinations": [], "oilStationCombinations": [], "mineCombinations": [], "swampCombinations": [],
        "dinerCombinations": [], "amusementParkCombinations": [], "rocketryCombinations": [], "airportCombinations": [],
        "bankCombinations": [])";
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    // The error names the place as a path with positions from 0, so cruiseCombinations/1 is the
    // second entry, CoinSeller, after a valid Coin_Seller.
    const Case cases[] = {
        {"not JSON", "{\"lists\": ", "malformed JSON"},
        {"unknown key", R"({"lists": {}, "extra": 1})", "/extra: unknown key"},
        {"unknown list", "{\"lists\": {" + lists + R"(, "cruiseCombinations": [], "moonCombinations": []}})", "/lists/moonCombinations: unknown list"},
        {"missing list", "{\"lists\": {" + lists + "}}", "missing list \"cruiseCombinations\""},
        {"not a pair", "{\"lists\": {" + lists + R"(, "cruiseCombinations": ["Coin_Seller", "CoinSeller"]}})", "/lists/cruiseCombinations/1: expected a pair"},
        {"three ids", "{\"lists\": {" + lists + R"(, "cruiseCombinations": ["Coin_Seller_Old"]}})", "/lists/cruiseCombinations/0"},
        {"not a text", "{\"lists\": {" + lists + R"(, "cruiseCombinations": [3]}})", "/lists/cruiseCombinations/0"},
    };
    // No resource has been copied at this point, so this first entry covers the missing file.
    EnterFirstRoom();
    EXPECT_EQ(ErrorText(), "") << "a missing file is a miss, not an error";
    EXPECT_EQ(world().log().missCount(), 1);
    for (auto* list : AllLists()) EXPECT_TRUE(list->empty());
    for (const auto& c : cases) {
        // Loading happens once per run, so each case needs a new world, and its text has to be
        // written before the room is entered.
        RestartWorld();
        WriteTemplate(Combinations::kResourcePath, c.text);
        EnterFirstRoom();
        EXPECT_TRUE(EngineTest::Contains(ErrorText(), c.error)) << c.name;
        for (auto* list : AllLists()) EXPECT_TRUE(list->empty()) << c.name;
        // The pair is in the text of most cases, so Mansion would allow it if any part of a
        // refused file had been kept.
        SetMission("Mansion");
        EXPECT_FALSE(Combinations::Exists("Chloroform_DJ")) << c.name;
    }
}

}  // namespace
