/*
 * Plays the Airport's computer, hall, claims belt and exterior through their managers, with
 * simulated time run forward between steps. The tests call a manager's methods directly and then
 * read what became of it in the preferences, the held items, the visible scene objects and the
 * dialog. Preferences and items outlive a change of room within a test, so a flag set in one visit
 * decides the next. Tests that play several cases in a loop therefore reset the flags they depend
 * on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/Text.h"
#include "Engine/TrackEntry.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Managers/Airport/AirportClaimsManager.h"
#include "Scripts/Managers/Airport/AirportComputerManager.h"
#include "Scripts/Managers/Airport/AirportExteriorManager.h"
#include "Scripts/Managers/Airport/AirportInteriorManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "tests/Rooms/RoomFixture.h"

namespace {

// The Airport's rooms as the game has them, entered with the mission's script.
class AirportRoomsTest : public RoomTest::RoomFixture {
protected:
    // The base fixture has to be set up before assets are copied into it, and the mission is named
    // before its script is loaded.
    void SetUp() override {
        RoomFixture::SetUp();
        for (const char* asset : {"Scenes/AirportExterior", "Scenes/AirportInterior", "Scenes/AirportComputer",
                                  "Scenes/AirportClaims", "Spine/Airport/BaggageMan",
                                  "en/airport_dialogs", "Spine/Airport/Airplane", "Spine/Airport/Flag",
                                  "Spine/Airport/Person1", "Spine/Airport/Person2", "Spine/Airport/Person3",
                                  "Spine/Airport/Person4"})
            CopyRepoAsset(asset);
        Tools::SetPrefGlobalString("CurrentMission", "Airport");
        LocalizationManager::Reload("Airport");
    }
    std::string FlightText() { return Manager<AirportComputerManager>()->flightText->text; }
    void Type(AirportComputerManager& computer, const std::string& digits) {
        // Turns a digit character into its key number, so '7' gives 7. No time runs between the
        // keys, so a whole code arrives before the 0.25 s wait for the loading can end.
        for (char c : digits) computer.ClickPad(c - '0');
    }
    // A code typed and its loading over.
    void Submit(AirportComputerManager& computer, const std::string& digits) {
        Type(computer, digits);
        RunSeconds(1.6f);
    }
    // The hall entered with the credential and `bag` held, and `bag` switched in at `position`.
    AirportInteriorManager* SwitchIn(const std::string& bag, int position) {
        Hud()->AddItem("TouristCredential", false, false, false);
        Hud()->AddItem(bag, false, false, false);
        EnterRoom("AirportInterior");
        auto* hall = Manager<AirportInteriorManager>();
        // A gtest ASSERT cannot be used in a function that returns a value, so a missing manager
        // goes back as null and the caller asserts on it.
        if (!hall) return nullptr;
        hall->MakeSwitch(bag, position);
        // Gives the switch time to play out, so callers read its settled result.
        RunSeconds(1.2f);
        return hall;
    }
    AirportComputerManager* EnterComputer() {
        EnterRoom("AirportComputer");
        return Manager<AirportComputerManager>();
    }
};

// The keypad, the loading, the list and the printer.

TEST_F(AirportRoomsTest, TheRightFlightOpensTheListWhoseRowsPrintTheirTicketsAndOtherKeysOnlyBeep) {
    auto* computer = EnterComputer();
    ASSERT_NE(computer, nullptr);
    EXPECT_EQ(FlightText(), "_  _  _  _");
    Type(*computer, "206");
    EXPECT_EQ(FlightText(), "2  0  6  _");
    computer->ClickPad(4);
    RunSeconds(0.2f);
    EXPECT_FALSE(Shown("Screen/List")) << "loading starts 0.25 s after the fourth digit";
    // Counted from the fourth digit, the checks fall at 0.2 s, 0.5 s and 1.8 s: before the
    // loading, during it and after it.
    RunSeconds(0.3f);
    EXPECT_TRUE(Shown("Screen/LoadingText"));
    RunSeconds(1.3f);
    EXPECT_TRUE(Shown("Screen/List"));
    EXPECT_TRUE(Shown("GreenDot"));
    EXPECT_FALSE(Shown("Screen/LoadingText"));
    // With the list open the pad chooses rows instead of digits, so the same ClickPad call now
    // prints.
    for (int key : {0, 9, -1}) computer->ClickPad(key);
    EXPECT_FALSE(Tools::GetPrefBool("TicketPrinted")) << "keys outside 1 to 8 print nothing";
    struct Row {
        int row;
        int ticket;
    };
    // Rows and ticket numbers differ on purpose of the check: row 5 prints ticket 1, while row 1
    // prints ticket 12. A row passed straight through as the ticket number would be caught, except
    // at row 6.
    for (Row r : std::vector<Row>{{1, 12}, {2, 4}, {3, 5}, {4, 2}, {5, 1}, {6, 6}, {7, 11}, {8, 3}}) {
        // A ticket lying in the printer blocks the next print, so the flag is cleared before each
        // row.
        Tools::SetPrefBool("TicketPrinted", false);
        computer->ClickPad(r.row);
        EXPECT_EQ(Tools::GetPrefInt("TicketNumber", -1), r.ticket) << "row " << r.row;
    }
}

TEST_F(AirportRoomsTest, AFifthKeyBeforeTheLoadingMakesTheCodeFailAndTheFieldComesBackAfterTwoSeconds) {
    auto* computer = EnterComputer();
    ASSERT_NE(computer, nullptr);
    // The code starts with the right 2064, so this fails only if the fifth key still counts while
    // the loading has not begun.
    Submit(*computer, "20644");
    EXPECT_TRUE(Shown("Screen/ErrorText"));
    EXPECT_TRUE(Shown("RedDot"));
    EXPECT_FALSE(Shown("Screen/List"));
    computer->ClickPad(1);  // dead until the reset
    RunSeconds(2.1f);
    EXPECT_FALSE(Shown("Screen/ErrorText"));
    EXPECT_FALSE(Shown("RedDot"));
    EXPECT_EQ(FlightText(), "_  _  _  _");
    // Typing the right code after the reset shows that neither the failed digits nor the key
    // pressed during the error were kept.
    Submit(*computer, "2064");
    EXPECT_TRUE(Shown("Screen/List"));
}

TEST_F(AirportRoomsTest, TheHackerCodeUnlocksItsAchievementAndLeavesTheKeypadDeadUntilTheNextEntry) {
    auto* computer = EnterComputer();
    ASSERT_NE(computer, nullptr);
    Submit(*computer, "0719");
    EXPECT_TRUE(Shown("Screen/HackerText"));
    EXPECT_TRUE(Shown("GreenDot"));
    Type(*computer, "2064");
    // Longer than both the loading and the two-second reset after an error, so a keypad that was
    // merely slow to wake would show itself here.
    RunSeconds(3.0f);
    EXPECT_FALSE(Shown("Screen/List"));
    EXPECT_FALSE(Shown("Screen/FlightText"));
    // Entering again starts a fresh visit, so the manager is fetched anew and the earlier pointer
    // is no longer used.
    computer = EnterComputer();
    ASSERT_NE(computer, nullptr);
    EXPECT_FALSE(Shown("Screen/HackerText"));
    Submit(*computer, "2064");
    EXPECT_TRUE(Shown("Screen/List"));
}

TEST_F(AirportRoomsTest, OnlyOneTicketAtATimeAndOnlyNumberOneIsTheCorrectOne) {
    auto* computer = EnterComputer();
    ASSERT_NE(computer, nullptr);
    // PrintTicket is called directly, which skips the flight code and the list and takes a ticket
    // number, not a row.
    computer->PrintTicket(6);
    RunSeconds(0.6f);
    EXPECT_TRUE(Shown("SceneElements/Ticket"));
    computer->PrintTicket(1);
    EXPECT_EQ(ShoutText(), "There's a ticket in the printer already.");
    EXPECT_EQ(Tools::GetPrefInt("TicketNumber", -1), 6) << "a second print while one lies there";
    computer->PickUpTicket();
    EXPECT_TRUE(ItemsManager::ContainsItem("Ticket"));
    EXPECT_FALSE(Tools::GetPrefBool("CorrectTicket"));
    computer->PrintTicket(1);
    EXPECT_EQ(ShoutText(), "I already have a ticket. One is plenty.");
    EXPECT_EQ(Tools::GetPrefInt("TicketNumber", -1), 6) << "nor while one is carried";
    // Thrown away (the exterior deletes the number and takes the ticket), a new one prints.
    Tools::DeletePrefsKey("TicketNumber");
    // Both traces have to go, the stored number and the held item, before the printer accepts
    // another request.
    Hud()->RemoveItem("Ticket");
    RunSeconds(0.6f);
    computer->PrintTicket(1);
    EXPECT_EQ(Tools::GetPrefInt("TicketNumber", -1), 1);
    computer->PickUpTicket();
    EXPECT_TRUE(Tools::GetPrefBool("CorrectTicket"));
}

TEST_F(AirportRoomsTest, AfterTheWinTheComputerStillSaysAnItemDoesNotWork) {
    auto* computer = EnterComputer();
    ASSERT_NE(computer, nullptr);
    // The win is recorded after entering, so the room is already running when the flag changes.
    // The unusable combination must still be answered with a shout.
    Tools::SetPrefBool(PrefsKeys::Success, true);
    Select("Alcohol");
    computer->CombineItems(Grid()->selectedItem.Get(), ObjectNamed("Key1"));
    RunSeconds(0.1f);
    EXPECT_TRUE(Dialog().Shouting);
}

// The switch: each suitcase at each place of the queue, and what it makes of the mission.

struct SwitchCase {
    const char* item;
    int position;
    const char* lostKey;  // empty: the win
    const char* received;
};

class AirportSwitchTest : public AirportRoomsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AirportSwitchTest, TheSwitchWinsOrRecordsItsLossAndHandsOverTheSuitcaseThatStoodThere) {
    const SwitchCase c = GetParam();
    auto* hall = SwitchIn(c.item, c.position);
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(Tools::GetPrefBool("SwitchDone"));
    // The preference keeps the name of the suitcase put in, under the number of its place, while
    // the one that stood there goes to the briefcase.
    EXPECT_EQ(Tools::GetPrefString("PositionBag" + std::to_string(c.position), ""), c.item);
    EXPECT_TRUE(ItemsManager::ContainsItem(c.received));
    EXPECT_FALSE(ItemsManager::ContainsItem(c.item));
    const std::string lost = c.lostKey;
    EXPECT_EQ(Tools::GetPrefBool(PrefsKeys::Success), lost.empty());
    EXPECT_EQ(Tools::GetPrefBool(PrefsKeys::Lost), !lost.empty());
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), lost);
    // The queue shows the suitcase put in, in its colour.
    std::string colour = c.item;
    // RedBaggageBodyNoStickers becomes RedBaggageNoStickers and then RedBaggage, the name of the
    // object in the scene. Each item in the table must contain "Body", because erase throws when
    // find returns npos.
    colour.erase(colour.find("Body"), 4);
    if (auto at = colour.find("NoStickers"); at != std::string::npos) colour.erase(at);
    EXPECT_TRUE(Shown("Items/PositionBag" + std::to_string(c.position) + "/" + colour));
    // One switch per attempt.
    Hud()->AddItem("BlueBaggageBody", false, false, false);
    hall->MakeSwitch("BlueBaggageBody", 4);
    // At place 4 the first suitcase must still be recorded: GreenBaggageBody stays. For places 1
    // to 3 nothing was stored under PositionBag4, so the read falls back to BlueBaggage.
    EXPECT_EQ(Tools::GetPrefString("PositionBag4", "BlueBaggage"), c.position == 4 ? c.item : "BlueBaggage");
}

// What is received depends on the place alone: place 1 gives the red suitcase, 2 the light brown,
// 3 the green and 4 the blue. In these rows a colour foreign to its place records mission.lost.1.
// The matching colour with stickers at places 1 and 2 records mission.lost.2, and the other
// matching rows record mission.lost.3. The one win is the red suitcase without stickers at place
// 1.
INSTANTIATE_TEST_SUITE_P(
    Queue, AirportSwitchTest,
    ::testing::Values(SwitchCase{"RedBaggageBodyNoStickers", 1, "", "RedBaggageNoStickers"},
                      SwitchCase{"RedBaggageBody", 1, "mission.lost.2", "RedBaggageNoStickers"},
                      SwitchCase{"RedBaggageBodyNoStickers", 2, "mission.lost.1", "LightBrownBaggageNoStickers"},
                      SwitchCase{"LightBrownBaggageBody", 2, "mission.lost.2", "LightBrownBaggageNoStickers"},
                      SwitchCase{"LightBrownBaggageBodyNoStickers", 2, "mission.lost.3", "LightBrownBaggageNoStickers"},
                      SwitchCase{"GreenBaggageBody", 3, "mission.lost.3", "GreenBaggage"},
                      SwitchCase{"BlueBaggageBody", 4, "mission.lost.3", "BlueBaggage"},
                      SwitchCase{"GreenBaggageBody", 4, "mission.lost.1", "BlueBaggage"},
                      SwitchCase{"BrownBaggageBody", 1, "mission.lost.1", "RedBaggageNoStickers"}));

TEST_F(AirportRoomsTest, CleaningASwitchedInSuitcaseWinsAtTheHeadOfTheQueueAndOtherwiseRelabelsTheLoss) {
    struct Case {
        const char* item;
        int position;
        const char* after;  // the loss key after the cleaning; empty: the win
    };
    // Cleaning leads to the result the cleaned suitcase would have had if switched in that way.
    // The red one at place 1 goes from mission.lost.2 to the win, the light brown one at place 2
    // from mission.lost.2 to mission.lost.3, and the red one at place 2 stays a loss under
    // mission.lost.1.
    for (Case c : std::vector<Case>{{"RedBaggageBody", 1, ""},
                                    {"LightBrownBaggageBody", 2, "mission.lost.3"},
                                    {"RedBaggageBody", 2, "mission.lost.1"}}) {
        // The cases share one set of preferences. With SwitchDone left over from the case before,
        // the next MakeSwitch would be ignored.
        for (const char* key : {"SwitchDone", "Success", "Lost", "RedBaggageStickersRemoved"})
            Tools::SetPrefBool(key, false);
        for (int n = 1; n <= 4; ++n) Tools::DeletePrefsKey("PositionBag" + std::to_string(n));
        auto* hall = SwitchIn(c.item, c.position);
        ASSERT_NE(hall, nullptr);
        hall->CleanBagWithAlcohol(c.position);
        const std::string after = c.after;
        EXPECT_EQ(Tools::GetPrefBool(PrefsKeys::Success), after.empty()) << c.item << " at " << c.position;
        EXPECT_EQ(Tools::GetPrefBool(PrefsKeys::Lost), !after.empty()) << c.item << " at " << c.position;
        EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), after) << c.item << " at " << c.position;
        EXPECT_EQ(Tools::GetPrefString("PositionBag" + std::to_string(c.position), ""), std::string(c.item) + "NoStickers");
    }
}

TEST_F(AirportRoomsTest, BeforeAnySwitchNoQueuedSuitcaseHasStickersToClean) {
    EnterRoom("AirportInterior");
    auto* hall = Manager<AirportInteriorManager>();
    ASSERT_NE(hall, nullptr);
    for (int n = 1; n <= 4; ++n) {
        hall->CleanBagWithAlcohol(n);
        // The cleaning must not write a name for a place where no switch was made, so the key
        // still reads as its empty default.
        EXPECT_EQ(Tools::GetPrefString("PositionBag" + std::to_string(n), ""), "") << n;
    }
}

// The hand-back at the belt earns its extra only once the suitcase is back.

TEST_F(AirportRoomsTest, AHandBackCutShortByLeavingKeepsTheSuitcaseAndEarnsNoExtra) {
    Hud()->AddItem("RedBaggageNoStickers", false, false, false);
    EnterRoom("AirportClaims");
    auto* claims = Manager<AirportClaimsManager>();
    ASSERT_NE(claims, nullptr);
    claims->ActionReturnBag("RedBaggageNoStickers");
    EXPECT_TRUE(Dialog().ShowingDialog);
    // Leaves while the dialog is still open. ActionReturnBag only starts the talk; the suitcase
    // and the extra change hands in ReturnBaggage, which has not run yet.
    EnterRoom("AirportInterior");
    EXPECT_TRUE(ItemsManager::ContainsItem("RedBaggageNoStickers"));
    EXPECT_EQ(Tools::GetMissionExtrasPercentage("Airport"), 0);

    EnterRoom("AirportClaims");
    claims = Manager<AirportClaimsManager>();
    ASSERT_NE(claims, nullptr);
    claims->ActionReturnBag("RedBaggageNoStickers");
    claims->ReturnBaggage();
    EXPECT_FALSE(ItemsManager::ContainsItem("RedBaggageNoStickers"));
    EXPECT_EQ(Tools::GetMissionExtrasPercentage("Airport"), 25) << "0.5 of the 2.0 extras";
    // Handed out again (cleaned, as it was handed back), the extra goes with it.
    Tools::SetPrefInt("TicketNumber", 1);
    Tools::SetPrefBool("RedBaggageStickersRemoved", true);
    // Ticket 1 together with the removed stickers makes GiveBaggage hand out this same suitcase,
    // so the 25 percent drops back to 0.
    claims->GiveBaggage();
    EXPECT_TRUE(ItemsManager::ContainsItem("RedBaggageNoStickers"));
    EXPECT_EQ(Tools::GetMissionExtrasPercentage("Airport"), 0);
}

// The plane: once per visit, on the seeded random source.

TEST_F(AirportRoomsTest, ThePlanePassesAtMostOncePerVisitAndTheSameSeedGivesTheSamePass) {
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::vector<std::string> passes;
        for (int visit = 0; visit < 2; ++visit) {
            // Seeded before the room is entered, so that draws made on entry repeat as well. Both
            // visits then start from the same random state.
            Engine::Random::InitState(seed);
            EnterRoom("AirportExterior");
            auto* exterior = Manager<AirportExteriorManager>();
            ASSERT_NE(exterior, nullptr);
            Engine::SkeletonAnimation* plane = exterior->airplane.Get();
            ASSERT_NE(plane, nullptr);
            RunSeconds(4.9f);
            EXPECT_FALSE(plane->GetCurrent(0)) << "no plane before 5 s";
            RunSeconds(7.0f);
            // By now 11.9 s have passed, enough for a pass to have begun. An empty track means
            // that no plane came in this visit.
            auto entry = plane->GetCurrent(0);
            const std::string pass = entry ? entry->animationName() : "none";
            // A plane played once: nothing starts again later in the visit.
            RunSeconds(20.0f);
            auto later = plane->GetCurrent(0);
            // The track may have been cleared since, but a different entry would mean a second
            // pass.
            EXPECT_TRUE(!later || later == entry) << "seed " << seed;
            passes.push_back(pass);
            seen.insert(pass);
        }
        EXPECT_EQ(passes[0], passes[1]) << "seed " << seed;
    }
    EXPECT_TRUE(seen.count("take-off") && seen.count("landing") && seen.count("none"))
        << "over twelve seeds the plane takes off, lands and stays away";
}

TEST_F(AirportRoomsTest, TheFlagsStartOutOfStepAtThirtySecondsDividedByAWholeNumber) {
    EnterRoom("AirportExterior");
    auto* exterior = Manager<AirportExteriorManager>();
    ASSERT_NE(exterior, nullptr);
    ASSERT_EQ(exterior->flags.size(), 3u);
    for (const auto& flag : exterior->flags) {
        ASSERT_TRUE(flag);
        auto entry = flag->GetCurrent(0);
        ASSERT_TRUE(entry);
        // Set at the restore; the frames since then add less than a tenth of a second.
        const float start = entry->trackTime();
        bool matches = false;
        // 30 / r is an integer division, so the accepted starts are 30, 15, 10, 7, 6, 5, 4 and 3.
        // For r = 4 it gives 7, not 7.5, and a track time of 7.05 matches while 7.5 does not.
        for (int r = 1; r <= 9; ++r) matches = matches || (start >= 30 / r && start < 30 / r + 0.1f);
        EXPECT_TRUE(matches) << start;
    }
}

}  // namespace
