/*
 * Plays the concierge's wing through its room managers: a test enters a scene, calls the handlers
 * a tap would call, lets game time run, then checks shown objects, spoken lines, prefs and the
 * current scene. Prefs carry the state from room to room, and many are read while a room is being
 * entered, so a test sets them first and enters again to see their effect. Each entry yields a
 * manager to fetch anew. Handlers tend to write prefs at once while fades and scene changes need
 * time, which is why pref checks often stand before RunSeconds and visual ones after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Managers/Cruise/CruiseConciergeCorridorManager.h"
#include "Scripts/Managers/Cruise/CruiseConciergeRoomManager.h"
#include "Scripts/Managers/Cruise/CruiseDeckManager.h"
#include "Scripts/Managers/Cruise/CruiseInfirmaryManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Scripts/Managers/Cruise/CruiseFixture.h"

namespace {

using K = PrefsKeysCruise;
using Corridor = CruiseConciergeCorridorManager;
using Office = CruiseConciergeRoomManager;
using Infirmary = CruiseInfirmaryManager;
using Deck = CruiseDeckManager;

// When the blank third-class card may leave the game (back among the blanks, into the sea).
struct CardCase {
    // Written to PrefsKeys::Success by HoldCardFor, so a false here also clears a win left by an
    // earlier row.
    bool won;
    const char* held;  // besides the card
    bool sheetsDown;
    // The expected outcome, not an input: HoldCardFor ignores it, and the tests compare it with
    // whether the card left the briefcase.
    bool free;         // nothing needs the card any more
    std::string Name() const { return std::string(won ? "won" : "not won") + " " + held + (sheetsDown ? " sheets" : ""); }
};
// Four rows each keep one reason to hold on to the card: no win yet, the kettle, the blanket, the
// sheets down. The free row has to stay last. The sea test runs every row on one deck and
// HoldCardFor does not clear ThrownKeyCardToSea, so a refused row after it would still read true.
// The office test also relies on ending with the card put back.
const CardCase kCardCases[] = {{false, "", false, false},
                               {true, Cruise::ElectricKettle, false, false},
                               {true, Cruise::BedBlanket, false, false},
                               {true, "", true, false},
                               {true, "", false, true}};

// The concierge's wing of the ship (corridor, office, infirmary) and the deck beyond it.
class CruiseConciergeWingTest : public CruiseTest::CruiseFixture {
protected:
    void SetUp() override {
        CruiseFixture::SetUp();
        UseRooms({"CruiseConciergeCorridor", "CruiseConciergeRoom", "CruiseInfirmary", "CruiseDeck", "CruiseConciergePad",
                  "CruiseMainHall"},
                 {"Prefabs/Cruise/TunerModal", "Prefabs/Cruise/SoundRecorderModal", "Spine/Cruise/Concierge",
                  "Spine/Cruise/Nurse", "Spine/Cruise/DeckMan", "Spine/Cruise/DeckWoman", "Spine/Cruise/Seller"});
        // Scenes that doors and devices of these rooms can lead to. No test here enters one or
        // expects to arrive there; a test that does would need the scene moved to UseRooms.
        StandIn({"CruiseConciergeComputer", "CruiseSharksSuperior", "CruiseRestaurant", "CruiseTheatre",
                 "CruiseThirdClassCorridor"});
    }
    // Goes straight to a scene without calling an exit handler of the room being left, so flags
    // changed by such handlers stay as they are. The null check is an EXPECT because gtest's
    // ASSERT macros need a function returning void; callers that go on to use the pointer assert
    // it themselves.
    template <class T>
    T* Enter(const std::string& scene) {
        EnterRoom(scene);
        T* room = Manager<T>();
        EXPECT_NE(room, nullptr) << scene;
        return room;
    }
    // Follows the player's two steps: the item is selected first, then whatever the grid holds as
    // selected is combined with the target. Callers need not hand out the item beforehand; the
    // dispenser test uses an empty kettle again after the first one was swapped for a full one.
    template <class T>
    void Use(T* room, const std::string& item, const std::string& target) {
        Select(item);
        room->CombineItems(Grid()->selectedItem.Get(), ObjectNamed(target));
    }
    // Puts the briefcase and prefs into the state of one row. The kettle and blanket are taken
    // away first because rows follow one another in the same game, and a kettle left from row two
    // would make the free row fail.
    void HoldCardFor(const CardCase& c) {
        for (const char* item : {Cruise::ElectricKettle, Cruise::BedBlanket})
            if (Holds(item)) Hud()->RemoveItem(item);
        SetPref(PrefsKeys::Success, c.won);
        SetPref(K::SheetsDown, c.sheetsDown);
        Held(Cruise::KeyCardThirdClass);
        if (*c.held) Held(c.held);
    }
    // Reads the credit for an item lying in its place, stored as a number where anything above
    // zero counts. It can be lost again: the oar has it in the frame and loses it when picked up.
    static bool Extra(const std::string& item) { return Tools::GetProgressExtraPref("returned_item_" + item) > 0.0f; }
    static bool Holds(const std::string& item) { return ItemsManager::ContainsItem(item); }
    static bool Pref(const std::string& key) { return Tools::GetPrefBool(key); }
    static void SetPref(const std::string& key, bool value = true) { Tools::SetPrefBool(key, value); }
};

// ---- the corridor ----

TEST_F(CruiseConciergeWingTest, TheBoxRecordsWhoeverTypesOnceThePlayerLeavesAndGivesTheRecorderBackIntoRoomOnly) {
    Corridor* corridor = Enter<Corridor>("CruiseConciergeCorridor");
    ASSERT_NE(corridor, nullptr);
    EXPECT_FALSE(Shown("Items/SoundRecorder"));
    corridor->ClickSuggestions();
    EXPECT_TRUE(Says("suggestions box"));

    Use(corridor, Cruise::SoundRecorder, Cruise::Suggestions);
    EXPECT_FALSE(Holds(Cruise::SoundRecorder));
    EXPECT_TRUE(Pref(K::SoundRecorderInSuggestions));
    // Two records of the same step. The plain pref tells whether the recorder is in the box now
    // and is cleared when it is taken out; the progress pref tells that the step was done and must
    // outlive that, as the last check shows.
    EXPECT_TRUE(Tools::ContainsProgressPref(K::SoundRecorderInSuggestions));
    // with the concierge at his desk too: the box hears whatever happens while the player is away
    corridor->ToInfirmary();
    // Checked before time runs: the exit handler itself stores the recording, so it does not
    // depend on the scene change finishing.
    EXPECT_TRUE(Pref(K::HasRecordedPassword));
    RunSeconds(1.5f);
    EXPECT_EQ(Scene(), "CruiseInfirmary");

    corridor = Enter<Corridor>("CruiseConciergeCorridor");
    EXPECT_TRUE(Shown("Items/SoundRecorder"));
    // Leaves no free slot, so the pick-up must be refused without losing the recorder. Removing
    // the filler Thing0 then opens exactly the room needed for the same tap to succeed.
    FillBriefcase(0);
    corridor->ClickSuggestions();
    EXPECT_TRUE(Pref(K::SoundRecorderInSuggestions)) << "a full briefcase leaves it in the box";
    EXPECT_FALSE(Holds(Cruise::SoundRecorder));
    Hud()->RemoveItem("Thing0");
    corridor->ClickSuggestions();
    EXPECT_TRUE(Holds(Cruise::SoundRecorder));
    EXPECT_FALSE(Pref(K::SoundRecorderInSuggestions));
    EXPECT_TRUE(Tools::ContainsProgressPref(K::SoundRecorderInSuggestions)) << "the step stays done";
}

// Follows the errand through its flags. ConciergeGuyLeft means he is away and the door is locked;
// leaving the corridor swaps it for ConciergeGuyOpeningDoor; the next entry uses that flag up and
// plays the scene in which he types the code and opens the door.
TEST_F(CruiseConciergeWingTest, ConciergeOnAnErrandComesBackWhileThePlayerIsAwayAndTypesHisTuneBehindALockedScene) {
    SetPref(K::ConciergeGuyLeft);
    SetPref(K::SoundRecorderInSuggestions);
    Corridor* corridor = Enter<Corridor>("CruiseConciergeCorridor");
    ASSERT_NE(corridor, nullptr);
    EXPECT_FALSE(Shown("OpenDoorConcierge"));
    EXPECT_TRUE(Shown("DoorClosedSpot"));
    EXPECT_FALSE(Shown("DoorOpenSpot"));
    EXPECT_FALSE(Shown("Concierge"));
    corridor->ToConcierge();
    EXPECT_TRUE(Says("Locked"));
    corridor->Back();
    EXPECT_TRUE(Pref(K::ConciergeGuyOpeningDoor));
    EXPECT_FALSE(Pref(K::ConciergeGuyLeft));
    EXPECT_TRUE(Pref(K::HasRecordedPassword));
    RunSeconds(1.5f);
    EXPECT_EQ(Scene(), "CruiseMainHall");

    corridor = Enter<Corridor>("CruiseConciergeCorridor");
    // The result is dropped on purpose: cues played up to here must not end up in the tone list
    // collected after the scene.
    Cues();
    // The flag is cleared when the scene starts, not when it ends. Because of that, a player who
    // leaves halfway finds him in his office on return and does not get the scene again.
    EXPECT_FALSE(Pref(K::ConciergeGuyOpeningDoor));
    EXPECT_TRUE(Shown("Concierge"));
    EXPECT_TRUE(General::ActionsInactive);
    // every way out waits for the scene
    corridor->Back();
    corridor->ToDeck();
    corridor->ClickKeypad();
    corridor->ToConcierge();
    // Long enough for the scene to end and for any of the four refused exits to have changed the
    // room, had one been accepted. The scene name below therefore proves the refusals.
    RunSeconds(6.0f);
    EXPECT_EQ(Scene(), "CruiseConciergeCorridor");
    EXPECT_FALSE(General::ActionsInactive);
    EXPECT_TRUE(Shown("OpenDoorConcierge"));
    EXPECT_TRUE(Shown("DoorOpenSpot"));
    EXPECT_FALSE(Shown("DoorClosedSpot"));
    std::vector<std::string> tones;
    // Tones are told from other cues by their short names: "Ds" and "B" pass the limit of two
    // characters, longer names are skipped. A new cue with a name that short would break the
    // comparison, which also checks the order.
    for (const std::string& cue : Cues())
        if (cue.size() <= 2) tones.push_back(cue);
    EXPECT_EQ(tones, (std::vector<std::string>{"Ds", "As", "Fs", "B", "D", "F"})) << "the keys 6 1 9 2 5 8";
    corridor->ToConcierge();
    RunSeconds(1.5f);
    EXPECT_EQ(Scene(), "CruiseConciergeRoom");
}

// General::ActionsInactive is global and outlives the room that set it. If the corridor went away
// during the scene without releasing it, taps would stay blocked in every later room.
TEST_F(CruiseConciergeWingTest, LeavingInTheMiddleOfTheDoorSceneLeavesNoTapsBlockedAndNoSceneRunning) {
    SetPref(K::ConciergeGuyOpeningDoor);
    Enter<Corridor>("CruiseConciergeCorridor");
    RunSeconds(1.0f);
    EXPECT_TRUE(General::ActionsInactive);
    EnterRoom("CruiseMainHall");  // a scene change from outside the room (the pause menu, say)
    EXPECT_FALSE(General::ActionsInactive);
    // Runs past the moment the scene would have ended, so a step still pending from the old
    // corridor would show up as blocked taps or a changed scene.
    RunSeconds(6.0f);
    EXPECT_FALSE(General::ActionsInactive);
    EXPECT_EQ(Scene(), "CruiseMainHall");
    // and coming back shows him in his office, the door open
    Enter<Corridor>("CruiseConciergeCorridor");
    EXPECT_FALSE(General::ActionsInactive);
    EXPECT_TRUE(Shown("OpenDoorConcierge"));
    EXPECT_FALSE(Shown("Concierge"));
}

// The keypad is needed only when he is away and the code has not been typed. Away and locked leads
// to the pad; away with ConciergeDoorUnlocked, or with him in, leads directly to the office.
TEST_F(CruiseConciergeWingTest, TheKeypadLeadsToTheOfficeWhileHeIsInOrTheCodeWasTypedAndElseToThePad) {
    const struct {
        bool away, unlocked;
        const char* scene;
    } cases[] = {{false, false, "CruiseConciergeRoom"}, {true, false, "CruiseConciergePad"}, {true, true, "CruiseConciergeRoom"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.away ? "away" : "in") + (c.unlocked ? " unlocked" : ""));
        SetPref(K::ConciergeGuyLeft, c.away);
        SetPref(K::ConciergeDoorUnlocked, c.unlocked);
        Corridor* corridor = Enter<Corridor>("CruiseConciergeCorridor");
        ASSERT_NE(corridor, nullptr);
        corridor->ClickKeypad();
        RunSeconds(1.5f);
        EXPECT_EQ(Scene(), c.scene);
    }
    // the tuner on his door while he is in opens the office, and waits for the pad
    SetPref(K::ConciergeGuyLeft, false);
    Corridor* corridor = Enter<Corridor>("CruiseConciergeCorridor");
    Use(corridor, Cruise::Tuner, Cruise::ConciergeDoor);
    RunSeconds(1.5f);
    EXPECT_EQ(Scene(), "CruiseConciergeRoom");
    // Still set after arriving in the office: entering that room must not use up the request to
    // open the tuner.
    EXPECT_TRUE(Pref(K::OpenTuner));
}

TEST_F(CruiseConciergeWingTest, WithALossPendingEveryWayOutOfTheCorridorEndsTheMission) {
    // Back leads to the main hall even without a loss, so for that exit the scene check says
    // little and the two flag checks below carry the test. The other exits normally lead
    // elsewhere.
    for (void (Corridor::*exit)() : {&Corridor::Back, &Corridor::ToDeck, &Corridor::ToInfirmary, &Corridor::ClickKeypad,
                                     &Corridor::ToConcierge}) {
        // Set again on each pass, since the pass before has already carried its loss through to
        // the main hall.
        SetPref(PrefsKeys::Lost);
        Tools::SetPrefString(PrefsKeys::LostKey, "mission.lost.3");
        SetPref(K::ConciergeGuyLeft, false);
        Corridor* corridor = Enter<Corridor>("CruiseConciergeCorridor");
        ASSERT_NE(corridor, nullptr);
        // Flagged away only after entering, with his door open. Leaving in this state would
        // normally swap the flag for ConciergeGuyOpeningDoor, as Back does in the errand test; a
        // pending loss has to come before that step.
        SetPref(K::ConciergeGuyLeft);
        (corridor->*exit)();
        RunSeconds(2.0f);
        EXPECT_EQ(Scene(), "CruiseMainHall");
        EXPECT_TRUE(Pref(K::ConciergeGuyLeft)) << "his errand is not over for a mission that ended";
        EXPECT_FALSE(Pref(K::ConciergeGuyOpeningDoor));
    }
}

TEST_F(CruiseConciergeWingTest, TheDispenserFillsTheKettleOncePerMission) {
    Corridor* corridor = Enter<Corridor>("CruiseConciergeCorridor");
    ASSERT_NE(corridor, nullptr);
    Use(corridor, Cruise::ElectricKettle, Cruise::WaterDispenser);
    EXPECT_FALSE(Holds(Cruise::ElectricKettle));
    EXPECT_TRUE(Holds(Cruise::ElectricKettleWater));
    EXPECT_TRUE(Pref(K::PickedWater));
    EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_ElectricKettleWater"));
    // PickedWater is already set by now, yet the reply is about the full kettle. A full kettle and
    // an empty one brought back later are separate cases with separate lines.
    Use(corridor, Cruise::ElectricKettleWater, Cruise::WaterDispenser);
    EXPECT_TRUE(Says("already full"));

    // the kettle back empty from the restaurant gets no second fill
    Hud()->RemoveItem(Cruise::ElectricKettleWater);
    // The refusal has to come from PickedWater, because the full kettle is gone and an empty one
    // is in hand. The item must stay as it is when the fill is refused.
    Use(corridor, Cruise::ElectricKettle, Cruise::WaterDispenser);
    EXPECT_TRUE(Says("already taken water"));
    EXPECT_TRUE(Holds(Cruise::ElectricKettle));
    EXPECT_FALSE(Holds(Cruise::ElectricKettleWater));
}

// ---- the office ----

TEST_F(CruiseConciergeWingTest, EachConversationOffersTheNextExcuseAndTheTenthForEver) {
    Office* office = Enter<Office>("CruiseConciergeRoom");
    ASSERT_NE(office, nullptr);
    EXPECT_FALSE(Shown("Chair"));
    office->ClickConcierge();
    EXPECT_EQ(Talking(), "hit.concierge");
    // The first talk is an introduction without choices, and this flag remembers it. The loop
    // below depends on that, as it expects a single click to bring up the excuses.
    EXPECT_TRUE(Pref(std::string(PrefsKeys::CharacterTalked) + Cruise::Concierge));

    // A stored number is brought into the range 1 to 10 before use, and leaving moves it on by one
    // up to 10. So 0 is offered as 1 and becomes 2, 9 becomes 10, 10 stays 10, and 42 is offered
    // as 10 and stays there.
    const struct {
        int stored, offered, next;
        const char* excuse;
    } cases[] = {{1, 1, 2, "Someone is stuck in the lift on deck four."},
                 {2, 2, 3, "There's a fight at the casino."},
                 {9, 9, 10, "The seller is selling fake souvenirs."},
                 {10, 10, 10, "A seagull got into the ballroom."},
                 {0, 1, 2, "Someone is stuck in the lift on deck four."},
                 {42, 10, 10, "A seagull got into the ballroom."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Tools::SetPrefInt(K::ConciergeExcuseNumber, c.stored);
        // Brings him back to his desk, since ExitConcierge in the pass before sent him away and
        // there would be nobody to talk to.
        SetPref(K::ConciergeGuyLeft, false);
        office = Enter<Office>("CruiseConciergeRoom");
        ASSERT_NE(office, nullptr);
        office->ClickConcierge();
        const std::vector<std::string> shown = Dialog().ShownChoices();
        EXPECT_EQ(shown, (std::vector<std::string>{c.excuse, "Never mind."})) << "one excuse, and the way out";
        EXPECT_EQ(Office::ExcuseNumber(), c.offered);
        Dialog().HideOptions();
        office->ExitConcierge();
        EXPECT_EQ(Office::ExcuseNumber(), c.next);
        EXPECT_TRUE(Pref(K::ConciergeGuyLeft));
        EXPECT_TRUE(Tools::ContainsProgressPref(K::ConciergeGuyLeft));
        RunSeconds(1.5f);
        EXPECT_EQ(Scene(), "CruiseConciergeCorridor");
    }
    // He is still away here: the last pass ended in the corridor, and Enter leaves it without the
    // exit handler that would call him back.
    office = Enter<Office>("CruiseConciergeRoom");
    EXPECT_FALSE(Shown("Concierge"));
    EXPECT_FALSE(Shown("ConciergeSpot"));
    EXPECT_TRUE(Shown("Chair"));
}

TEST_F(CruiseConciergeWingTest, AtHisDeskTheConciergeBlocksTheOarTheCardsTheReaderAndTheComputer) {
    // Gives the reader a card to lose, so the tap on it is tested against something that could be
    // taken.
    SetPref(K::CardInReader);
    Office* office = Enter<Office>("CruiseConciergeRoom");
    ASSERT_NE(office, nullptr);
    for (void (Office::*tap)() : {&Office::PickUpOar, &Office::PickUpCard, &Office::ClickCardReader, &Office::ClickComputer}) {
        // Every tap is answered with the same words. Without silencing the last shout, the line
        // from one tap could satisfy the check for the next.
        Dialog().KillShout();
        (office->*tap)();
        EXPECT_TRUE(Says("sitting right there"));
    }
    // Time for a scene change, in case the tap on the computer had been accepted.
    RunSeconds(1.0f);
    EXPECT_EQ(Scene(), "CruiseConciergeRoom");
    EXPECT_FALSE(Holds(Cruise::Oar));
    EXPECT_FALSE(Holds(Cruise::KeyCardThirdClass));
    EXPECT_TRUE(Pref(K::CardInReader));
}

// Being in the frame and being in the briefcase exclude each other, and Extra follows the frame. A
// refused pick-up must change neither side, or the oar would be lost or doubled.
TEST_F(CruiseConciergeWingTest, TheOarCountsInItsFrameAndLeavesItOnlyIntoABriefcaseWithRoom) {
    SetPref(K::ConciergeGuyLeft);
    Office* office = Enter<Office>("CruiseConciergeRoom");
    ASSERT_NE(office, nullptr);
    EXPECT_TRUE(Extra("Oar")) << "granted by the first visit";
    FillBriefcase(0);
    office->PickUpOar();
    EXPECT_FALSE(Holds(Cruise::Oar));
    EXPECT_TRUE(Extra("Oar"));
    EXPECT_TRUE(Shown("OarSpot"));
    Hud()->RemoveItem("Thing0");
    office->PickUpOar();
    EXPECT_TRUE(Holds(Cruise::Oar));
    EXPECT_FALSE(Extra("Oar"));
    EXPECT_FALSE(Tools::ContainsProgressPref("picked_item_Oar")) << "the oar is no step of the mission";
    EXPECT_FALSE(Shown("OarSpot"));

    // the first visit's grant is once per mission; coming back holding it shows an empty frame
    office = Enter<Office>("CruiseConciergeRoom");
    EXPECT_FALSE(Extra("Oar"));
    EXPECT_FALSE(Shown("Items/Oar"));
    EXPECT_FALSE(Shown("OarShadow"));
    Use(office, Cruise::Oar, Cruise::WoodFrame);
    EXPECT_FALSE(Holds(Cruise::Oar));
    EXPECT_TRUE(Extra("Oar"));
    // The credit is back at once, but the oar, its spot and its shadow are checked only after the
    // frame has had time to show them.
    RunSeconds(1.0f);
    EXPECT_TRUE(Shown("Items/Oar"));
    EXPECT_TRUE(Shown("OarSpot"));
    EXPECT_TRUE(Shown("OarShadow"));
}

// There is one card per player, wherever it is. PickUpCard refuses while it is held and while it
// sits in the reader, so moving it between the two can never yield a second.
TEST_F(CruiseConciergeWingTest, TheBlankCardGoesIntoTheReaderWithCreditAndComesOutOnlyIntoRoom) {
    SetPref(K::ConciergeGuyLeft);
    Office* office = Enter<Office>("CruiseConciergeRoom");
    ASSERT_NE(office, nullptr);
    EXPECT_FALSE(Shown("KeyCardReader"));
    office->PickUpCard();
    EXPECT_TRUE(Holds(Cruise::KeyCardThirdClass));
    EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_KeyCardThirdClass"));
    office->PickUpCard();
    EXPECT_TRUE(Says("One key card"));

    Use(office, Cruise::KeyCardThirdClass, Cruise::CardReader);
    EXPECT_FALSE(Holds(Cruise::KeyCardThirdClass));
    EXPECT_TRUE(Pref(K::CardInReader));
    EXPECT_TRUE(Tools::ContainsProgressPref(K::CardInReader));
    office->PickUpCard();
    EXPECT_TRUE(Says("One key card")) << "one is in the reader";

    // quit and come back: the card sits in the reader, none among the blanks
    office = Enter<Office>("CruiseConciergeRoom");
    EXPECT_TRUE(Shown("KeyCardReader"));
    EXPECT_FALSE(Shown("Items/KeyCardThirdClass"));
    FillBriefcase(0);
    office->ClickCardReader();
    EXPECT_TRUE(Pref(K::CardInReader));
    EXPECT_TRUE(Shown("KeyCardReader"));
    Hud()->RemoveItem("Thing0");
    office->ClickCardReader();
    office->ClickCardReader();  // a second tap while it fades takes nothing more
    EXPECT_TRUE(Holds(Cruise::KeyCardThirdClass));
    EXPECT_FALSE(Pref(K::CardInReader));
    // CardInReader is already false while the card is still fading out. The pref guards against a
    // second take, and the picture catches up later.
    RunSeconds(1.0f);
    EXPECT_FALSE(Shown("KeyCardReader"));
    office->ClickCardReader();
    EXPECT_TRUE(Says("card reader"));
}

TEST_F(CruiseConciergeWingTest, TheCardGoesBackAmongTheBlanksOnlyAfterTheWinWithNothingLeftForIt) {
    for (const CardCase& c : kCardCases) {
        SCOPED_TRACE(c.Name());
        HoldCardFor(c);
        SetPref(K::ConciergeGuyLeft);
        // Any number will do; what matters is that it survives a refusal and is dropped together
        // with a card that is accepted.
        Tools::SetPrefString(K::ThirdClassCardNumber, "42");
        // Clears the credit before each row so that the check below measures this row alone.
        Tools::RemoveReturnProgressPref(Cruise::KeyCardThirdClass);
        Office* office = Enter<Office>("CruiseConciergeRoom");
        ASSERT_NE(office, nullptr);
        Use(office, Cruise::KeyCardThirdClass, Cruise::HotelKeyCards);
        EXPECT_EQ(Holds(Cruise::KeyCardThirdClass), !c.free);
        EXPECT_EQ(Extra("KeyCardThirdClass"), c.free);
        EXPECT_EQ(Tools::GetPrefString(K::ThirdClassCardNumber, ""), c.free ? "" : "42");
        if (!c.free) {
            EXPECT_TRUE(Says("might need"));
        }
    }
    // back among the blanks, it stays there
    Office* office = Enter<Office>("CruiseConciergeRoom");
    EXPECT_TRUE(Shown("Items/KeyCardThirdClass"));
    // The player holds no card and the reader is empty, so the refusal here comes from the card
    // having been returned.
    office->PickUpCard();
    EXPECT_TRUE(Says("One key card"));
    EXPECT_FALSE(Holds(Cruise::KeyCardThirdClass));
}

// ---- the infirmary ----

TEST_F(CruiseConciergeWingTest, TheFridgeOpensOnlyWithTheNurseAwayAndShowsTheBloodUntilTaken) {
    Infirmary* infirmary = Enter<Infirmary>("CruiseInfirmary");
    ASSERT_NE(infirmary, nullptr);
    EXPECT_TRUE(Shown("Nurse"));
    EXPECT_FALSE(Shown("NurseDead"));
    infirmary->ClickFridge();
    EXPECT_TRUE(Says("nurse is right there"));
    EXPECT_FALSE(Pref(K::FridgeOpen));

    SetPref(K::NurseLeft);
    // Entered again because the room places the nurse, her shadow and the fridge on entry.
    infirmary = Enter<Infirmary>("CruiseInfirmary");
    EXPECT_FALSE(Shown("Nurse"));
    EXPECT_FALSE(Shown("NurseShadow"));
    EXPECT_FALSE(Shown("Items/Blood"));
    infirmary->ClickFridge();
    infirmary->ClickFridge();  // still opening: ignored
    // Also proves that the second tap was ignored: had it counted, it would have closed the fridge
    // and cleared this pref.
    EXPECT_TRUE(Pref(K::FridgeOpen));
    RunSeconds(1.0f);
    EXPECT_TRUE(Shown("FridgeOpen"));
    EXPECT_TRUE(Shown("Items/Blood"));
    EXPECT_TRUE(Shown("BloodSpot"));
    infirmary->ClickFridge();
    RunSeconds(1.0f);
    EXPECT_FALSE(Pref(K::FridgeOpen));
    EXPECT_FALSE(Shown("FridgeOpen"));
    EXPECT_FALSE(Shown("Items/Blood"));
    infirmary->ClickFridge();
    RunSeconds(1.0f);
    EXPECT_TRUE(Shown("Items/Blood"));

    FillBriefcase(0);
    infirmary->PickUpBlood();
    EXPECT_FALSE(Holds(Cruise::Blood));
    EXPECT_TRUE(Shown("Items/Blood"));
    Hud()->RemoveItem("Thing0");
    infirmary->PickUpBlood();
    EXPECT_TRUE(Holds(Cruise::Blood));
    EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_Blood"));

    // quit and come back: the fridge stands open and empty
    infirmary = Enter<Infirmary>("CruiseInfirmary");
    EXPECT_TRUE(Shown("FridgeOpen"));
    EXPECT_FALSE(Shown("Items/Blood"));
    EXPECT_FALSE(Shown("BloodSpot"));
    // Closes and reopens the fridge, the same sequence that brought the blood back earlier, when
    // it had not yet been taken.
    infirmary->ClickFridge();
    RunSeconds(1.0f);
    infirmary->ClickFridge();
    RunSeconds(1.0f);
    EXPECT_FALSE(Shown("Items/Blood")) << "once taken it never shows again";
}

// Killing her only records the loss. The player stays in the room, and the mission ends at the
// next tap on the fridge or the way out, so each of the two gets its own pass.
TEST_F(CruiseConciergeWingTest, TheSpoonKillsTheNurseAndTheFridgeOrTheDoorThenEndsTheMission) {
    for (void (Infirmary::*end)() : {&Infirmary::ClickFridge, &Infirmary::Back}) {
        // Both flags are left over from the pass before; without clearing them the nurse would
        // already be dead on entry and the oar check would fail.
        SetPref(K::NurseKilled, false);
        SetPref(PrefsKeys::Lost, false);
        Infirmary* infirmary = Enter<Infirmary>("CruiseInfirmary");
        ASSERT_NE(infirmary, nullptr);
        Use(infirmary, Cruise::Oar, Cruise::Nurse);
        EXPECT_EQ(Talking(), "nurse.use.oar");
        EXPECT_FALSE(Pref(K::NurseKilled));
        // The oar only starts a dialogue. It has to be closed and given a moment before the spoon
        // is used.
        Dialog().ClickEmpty();
        Step(2);
        Use(infirmary, Cruise::Spoon, Cruise::Nurse);
        EXPECT_TRUE(Pref(K::NurseKilled));
        EXPECT_TRUE(Pref(PrefsKeys::Lost));
        EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.3");
        EXPECT_TRUE(Tools::GetPrefGlobalBool("AchievementNurseDead", false));
        RunSeconds(1.0f);
        EXPECT_FALSE(Shown("Nurse"));
        EXPECT_TRUE(Shown("NurseDead"));
        EXPECT_FALSE(Shown("NurseShadow"));
        EXPECT_EQ(Scene(), "CruiseInfirmary");
        (infirmary->*end)();
        RunSeconds(2.0f);
        EXPECT_EQ(Scene(), "CruiseMainHall");
        RunSeconds(4.0f);
        EXPECT_NE(Object("Police/Evidence"), nullptr) << "the police scene of the loss";
    }
    // quit and come back before the finish: the room keeps the dead nurse
    SetPref(K::NurseKilled);
    Enter<Infirmary>("CruiseInfirmary");
    EXPECT_TRUE(Shown("NurseDead"));
    EXPECT_FALSE(Shown("Nurse"));
    EXPECT_FALSE(Shown("NurseShadow"));
}

// ---- the deck ----

TEST_F(CruiseConciergeWingTest, EachCharacterOnDeckStartsWithItsOwnFirstLineWhicheverComesFirst) {
    Deck* deck = Enter<Deck>("CruiseDeck");
    ASSERT_NE(deck, nullptr);
    deck->ClickWoman();
    EXPECT_EQ(Talking(), "hit.woman");
    Dialog().HideDialog();
    deck->ClickMan();
    EXPECT_EQ(Talking(), "hit.man");
    Dialog().HideDialog();
    // The second click, after his opening line, brings up the choices. The question is searched
    // for in the list, so other choices may stand beside it.
    deck->ClickMan();
    const std::vector<std::string> shown = Dialog().ShownChoices();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Seen any sharks?"), shown.end());
}

TEST_F(CruiseConciergeWingTest, TheOarPushesTheManOverboardOnlyWithTheWomanGoneAndNotAfterTheWin) {
    Deck* deck = Enter<Deck>("CruiseDeck");
    ASSERT_NE(deck, nullptr);
    Use(deck, Cruise::Oar, Cruise::Man);
    EXPECT_TRUE(Says("woman is right there"));
    SetPref(K::WomanDeckLeft);
    // With the woman gone as well, the win is the only thing left that can stop the oar.
    SetPref(PrefsKeys::Success);
    deck = Enter<Deck>("CruiseDeck");
    EXPECT_FALSE(Shown("Woman"));
    EXPECT_FALSE(Shown("WomanSpot"));
    Use(deck, Cruise::Oar, Cruise::Man);
    EXPECT_TRUE(Says("Almost done"));
    EXPECT_FALSE(Pref(K::ManDeckKilled));

    // No new entry is needed: the deck reads the win when the oar is used, not when the room is
    // built.
    SetPref(PrefsKeys::Success, false);
    Use(deck, Cruise::Oar, Cruise::Man);
    EXPECT_TRUE(Pref(K::ManDeckKilled));
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.4");
    EXPECT_TRUE(Tools::GetPrefGlobalBool("AchievementManDeckDead", false));
    EXPECT_TRUE(General::ActionsInactive);
    deck->ToConciergeCorridor();  // refused while he falls
    // Covers the whole fall. The player is still on deck afterwards, so the exit tried during it
    // was refused and not merely delayed.
    RunSeconds(2.5f);
    EXPECT_EQ(Scene(), "CruiseDeck");
    EXPECT_FALSE(General::ActionsInactive);
    EXPECT_FALSE(Shown("Man"));
    EXPECT_TRUE(Says("Nobody saw"));
    deck->ToBow();
    RunSeconds(2.0f);
    EXPECT_EQ(Scene(), "CruiseMainHall") << "every exit ends the mission";
    RunSeconds(4.0f);
    EXPECT_NE(Object("Police/Evidence"), nullptr) << "the police scene of the loss";
}

TEST_F(CruiseConciergeWingTest, AManFallingWhenTheMissionEndsElsewhereLeavesNoTapsBlocked) {
    SetPref(K::WomanDeckLeft);
    Deck* deck = Enter<Deck>("CruiseDeck");
    ASSERT_NE(deck, nullptr);
    Use(deck, Cruise::Oar, Cruise::Man);
    EXPECT_TRUE(General::ActionsInactive);
    EnterRoom("CruiseMainHall");
    EXPECT_FALSE(General::ActionsInactive);
    // Longer than the 2.5 seconds in which the fall ends in the test above, so its last step would
    // have run by now if it had survived the deck.
    RunSeconds(3.0f);
    EXPECT_FALSE(General::ActionsInactive);
    EXPECT_FALSE(Says("Nobody saw")) << "the splash died with the deck";
}

TEST_F(CruiseConciergeWingTest, AfterTheWinTheSeaTakesTheRecorderAndTheCardOnceNothingNeedsIt) {
    Deck* deck = Enter<Deck>("CruiseDeck");
    ASSERT_NE(deck, nullptr);
    Use(deck, Cruise::SoundRecorder, Cruise::Sea);
    EXPECT_TRUE(Holds(Cruise::SoundRecorder)) << "before the win the sea takes nothing";
    EXPECT_FALSE(Extra(Cruise::SoundRecorder));

    for (const CardCase& c : kCardCases) {
        SCOPED_TRACE(c.Name());
        HoldCardFor(c);
        // The same deck serves all rows, so the win, the sheets and the held items must be looked
        // up at each throw.
        Use(deck, Cruise::KeyCardThirdClass, Cruise::Sea);
        EXPECT_EQ(Holds(Cruise::KeyCardThirdClass), !c.free);
        EXPECT_EQ(Pref(K::ThrownKeyCardToSea), c.free);
        EXPECT_EQ(Extra("KeyCardThirdClass"), c.free);
        if (!c.free) {
            EXPECT_TRUE(Says("might need"));
        }
        EXPECT_FALSE(General::ReturningItem) << "nothing is being put back";
    }
    // The win set by the last row still holds, and that is all the recorder needs; the same throw
    // was refused at the top of the test.
    Use(deck, Cruise::SoundRecorder, Cruise::Sea);
    EXPECT_FALSE(Holds(Cruise::SoundRecorder));
    EXPECT_TRUE(Extra("SoundRecorder"));

    // the office has no card left to show
    SetPref(K::ConciergeGuyLeft);
    Office* office = Enter<Office>("CruiseConciergeRoom");
    ASSERT_NE(office, nullptr);
    // The card carries the same returned credit as one put back among the blanks, which the office
    // does show. The credit alone therefore cannot decide what to display; ThrownKeyCardToSea is
    // what marks this card as gone.
    EXPECT_FALSE(Shown("Items/KeyCardThirdClass"));
    EXPECT_FALSE(Shown("KeyCardReader"));
}

}  // namespace
