/*
 * Plays through the Bank mission's rooms and modals and checks what ends up in the preferences, on
 * the screen and in the last shout. The room tests share one path: SetUp provides the assets and
 * makes Bank the current mission, a test stores the preferences it starts from, EnterRoom builds
 * the room, and clicks or taps are followed by Step or RunSeconds where a delayed effect has to
 * finish. Preferences carry state from one visit to the next, so starting values are stored before
 * the room or modal that reads them is created. The plain TEST cases need no room and call static
 * functions directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/PointerInput.h"
#include "Engine/SceneManager.h"
#include "Engine/Text.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Help/Help.h"
#include "Scripts/Managers/Bank/BankCashierManager.h"
#include "Scripts/Managers/Bank/BankComputerManager.h"
#include "Scripts/Managers/Bank/BankLaserManager.h"
#include "Scripts/Managers/Bank/BankVaultManager.h"
#include "Scripts/Managers/Bank/BankVaultPadManager.h"
#include "Scripts/Managers/Bank/Paper.h"
#include "Scripts/Managers/Bank/PaperModal.h"
#include "Scripts/Managers/Bank/SafePuzzleModal.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/UI/WindowStack.h"
#include "Zeph/Prefs.h"
#include "Zeph/SimpleCast.h"
#include "tests/Rooms/RoomFixture.h"

namespace {

using Ring = SafePuzzleModal::Ring;

// The Bank's rooms as the game has them, entered with the mission's script.
class BankRoomsTest : public RoomTest::RoomFixture {
protected:
    // The mission is named here, before a test stores a flag, because the non-global preferences
    // are kept under the current mission. Only the assets listed are there for all the tests: one
    // that goes to BankVault or BankLaser copies that scene itself before the room is needed.
    void SetUp() override {
        RoomFixture::SetUp();
        for (const char* asset : {"Scenes/BankCashier", "Scenes/BankVaultPad", "Scenes/BankComputer", "Scenes/BankSafe",
                                  "Scenes/BankAnteroom", "Prefabs/Bank/SafePuzzle", "Prefabs/Bank/Papers",
                                  "en/bank_dialogs"})
            CopyRepoAsset(asset);
        Tools::SetPrefGlobalString("CurrentMission", "Bank");
        LocalizationManager::Reload("Bank");
    }
    // Gives each key a weight of 1, so the counts expected below can be read as numbers of
    // recorded steps.
    static void Record(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) Tools::AddProgressPref(key, 1.0f);
    }
};

// ---- progress: the total is all the mission can record ----

// The road's checkpoints (the hint list) and the one key recorded with the last of them.
std::vector<std::string> ShortestWin() {
    std::vector<std::string> keys(Help::BankHelp.Values().begin(), Help::BankHelp.Values().end());
    keys.push_back(PrefsKeysBank::BodyInSecurityBox);
    return keys;
}

// The percentage is cut down, not rounded: 36 of 38 is 94.7 and gives 94, 37 of 38 is 97.4 and
// gives 97. Only the road with both optional pick-ups reaches 100, so a new recorded step in the
// mission needs TotalPrefs raised with it, or the count would pass the total.
TEST_F(BankRoomsTest, TheThreeRoadsRecordThirtySixThirtySevenAndThirtyEightOfThirtyEight) {
    EXPECT_FLOAT_EQ(PrefsKeysBank::TotalPrefs, 38.0f);
    struct Road {
        std::vector<std::string> extra;
        float count;
        int percentage;
    };
    const std::vector<Road> roads{
        {{}, 36.0f, 94},
        {{"picked_item_Passport"}, 37.0f, 97},
        {{"picked_item_Passport", "picked_item_Videocasette"}, 38.0f, 100},
    };
    for (const Road& road : roads) {
        // Wipes the steps of the road before, so that each road is counted from zero and not on
        // top of the last one.
        Tools::DeletePrefsGlobalKey("BankProgress");
        Record(ShortestWin());
        Record(road.extra);
        EXPECT_FLOAT_EQ(Tools::GetProgressCount("Bank"), road.count);
        EXPECT_EQ(Tools::GetMissionPercentage("Bank"), road.percentage);
    }
}

// ---- the cashier's clock ----

TEST(BankCashierClock, FollowsTheProgressBands) {
    // Each pair of cases sits on the two ends of a band: the clock changes at 16, 32, 48, 63 and
    // 78 percent. The bands are not equally wide, the first three cover 16 values and the next two
    // 15, so the clock cannot be had from one plain division.
    const std::vector<std::pair<int, int>> cases{{0, 0}, {15, 0}, {16, 1}, {31, 1}, {32, 2}, {47, 2},
                                                 {48, 3}, {62, 3}, {63, 4}, {77, 4}, {78, 5}, {100, 5}};
    for (const auto& [percentage, clock] : cases) EXPECT_EQ(BankCashierManager::ClockOf(percentage), clock) << percentage;
}

// The hour moves on while the player is in the hall, as the next visit shows it: one clock at a time.
TEST_F(BankRoomsTest, TheCashierClockMovesOnWithTheProgressInTheRoom) {
    // Collects the numbers of all the clocks on show rather than asking for one, so a former clock
    // left visible beside the new one fails the test too. The objects count from 1 while ClockOf
    // counts from 0: clock 0 is the object Clock1.
    auto shownClocks = [this] {
        std::vector<int> out;
        for (int i = 1; i <= 6; ++i)
            if (Shown("Clocks/Clock" + std::to_string(i))) out.push_back(i);
        return out;
    };
    EnterRoom("BankCashier");
    EXPECT_EQ(shownClocks(), std::vector<int>{1});
    // 7 of 38 is 18.4 percent, which falls in the band from 16 to 31; ClockOf gives 1 there and
    // the object shown is Clock2.
    for (int i = 0; i < 7; ++i) Tools::AddProgressPref("step" + std::to_string(i), 1.0f);  // 7 of 38: 18 %
    // No room is entered between the progress and this check, so the change has to come from the
    // running room itself.
    Step();
    EXPECT_EQ(shownClocks(), std::vector<int>{2});
    EnterRoom("BankCashier");
    EXPECT_EQ(shownClocks(), std::vector<int>{2}) << "the next visit shows the same";
}

// ---- the computer's client rows ----

TEST(BankComputerRows, PutTheSurnameFirstWhateverTheNumberOfWords) {
    // The last word counts as the surname and the others keep their order behind the comma. A
    // single word gets no comma, an empty name stays empty, and surplus blanks in front, between
    // and behind are dropped: "  Ada   Voss " becomes "Voss, Ada".
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Fritz Ambrose", "Ambrose, Fritz"},
        {"Solenne", "Solenne"},
        {"Mary Ann Whitlock", "Whitlock, Mary Ann"},
        {"  Ada   Voss ", "Voss, Ada"},
        {"", ""},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(BankComputerManager::SurnameFirst(name), shown) << name;
}

// Walks the rows in the order the player sees and compares each name with the one before. The
// comparison is that of std::string, by character code, so a sort that follows the rules of a
// language could put names in another order and fail here.
TEST_F(BankRoomsTest, TheClientListIsSortedBySurnameAndKeepsTheBoxOfEachRowsPlace) {
    EnterRoom("BankComputer");
    auto* computer = Manager<BankComputerManager>();
    ASSERT_NE(computer, nullptr);
    Engine::GameObject* rows = computer->content.Get();
    ASSERT_NE(rows, nullptr);
    // Starts empty, and an empty string is not greater than any name, so the first row passes
    // without a special case.
    std::string previous;
    bool foundClient = false;
    for (size_t i = 0; i < rows->childCount(); ++i) {
        Engine::GameObject* row = rows->GetChild(i);
        const std::string name = row->Find("Name")->GetComponent<Engine::Text>()->text;
        EXPECT_LE(previous, name) << "ordinal order";
        previous = name;
        // The row is found by its object name and not by its place in the list, so the check holds
        // wherever sorting puts it: name and box number 1051 must still belong together.
        if (row->name() == "Row52") {
            foundClient = true;
            EXPECT_EQ(name, "Ambrose, Fritz");
            EXPECT_EQ(row->Find("Button/Text")->GetComponent<Engine::Text>()->text, "1051");
        }
    }
    // Without this the test would pass unseen if no row were called Row52, because the checks
    // inside the loop would be skipped.
    EXPECT_TRUE(foundClient);
}

// A complete login is answered before the next key counts: keys typed while the error shows are
// dropped, so they never start a second answer nor wipe a later try.
TEST_F(BankRoomsTest, TheComputerIgnoresKeysWhileItsAnswerShows) {
    EnterRoom("BankComputer");
    auto* computer = Manager<BankComputerManager>();
    ASSERT_NE(computer, nullptr);
    // The fourth digit completes the login, with no enter key. 7160 is a wrong one, so half a
    // second later the error is up.
    for (int digit : {7, 1, 6, 0}) computer->ClickPad(digit);
    RunSeconds(0.5f);
    EXPECT_TRUE(Shown("Screen/Error"));
    // 9130 is the right login, typed at the wrong time. If these keys were kept or queued,
    // LoginFound would turn true or the field would not be back at EMPTY_FIELD once the error is
    // gone.
    for (int digit : {9, 1, 3, 0}) computer->ClickPad(digit);
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeysBank::LoginFound));
    RunSeconds(2.5f);
    EXPECT_FALSE(Shown("Screen/Error"));
    EXPECT_EQ(computer->password->text, BankComputerManager::EMPTY_FIELD);
    // The same digits count now, which shows that the earlier refusal came from the timing and not
    // from the code.
    for (int digit : {9, 1, 3, 0}) computer->ClickPad(digit);
    RunSeconds(3.0f);
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeysBank::LoginFound));
    EXPECT_TRUE(Shown("Screen/List"));
    EXPECT_FALSE(Shown("Screen/Login"));
}

// ---- the vault keypad ----

TEST_F(BankRoomsTest, TheVaultKeypadTakesBothCodesAndNoKeyWhileTheLightShows) {
    EXPECT_TRUE(BankVaultPadManager::IsCorrect("752522"));
    EXPECT_TRUE(BankVaultPadManager::IsCorrect("536610"));
    EXPECT_FALSE(BankVaultPadManager::IsCorrect("75252"));
    // The keypad takes no digits before the papers are solved, so the flag is stored before the
    // room is entered.
    Tools::SetPrefBool(PrefsKeysBank::PaperPuzzleDone, true);
    EnterRoom("BankVaultPad");
    auto* pad = Manager<BankVaultPadManager>();
    ASSERT_NE(pad, nullptr);
    for (char c : std::string("111111")) pad->ClickNum(c - '0');
    // Exactly 1 after six digits: the code is judged once, when it is complete, and not at each
    // key.
    EXPECT_EQ(pad->wrong, 1);
    EXPECT_TRUE(Shown("RedButton"));
    for (char c : std::string("752522")) pad->ClickNum(c - '0');
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeysBank::VaultDoorSolved)) << "typed while the red light shows";
    // Outlasts the red light; digits typed before it goes out would be dropped like those above.
    RunSeconds(1.2f);
    EXPECT_FALSE(Shown("RedButton"));
    for (char c : std::string("536610")) pad->ClickNum(c - '0');
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeysBank::VaultDoorSolved));
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeysBank::OpenVaultEffect));
}

// Types a right code, so only the missing paper puzzle can be the reason for the refusal. The
// digits must not be stored either: code stays empty, and the player gets a hint in place of the
// red light.
TEST_F(BankRoomsTest, TheVaultKeypadIsDeadUntilThePapersAreSolved) {
    EnterRoom("BankVaultPad");
    auto* pad = Manager<BankVaultPadManager>();
    ASSERT_NE(pad, nullptr);
    for (char c : std::string("752522")) pad->ClickNum(c - '0');
    EXPECT_TRUE(pad->code.empty());
    EXPECT_EQ(Dialog().lastShoutKey, "need.to.figure.out.some.clue");
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeysBank::VaultDoorSolved));
}

// Wrong codes count per visit: two, a new visit, then the third of that visit loses.
TEST_F(BankRoomsTest, TheThirdWrongCodeOfOneVisitLoses) {
    Tools::SetPrefBool(PrefsKeysBank::PaperPuzzleDone, true);
    // Looks the manager up anew at each call, because entering the room again replaces it and a
    // pointer kept from the first visit would dangle. The wait at the end lets the red light go
    // out; without it the digits of the next wrong code would be ignored and not counted.
    auto wrongCode = [this] {
        auto* pad = Manager<BankVaultPadManager>();
        ASSERT_NE(pad, nullptr);
        for (char c : std::string("123456")) pad->ClickNum(c - '0');
        RunSeconds(1.2f);
    };
    EnterRoom("BankVaultPad");
    wrongCode();
    wrongCode();
    // Four wrong codes are in by the end of this visit's first two, yet the mission is not lost:
    // the count lives in the room's manager and starts again at 0 with the new one.
    EnterRoom("BankVaultPad");
    wrongCode();
    wrongCode();
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::Lost));
    wrongCode();
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Lost));
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.4");
}

// ---- the ring puzzle ----

TEST(BankRingPuzzle, HasTwelveSolutionsAndTheDefaultsAreTwoTurnsFromOne) {
    const auto& rings = SafePuzzleModal::DefaultRings();
    // Takes the ring by value and turns the copy, so the default rings stay as they are for the
    // next position.
    auto turned = [](Ring ring, int places) {
        for (int i = 0; i < places; ++i) SafePuzzleModal::MoveRight(ring);
        return ring;
    };
    int solutions = 0;
    for (int a = 0; a < 12; ++a)
        for (int b = 0; b < 12; ++b)
            for (int c = 0; c < 12; ++c)
                solutions += SafePuzzleModal::Solved(turned(rings[0], a), turned(rings[1], b), turned(rings[2], c));
    EXPECT_EQ(solutions, 12);
    // The way from the defaults to a solution: ring 2 one place right and ring 3 one place left,
    // with ring 1 untouched. The modal tests below rely on these two turns.
    Ring ring3 = rings[2];
    SafePuzzleModal::MoveLeft(ring3);
    EXPECT_TRUE(SafePuzzleModal::Solved(rings[0], turned(rings[1], 1), ring3));
    EXPECT_FALSE(SafePuzzleModal::Solved(rings[0], rings[1], rings[2]));
    // Angle and ring have to stay in step. Twelve turns of 30 degrees bring the numbers back to
    // where they began, and the angle must then be 0 again, not -360, which would lie outside the
    // range accepted when the puzzle is loaded.
    float angle = 0.0f;
    Ring ring = rings[0];
    for (int i = 0; i < 12; ++i) {
        angle = SafePuzzleModal::NextAngle(angle, -1);
        SafePuzzleModal::MoveLeft(ring);
    }
    EXPECT_FLOAT_EQ(angle, 0.0f);
    EXPECT_EQ(ring, rings[0]);
}

// Solved, the window waits for the safe to open: the back key cannot close it in between.
TEST_F(BankRoomsTest, TheRingPuzzleCannotCloseWhileItsSuccessIsPending) {
    EnterRoom("BankSafe");
    // Makes the first of the two solving turns in the store, so that one tap is enough to finish.
    // It has to come before the modal is instantiated, since the rings are read at that point.
    Tools::SetPrefIntArray("Ring2", [] {
        Ring r = SafePuzzleModal::DefaultRings()[1];
        SafePuzzleModal::MoveRight(r);
        return r;
    }());
    auto* puzzle = InstantiateTemplate<SafePuzzleModal>("Prefabs/Bank/SafePuzzle");
    ASSERT_NE(puzzle, nullptr);
    int opened = 0;
    puzzle->Show([&] { ++opened; });
    // A Ref turns false once its object is destroyed, so it can be asked at the end whether the
    // window is gone, where a plain pointer could not.
    Engine::Ref<Engine::GameObject> window = puzzle->gameObject();
    // Ring 3 one place left: the pointer on the left half of the screen.
    Engine::PointerInput::Tap(*Object("SafePuzzleModal/Panel/Ring3/Left"));
    Step(3);
    // The flag and SafeCracked are set at once, while the callback given to Show comes later. The
    // back key and Close are tried in that gap: closing there must neither remove the window nor
    // bring the callback forward.
    ASSERT_TRUE(puzzle->done);
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeysBank::SafeCracked));
    WindowStack::HandleBackKey();
    puzzle->Close();
    Step(2);
    EXPECT_TRUE(window) << "still open until the safe opens";
    EXPECT_EQ(opened, 0);
    RunSeconds(1.2f);
    // Exactly once, although two attempts to close came in between; the window goes only after the
    // callback has run.
    EXPECT_EQ(opened, 1);
    Step(2);
    EXPECT_FALSE(window);
}

// Stored rings that no turns make: the safe could never crack, and the sum of a column overflowed.
TEST_F(BankRoomsTest, StoredRingsAndAnglesTheTurnsCannotMakeGiveWayToTheFirstOnes) {
    const Ring first = SafePuzzleModal::DefaultRings()[0];
    Ring turned = first;
    SafePuzzleModal::MoveRight(turned);
    SafePuzzleModal::MoveRight(turned);
    // Holds the right numbers in an order that no turn produces, so comparing only the contents or
    // the length would let it through.
    Ring swapped = first;
    std::swap(swapped[0], swapped[1]);
    struct Case {
        const char* name;
        Ring ring;
        Zeph::Value angle;
        bool keepsRing;
        float expectedAngle;  // the ring object's own rotation is 0
    };
    const Case cases[] = {
        {"two turns", turned, 60.0f, true, 60.0f},
        {"a full turn back", first, -330.0f, true, -330.0f},
        {"twelve of the largest int", Ring(12, 2147483647), 0.0f, false, 0.0f},
        {"twelve 99", Ring(12, 99), 0.0f, false, 0.0f},
        {"two numbers swapped", swapped, 0.0f, false, 0.0f},
        {"eleven numbers", Ring(first.begin(), first.end() - 1), 0.0f, false, 0.0f},
        {"an angle no turns give", turned, 45.0f, true, 0.0f},
        {"an angle far off", turned, Zeph::Value(1e30), true, 0.0f},
        {"an angle past a full turn", turned, 360.0f, true, 0.0f},
    };
    EnterRoom("BankSafe");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are stored before the modal exists, because it loads them while it is being
        // instantiated. The angle is written through Zeph::Prefs to allow a value of another type,
        // such as the 1e30 case.
        Tools::SetPrefIntArray("Ring1", c.ring);
        Zeph::Prefs::Set("Bank", "Ring1Angle", c.angle);
        // Remembers how many warnings there were, so that only those logged by this case's modal
        // are counted below.
        const size_t logged = Warnings().size();
        auto* puzzle = InstantiateTemplate<SafePuzzleModal>("Prefabs/Bank/SafePuzzle");
        ASSERT_NE(puzzle, nullptr);
        EXPECT_EQ(puzzle->lists[0], c.keepsRing ? c.ring : first);
        EXPECT_FLOAT_EQ(puzzle->angles[0], c.expectedAngle);
        const auto all = Warnings();
        const std::vector<std::string> warnings(all.begin() + static_cast<std::ptrdiff_t>(logged), all.end());
        const std::string refused = "[PREFS] [SafePuzzleModal.Awake] / out of range / Ring1 / default " +
                                    Zeph::SimpleCast::Json(Zeph::Value(first));
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), refused), c.keepsRing ? 0 : 1);
        // Removes this case's modal and gives the engine a step to do it, before the next case
        // creates another with the same name.
        Engine::Destroy(puzzle->gameObject());
        Step();
    }
    // Two of these values already exceed the range of int when added, and a signed overflow is
    // undefined in C++. The answer still has to be a plain false.
    EXPECT_FALSE(SafePuzzleModal::Solved(Ring(12, 2147483647), Ring(12, 2147483647), Ring(12, 2147483647 - 12)));
    EXPECT_TRUE(SafePuzzleModal::IsRotationOf(turned, first));
    EXPECT_FALSE(SafePuzzleModal::IsRotationOf(swapped, first));
}

// ---- the shredded papers ----

TEST_F(BankRoomsTest, ThePapersStartInTheirFirstOrderAndFiveSwapsSolveThem) {
    const std::array<int, 7> first{2, 5, 1, 4, 6, 0, 3};
    EXPECT_EQ(PaperModal::StoredSlots(), first);
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(PaperModal::GetDefaultPos(n), first[n - 1]);
    // A number outside 1 to 7 must give a slot and not read past the table.
    EXPECT_EQ(PaperModal::GetDefaultPos(9), 3);
    auto* papers = InstantiateTemplate<PaperModal>("Prefabs/Bank/Papers");
    ASSERT_NE(papers, nullptr);
    papers->Show([] {});
    Step(2);
    auto strip = [&](int n) { return Object("Paper" + std::to_string(n))->GetComponent<Paper>(); };
    // Clicking the same strip twice takes the selection back. If the second click counted as a
    // swap partner, or left the strip selected, the pairs below would be off by one click.
    papers->ClickStrip(*strip(4));
    papers->ClickStrip(*strip(4));
    EXPECT_FALSE(strip(4)->selected);
    EXPECT_EQ(strip(4)->pos, 4) << "selected and unselected, nothing moved";
    // Traced by slot: 1 and 6 swap slots 2 and 0, 2 and 3 swap 5 and 1, then 3 and 6 swap 5 and 2,
    // 4 and 7 swap 4 and 3, and 5 and 7 swap 6 and 4. The flag is checked before each pair, so it
    // may only come with the fifth.
    for (auto [a, b] : std::vector<std::pair<int, int>>{{1, 6}, {2, 3}, {3, 6}, {4, 7}, {5, 7}}) {
        EXPECT_FALSE(Tools::GetPrefBool(PrefsKeysBank::PaperPuzzleDone));
        papers->ClickStrip(*strip(a));
        papers->ClickStrip(*strip(b));
    }
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeysBank::PaperPuzzleDone));
    EXPECT_EQ(Dialog().lastShoutKey, "paper.puzzle.done");
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(Tools::GetPrefInt("Paper" + std::to_string(n), -1), n - 1);
    EXPECT_TRUE(PaperModal::Solved(PaperModal::StoredSlots()));
}

// Two strips stored in one slot would make the puzzle unsolvable: such a save starts the strips
// again in their first order.
TEST_F(BankRoomsTest, PapersStoredInOneSlotStartAgainInTheirFirstOrder) {
    // Seven strips in slot 0 are each in range on their own; only a check for duplicates over the
    // whole set can refuse them.
    for (int n = 1; n <= 7; ++n) Tools::SetPrefInt("Paper" + std::to_string(n), 0);
    EXPECT_EQ(PaperModal::StoredSlots(), (std::array<int, 7>{2, 5, 1, 4, 6, 0, 3}));
}

// ---- the cashier: the coffer without lime in the box is a loss the player may still undo ----

TEST_F(BankRoomsTest, APendingLossDoesNotBringThePoliceIntoTheCashier) {
    Tools::SetPrefString(PrefsKeys::LostKey, "mission.lost.1");
    Tools::SetPrefBool(PrefsKeys::Lost, true);
    Tools::SetPrefBool(PrefsKeysBank::BodyInSecurityBox, true);
    Hud()->ShowFinishMission();
    EnterRoom("BankCashier");
    RunSeconds(5.0f);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "BankCashier");
    EXPECT_FALSE(BaseManager::showingLost);
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::ProcessingPolice));
    EXPECT_FALSE(Shown("Police/Cop1"));
}

// A full briefcase refuses the coffer taken back from the box: the loss stays as it was, the coffer
// in the box.
TEST_F(BankRoomsTest, AFullBriefcaseLeavesThePendingLossAndTheCofferAsTheyAre) {
    CopyRepoAsset("Scenes/BankVault");
    Tools::SetPrefString(PrefsKeys::LostKey, "mission.lost.1");
    Tools::SetPrefBool(PrefsKeys::Lost, true);
    Tools::SetPrefBool(PrefsKeysBank::SecurityBoxOpened, true);
    Tools::SetPrefBool(PrefsKeysBank::BodyInSecurityBox, true);
    // Fills the briefcase to exactly MAX before the pick-up, so that the coffer is the one item
    // too many.
    for (int i = 0; i < ItemsManager::MAX; ++i) Hud()->AddItem("Thing" + std::to_string(i), false, false, false);
    EnterRoom("BankVault");
    auto* vault = Engine::GameObject::FindObjectOfType<BankVaultManager>();
    ASSERT_NE(vault, nullptr);
    vault->PickUpCoffer();
    EXPECT_EQ(Dialog().lastShoutKey, "briefcase.full");
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Lost));
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeysBank::BodyInSecurityBox));
    EXPECT_FALSE(ItemsManager::ContainsItem("CofferBody"));
    // Gives a wrongly started removal of the coffer time to show; checked at once, the object
    // could still be visible.
    Step(20);
    EXPECT_TRUE(Shown("Items/Coffer"));
}

// The unlocked door leads on after 0.5 s; until then no tap is taken, so a tool on the pad cannot
// break it behind the player's back.
TEST_F(BankRoomsTest, TheCashierDoorHoldsEveryTapUntilTheNextRoom) {
    CopyRepoAsset("Scenes/BankLaser");
    EnterRoom("BankCashier");
    Select("FingerprintOnTape");
    Interactable* pad = ObjectNamed("SecurityPad");
    ASSERT_NE(pad, nullptr);
    // The right item on the pad unlocks the door at once, but the scene changes later.
    // ActionsInactive covers that gap and must be lowered again by the time the next room is up,
    // or the player could do nothing there.
    Manager<BankCashierManager>()->CombineItems(Held("FingerprintOnTape"), pad);
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeysBank::CashierDoorUnlocked));
    EXPECT_TRUE(General::ActionsInactive);
    RunSeconds(2.0f);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "BankLaser");
    EXPECT_FALSE(General::ActionsInactive);
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeysBank::SecurityPadBroken));
}

// Rings and angles are stored at every turn: a puzzle left unsolved reopens as it was.
TEST_F(BankRoomsTest, TheRingPuzzleReopensAsItWasLeft) {
    EnterRoom("BankSafe");
    auto* puzzle = InstantiateTemplate<SafePuzzleModal>("Prefabs/Bank/SafePuzzle");
    ASSERT_NE(puzzle, nullptr);
    puzzle->Show([] {});
    Engine::PointerInput::Tap(*Object("SafePuzzleModal/Panel/Ring1/Right"));
    Step(3);
    Ring expected = SafePuzzleModal::DefaultRings()[0];
    SafePuzzleModal::MoveRight(expected);
    EXPECT_EQ(puzzle->lists[0], expected);
    EXPECT_FLOAT_EQ(puzzle->angles[0], 30.0f);
    puzzle->Close();
    Step(3);
    auto* again = InstantiateTemplate<SafePuzzleModal>("Prefabs/Bank/SafePuzzle");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->lists[0], expected);
    EXPECT_FLOAT_EQ(again->angles[0], 30.0f);
    EXPECT_EQ(again->lists[1], SafePuzzleModal::DefaultRings()[1]);
}

// After the win the lasers lead on whatever became of the mirror, so the tidy-up never shuts the
// player out of the inner rooms.
TEST_F(BankRoomsTest, AfterTheWinTheLasersLeadOnWithoutTheMirror) {
    CopyRepoAsset("Scenes/BankLaser");
    EnterRoom("BankLaser");
    auto* lasers = Manager<BankLaserManager>();
    ASSERT_NE(lasers, nullptr);
    // The first click comes before the win and without the mirror: the player stays and gets a
    // shout. This shows that it is the Success flag which opens the way for the second click, made
    // on the same manager in the same room.
    lasers->ClickLasers();
    RunSeconds(1.0f);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "BankLaser");
    EXPECT_EQ(Dialog().lastShoutKey, "hit.lasers.hidden");
    Tools::SetPrefBool(PrefsKeys::Success, true);
    lasers->ClickLasers();
    RunSeconds(1.0f);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "BankAnteroom");
}

}  // namespace
