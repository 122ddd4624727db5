/*
 * Takes the body, the kettle, the sheets and the cage through the Cruise rooms and checks the
 * stored flags, the held items, the objects on show and the scene reached. A test stores prefs,
 * enters a room so that its manager reads them, then acts through the manager's methods or through
 * Use. RunSeconds lets animations and scene changes finish before the result is checked. Entering
 * a room again stands for quitting and coming back, so what shows then must come from the save.
 * Lost and LostKey carry the endings; tests with several rounds reset both.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Engine/Services/Services.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Managers/Cruise/CruiseFirstClassRoomManager.h"
#include "Scripts/Managers/Cruise/CruiseSharksInferiorManager.h"
#include "Scripts/Managers/Cruise/CruiseSharksSuperiorManager.h"
#include "Scripts/Managers/Cruise/CruiseThirdClassRoomManager.h"
#include "Scripts/Model/CollectibleDudoVevare.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Scripts/Managers/Cruise/CruiseFixture.h"

namespace {

using K = PrefsKeysCruise;

// Cabin 42, the first-class cabin, the cage deck and the sea under it, on crafted saves.
class CruiseCabinsAndCageTest : public CruiseTest::CruiseFixture {
protected:
    void SetUp() override {
        CruiseFixture::SetUp();
        UseRooms({"CruiseThirdClassRoom", "CruiseFirstClassRoom", "CruiseSharksSuperior", "CruiseSharksInferior",
                  "CruiseMainHall"},
                 {"Spine/Cruise/Seller", "Spine/Cruise/Shark", "Spine/Cruise/Bubbles"});
        // The tests pass through these scenes by name without looking at their content.
        StandIn({"CruiseThirdClassCorridor", "CruiseThirdClassPhone", "CruiseFirstClassCorridor", "CruiseDeck"});
    }
    void TearDown() override {
        // The flag is static and the shark's meal raises it, so a test that stops in mid-meal
        // would hand it on to the next one.
        General::ActionsInactive = false;
        RoomFixture::TearDown();
    }
    // The combination goes to whichever manager the current room has, through the base type, so
    // this works in all the rooms.
    void Use(const std::string& item, const std::string& target) {
        GridItem* slot = Select(item);
        Manager<BaseManager>()->CombineItems(slot, ObjectNamed(target));
    }
    static std::string LostKey() { return Tools::GetPrefString(PrefsKeys::LostKey, ""); }
    static bool F(const std::string& key) { return Tools::GetPrefBool(key); }
    // Null while another room is loaded; the test of loss six uses that to tell the two cabins
    // apart.
    CruiseThirdClassRoomManager* Cabin() { return Manager<CruiseThirdClassRoomManager>(); }
    CruiseFirstClassRoomManager* FirstClass() { return Manager<CruiseFirstClassRoomManager>(); }
    CruiseSharksSuperiorManager* Bow() { return Manager<CruiseSharksSuperiorManager>(); }
    CruiseSharksInferiorManager* Sea() { return Manager<CruiseSharksInferiorManager>(); }
};

// ---- cabin 42 ----

TEST_F(CruiseCabinsAndCageTest, TheKettleIsFilledOnItsBaseBoiledByOneTapAndTakenHotByTheNext) {
    EnterRoom("CruiseThirdClassRoom");
    ASSERT_NE(Cabin(), nullptr);
    // Nothing in the test stores this flag: entering the cabin does.
    EXPECT_TRUE(F(K::WomanDeckLeft));
    // One method serves the kettle in each of its states. Here it takes the empty kettle; later
    // the same call boils the water, and the one after that takes the kettle hot.
    Cabin()->PickUpKettle();
    EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::ElectricKettle));
    EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_ElectricKettle"));

    // back from the dispenser, filled
    Hud()->RemoveItem(Cruise::ElectricKettle);
    // The dispenser is not visited: the empty kettle is swapped for the filled one by hand.
    Held(Cruise::ElectricKettleWater);
    EnterRoom("CruiseThirdClassRoom");
    EXPECT_FALSE(Shown("Items/ElectricKettle"));
    Use(Cruise::ElectricKettleWater, Cruise::ElectricKettleBase);
    RunSeconds(1.0f);
    EXPECT_TRUE(F(K::ElectricKettleWater));
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::ElectricKettleWater));
    EXPECT_TRUE(Shown("Items/ElectricKettle"));
    EXPECT_TRUE(Shown("Spotlights/ElectricKettleSpot"));

    Cabin()->PickUpKettle();
    EXPECT_TRUE(F(K::ElectricKettleWaterHot));
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::ElectricKettleWaterHot)) << "the first tap only boils it";
    EXPECT_TRUE(Says("boil"));

    // the hot kettle waits on its base while the briefcase is full
    FillBriefcase(0);
    Cabin()->PickUpKettle();
    RunSeconds(1.0f);
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::ElectricKettleWaterHot));
    EXPECT_TRUE(Shown("Items/ElectricKettle"));
    // The refusal has to lower this again just as a finished pick-up does, or the retry below
    // would find a pick-up still under way.
    EXPECT_FALSE(Cabin()->picking);

    // Takes out one filler item, which is all the room the next tap needs.
    Hud()->RemoveItem("Thing0");
    Cabin()->PickUpKettle();
    RunSeconds(1.0f);
    EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::ElectricKettleWaterHot));
    EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_ElectricKettleWaterHot"));
    EXPECT_FALSE(Shown("Items/ElectricKettle"));
    EXPECT_FALSE(Cabin()->picking);

    // The kettle has left for good, so the save must keep both it and its spotlight hidden.
    EnterRoom("CruiseThirdClassRoom");
    EXPECT_FALSE(Shown("Items/ElectricKettle"));
    EXPECT_FALSE(Shown("Spotlights/ElectricKettleSpot"));
}

TEST_F(CruiseCabinsAndCageTest, TheBodyLaidBackGetsItsShadowAndTheRoomRemembersWhereItIs) {
    EnterRoom("CruiseThirdClassRoom");
    ASSERT_NE(Cabin(), nullptr);
    EXPECT_TRUE(Shown("Items/DeadBody"));
    EXPECT_TRUE(Shown("SceneElements/DeadBodyShadow"));
    Cabin()->PickUpBody();
    RunSeconds(1.0f);
    EXPECT_TRUE(ItemsManager::ContainsItem(Common::DeadBody));
    // The shadow is an object of its own and has to go and come back together with the body.
    EXPECT_FALSE(Shown("SceneElements/DeadBodyShadow"));

    Use(Common::DeadBody, Cruise::CarpetedFloor);
    RunSeconds(1.0f);
    EXPECT_FALSE(ItemsManager::ContainsItem(Common::DeadBody));
    EXPECT_TRUE(Shown("Items/DeadBody"));
    EXPECT_TRUE(Shown("SceneElements/DeadBodyShadow"));

    // in the cart, anywhere else: the cabin is empty of it
    for (const char* where : {K::BodyInServiceCart, K::DeadBodyInFirstClass, K::BodyInCage, K::BodyEaten}) {
        SCOPED_TRACE(where);
        Tools::SetPrefBool(where, true);
        EnterRoom("CruiseThirdClassRoom");
        EXPECT_FALSE(Shown("Items/DeadBody"));
        EXPECT_FALSE(Shown("SceneElements/DeadBodyShadow"));
        // Cleared so that the next round has its own flag alone; with this one left up, that round
        // would pass without proving anything.
        Tools::SetPrefBool(where, false);
    }
}

TEST_F(CruiseCabinsAndCageTest, TheBodyInTheOpenCabinetIsFoundAndTheDoorEndsTheMission) {
    EnterRoom("CruiseThirdClassRoom");
    ASSERT_NE(Cabin(), nullptr);
    Held(Common::DeadBody);
    // A closed cabinet refuses the body with a line and costs nothing. The same use succeeds below
    // once the cabinet is open.
    Use(Common::DeadBody, Cruise::Cabinet);
    EXPECT_TRUE(Says("Closed"));
    EXPECT_FALSE(F(PrefsKeys::Lost));

    Cabin()->ClickCabinet();
    RunSeconds(1.0f);
    EXPECT_TRUE(F(K::RoomCabinetOpen));
    EXPECT_TRUE(Shown("SceneElements/CabinetOpen"));
    Use(Common::DeadBody, Cruise::Cabinet);
    RunSeconds(1.0f);
    EXPECT_TRUE(F(K::DeadBodyInCabinet));
    EXPECT_FALSE(ItemsManager::ContainsItem(Common::DeadBody));
    // The key of the loss and the finish button come as soon as the body is inside. Lost itself is
    // checked further down, after the player has gone out by the door.
    EXPECT_EQ(LostKey(), "mission.lost.3");
    EXPECT_TRUE(Tools::ShowingFinishMission());

    // quit and come back: the body still shows in the open cabinet
    EnterRoom("CruiseThirdClassRoom");
    // The body in the cabinet and the body on the floor are separate objects, and the saved flag
    // decides which of them shows.
    EXPECT_TRUE(Shown("Items/DeadBodyCabinet"));
    EXPECT_FALSE(Shown("Items/DeadBody"));
    // The cabinet was saved open, so this click closes it and hides the body.
    Cabin()->ClickCabinet();
    RunSeconds(1.0f);
    EXPECT_FALSE(Shown("Items/DeadBodyCabinet"));

    // Closing the cabinet does not call the loss off: leaving still ends the mission.
    Cabin()->Back();
    RunSeconds(2.0f);
    EXPECT_EQ(Scene(), "CruiseMainHall");
    EXPECT_TRUE(F(PrefsKeys::Lost));
}

TEST_F(CruiseCabinsAndCageTest, LeavingACabinWithTheBareBodyIsLossSix) {
    for (const char* room : {"CruiseThirdClassRoom", "CruiseFirstClassRoom"}) {
        SCOPED_TRACE(room);
        // Without this reset the loss of the first cabin would satisfy the checks for the second.
        Tools::SetPrefBool(PrefsKeys::Lost, false);
        Tools::SetPrefString(PrefsKeys::LostKey, "");
        EnterRoom(room);
        Held(Common::DeadBody);
        if (Cabin())
            Cabin()->Back();
        else
            FirstClass()->Back();
        EXPECT_EQ(LostKey(), "mission.lost.6");
        EXPECT_TRUE(F(PrefsKeys::Lost));
        // Lets the scene change that follows the loss run out before the next round enters its
        // room.
        RunSeconds(2.0f);
        Hud()->RemoveItem(Common::DeadBody);
    }
}

TEST_F(CruiseCabinsAndCageTest, WhileALossIsPendingThePhoneLeadsToThePolice) {
    // The loss is stored before the entry, so the cabin comes up with it already pending.
    Tools::SetPrefBool(PrefsKeys::Lost, true);
    Tools::SetPrefString(PrefsKeys::LostKey, "mission.lost.3");
    EnterRoom("CruiseThirdClassRoom");
    ASSERT_NE(Cabin(), nullptr);
    Cabin()->ClickPhone();
    RunSeconds(2.0f);
    EXPECT_EQ(Scene(), "CruiseMainHall");
}

// The ticket needs both a player who collects and a shirt not yet owned. TicketCalled is stored as
// true before each entry, and the entry clears it unless the shirt is owned, even for a player who
// does not collect.
TEST_F(CruiseCabinsAndCageTest, TheLaundryTicketShowsOnlyToACollectorWithoutTheShirt) {
    const struct {
        bool collecting;
        bool owned;
        bool shown;
        bool callAgain;  // the entry lets the laundry be called again
    } cases[] = {{true, false, true, true}, {false, false, false, true}, {true, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.collecting) + std::to_string(c.owned));
        Collectables(c.collecting);
        // No later step takes the shirt away again, so the row that owns it has to stay last.
        if (c.owned) BaseManager::AddCollectible(1);
        Tools::SetPrefBool(K::TicketCalled, true);
        EnterRoom("CruiseThirdClassRoom");
        EXPECT_EQ(Shown("Items/TicketLaundry"), c.shown);
        EXPECT_EQ(Shown("Spotlights/TicketLaundrySpot"), c.shown);
        EXPECT_EQ(F(K::TicketCalled), !c.callAgain);
    }
    Collectables(true);
    // Calls the manager directly, so it does not matter that the last row left the ticket hidden.
    Cabin()->ClickTicket();
    EXPECT_TRUE(Says("3618744"));
}

// ---- the first-class cabin ----

TEST_F(CruiseCabinsAndCageTest, TheSheetsHangFromTheBalconyAndLeadDownOnlyWithoutTheCart) {
    EnterRoom("CruiseFirstClassRoom");
    ASSERT_NE(FirstClass(), nullptr);
    // Set by the entry itself, as with the woman on the deck in cabin 42.
    EXPECT_TRUE(F(K::RestaurantPeopleLeft));
    EXPECT_FALSE(Shown("Items/BedBlanket"));
    EXPECT_FALSE(Shown("Items/KeyCardFirstClass"));
    Use(Cruise::BedBlanket, Cruise::Balcony);
    RunSeconds(1.0f);
    EXPECT_TRUE(F(K::SheetsDown));
    EXPECT_TRUE(Tools::ContainsProgressPref(K::SheetsDown));
    // The blanket moves from the player to the balcony: the item goes, and the object in the room
    // takes its place.
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::BedBlanket));
    EXPECT_TRUE(Shown("Items/BedBlanket"));

    EnterRoom("CruiseFirstClassRoom");
    EXPECT_TRUE(Shown("Items/BedBlanket"));
    EXPECT_TRUE(Shown("Spotlights/BedBlanketSpot"));

    // With the cart the way down is refused with a line, and the scene must still be the same a
    // second later. With the bare body it is open.
    Held(Cruise::RoomServiceBody);
    FirstClass()->ClickBedBlanket();
    EXPECT_TRUE(Says("cart"));
    RunSeconds(1.0f);
    EXPECT_EQ(Scene(), "CruiseFirstClassRoom");
    Hud()->RemoveItem(Cruise::RoomServiceBody);
    Held(Common::DeadBody);
    FirstClass()->ClickBedBlanket();
    RunSeconds(1.0f);
    EXPECT_EQ(Scene(), "CruiseSharksSuperior");
    // Climbing down with the body is no loss, unlike leaving by the cabin's door with it.
    EXPECT_FALSE(F(PrefsKeys::Lost));
}

TEST_F(CruiseCabinsAndCageTest, AfterTheWinTheSheetsBodyAndCardComeBackOnlyIntoRoomAndNoneIsLost) {
    Tools::SetPrefBool(PrefsKeys::Success, true);
    Tools::SetPrefBool(K::SheetsDown, true);
    Tools::SetPrefBool(K::DeadBodyInFirstClass, true);
    EnterRoom("CruiseFirstClassRoom");
    ASSERT_NE(FirstClass(), nullptr);
    // The card can go back to the bed only after the sheets are in, so the first try is refused
    // and the same use is repeated further down.
    Held(Cruise::KeyCardFirstClass);
    Use(Cruise::KeyCardFirstClass, Cruise::Bed);
    EXPECT_TRUE(Says("need")) << "not while the sheets hang";

    // With no room left, neither the sheets nor the body may be taken. Their flags have to stay as
    // they were, or the thing would vanish from both the room and the briefcase.
    FillBriefcase(0);
    FirstClass()->ClickBedBlanket();
    FirstClass()->PickUpDeadBody();
    EXPECT_TRUE(F(K::SheetsDown));
    EXPECT_TRUE(F(K::DeadBodyInFirstClass));
    EXPECT_TRUE(Shown("Items/BedBlanket"));
    EXPECT_TRUE(Shown("Items/DeadBody"));
    EXPECT_EQ(Scene(), "CruiseFirstClassRoom");

    Hud()->RemoveItem("Thing1");
    // After the win this tap takes the sheets in, where before it led down to the cage deck.
    FirstClass()->ClickBedBlanket();
    RunSeconds(1.0f);
    EXPECT_FALSE(F(K::SheetsDown));
    EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::BedBlanket));
    Use(Cruise::KeyCardFirstClass, Cruise::Bed);
    RunSeconds(1.0f);
    EXPECT_TRUE(F(K::KeyCardFirstClassReturned));
    // The return is also recorded as an extra of the progress, where any value above zero means
    // that it was stored.
    EXPECT_GT(Tools::GetProgressExtraPref("returned_item_KeyCardFirstClass"), 0.0f);

    EnterRoom("CruiseFirstClassRoom");
    EXPECT_TRUE(Shown("Items/KeyCardFirstClass"));
    EXPECT_FALSE(Shown("Items/BedBlanket"));
    // The body was refused earlier and not tried again, so it must still be lying in the room.
    EXPECT_TRUE(Shown("Items/DeadBody"));
}

// ---- the cage deck ----

TEST_F(CruiseCabinsAndCageTest, BloodGoesOnTheBodyInTheOpenCageWhereverItIsPoured) {
    // The cage, its door and the body in it are three objects to tap, and pouring the blood on any
    // of them has to give the same result.
    for (const char* target : {Cruise::Cage, Cruise::CageDoor, Common::DeadBody}) {
        SCOPED_TRACE(target);
        // Takes the cage back to closed, empty and without blood, since the round before left all
        // four flags up.
        for (const char* key : {K::CageOpen, K::BodyInCage, K::BloodInBody, K::BloodUsed}) Tools::SetPrefBool(key, false);
        EnterRoom("CruiseSharksSuperior");
        ASSERT_NE(Bow(), nullptr);
        EXPECT_FALSE(Shown("SceneElements/DeadBody"));
        Held(Common::DeadBody);
        // The first try meets a closed door. The body stays with the player and goes in through
        // the same kind of use after ClickCageDoor.
        Use(Common::DeadBody, Cruise::Cage);
        EXPECT_TRUE(Says("closed"));
        Bow()->ClickCageDoor();
        RunSeconds(1.0f);
        EXPECT_TRUE(F(K::CageOpen));
        EXPECT_TRUE(Tools::ContainsProgressPref(K::CageOpen));
        EXPECT_TRUE(Shown("SceneElements/DoorOpen"));
        Held(Cruise::Blood);
        Use(Cruise::Blood, Cruise::Cage);
        EXPECT_TRUE(Says("empty cage")) << "no body in the cage yet";
        // A refused use must not spend the blood, which is needed again a few lines below.
        EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::Blood));
        Use(Common::DeadBody, Cruise::CageDoor);
        RunSeconds(1.0f);
        EXPECT_TRUE(F(K::BodyInCage));
        EXPECT_TRUE(Shown("SceneElements/DeadBody"));
        Use(Cruise::Blood, target);
        RunSeconds(1.0f);
        EXPECT_TRUE(F(K::BloodInBody));
        EXPECT_TRUE(F(K::BloodUsed));
        EXPECT_TRUE(Tools::ContainsProgressPref(K::BloodInBody));
        EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::Blood));

        // The room is rebuilt from the flags alone, so body, blood and open door all have to show
        // without any action.
        EnterRoom("CruiseSharksSuperior");
        EXPECT_TRUE(Shown("SceneElements/DeadBody"));
        EXPECT_TRUE(Shown("SceneElements/Blood"));
        EXPECT_TRUE(Shown("SceneElements/DoorOpen"));
        EXPECT_FALSE(Shown("SceneElements/DoorClose"));
    }
}

// The way out matters as well as the load: the bare body is free to go up the sheets but is loss 6
// on the deck. A body left in the raised cage is loss 8 by either way, and the cart on the deck is
// loss 7.
TEST_F(CruiseCabinsAndCageTest, TheWayOutOfTheBowIsALossWithTheBodyInTheRaisedCageOrCarried) {
    const struct {
        const char* held;  // "" for nothing
        bool bodyInCage;
        bool cageDown;
        bool upTheSheets;
        const char* loss;  // "" for the way is free
    } cases[] = {
        // the free way first: a finished mission's police scene holds the scene changes after it
        {Common::DeadBody, false, false, true, ""},
        {"", true, false, false, "mission.lost.8"},
        {"", true, false, true, "mission.lost.8"},
        {Common::DeadBody, false, false, false, "mission.lost.6"},
        {Cruise::RoomServiceBody, false, false, false, "mission.lost.7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.held) + (c.bodyInCage ? " caged" : "") + (c.cageDown ? " down" : "") +
                     (c.upTheSheets ? " up" : " deck"));
        Tools::SetPrefBool(PrefsKeys::Lost, false);
        Tools::SetPrefString(PrefsKeys::LostKey, "");
        // Items stay with the player from round to round, so those of the last one are taken away
        // before the new row's are given.
        for (const char* item : {Common::DeadBody, Cruise::RoomServiceBody})
            if (ItemsManager::ContainsItem(item)) Hud()->RemoveItem(item);
        Tools::SetPrefBool(K::BodyInCage, c.bodyInCage);
        // The cage is up in all of these rows; the lowered one has a test of its own below.
        Tools::SetPrefBool(K::CageDown, c.cageDown);
        // The sheets have to hang in each round, as they are the way up that ClickSheets takes.
        Tools::SetPrefBool(K::SheetsDown, true);
        EnterRoom("CruiseSharksSuperior");
        ASSERT_NE(Bow(), nullptr);
        if (*c.held) Held(c.held);
        if (c.upTheSheets)
            Bow()->ClickSheets();
        else
            Bow()->Back();
        // The key was emptied above, so a free way has to leave it empty, and Lost must agree with
        // it.
        EXPECT_EQ(LostKey(), c.loss);
        EXPECT_EQ(F(PrefsKeys::Lost), *c.loss != 0);
        RunSeconds(2.0f);
        // The scene reached is checked for the free way alone, because a loss leads elsewhere.
        if (!*c.loss) {
            EXPECT_EQ(Scene(), c.upTheSheets ? "CruiseFirstClassRoom" : "CruiseDeck");
        }
    }
}

// The counterpart of loss 8: the same body in the same cage, but with CageDown stored, so walking
// off to the deck is allowed.
TEST_F(CruiseCabinsAndCageTest, TheBodyInTheLoweredCageMayStayBehind) {
    Tools::SetPrefBool(K::BodyInCage, true);
    Tools::SetPrefBool(K::CageDown, true);
    EnterRoom("CruiseSharksSuperior");
    ASSERT_NE(Bow(), nullptr);
    Bow()->Back();
    RunSeconds(2.0f);
    EXPECT_FALSE(F(PrefsKeys::Lost));
    EXPECT_EQ(Scene(), "CruiseDeck");
}

TEST_F(CruiseCabinsAndCageTest, TheCageGoesDownIntoTheSeaAndComesBackUpWithItsExtra) {
    Tools::SetPrefBool(K::CageOpen, true);
    Tools::SetPrefBool(K::BodyInCage, true);
    EnterRoom("CruiseSharksSuperior");
    ASSERT_NE(Bow(), nullptr);
    EXPECT_FALSE(Shown("LeverDown"));
    Bow()->ClickControls();
    // Stored at the click, before the cage has finished moving, so quitting on the way down keeps
    // it lowered.
    EXPECT_TRUE(F(K::CageDown));
    EXPECT_TRUE(Tools::ContainsProgressPref(K::CageDown));
    Bow()->Back();  // nothing moves while the cage sinks
    EXPECT_FALSE(F(PrefsKeys::Lost));
    RunSeconds(1.5f);
    // The scene changes by itself at the end of the descent; the test makes no further call for
    // it.
    EXPECT_EQ(Scene(), "CruiseSharksInferior");
    ASSERT_NE(Sea(), nullptr);
    EXPECT_FALSE(F(PrefsKeys::Success)) << "no blood, no shark";
    RunSeconds(2.5f);
    EXPECT_TRUE(Says("blood") || Says("shark"));
    Sea()->ClickCage();
    EXPECT_TRUE(Says(""));

    Sea()->Back();
    RunSeconds(1.5f);
    EXPECT_EQ(Scene(), "CruiseSharksSuperior");
    // Back on deck the cage is still below, so the raised lever, the cage door and the body have
    // to stay hidden until the controls bring it up.
    EXPECT_FALSE(Shown("LeverUp"));
    EXPECT_FALSE(Shown("CageDoor"));
    EXPECT_FALSE(Shown("SceneElements/DeadBody"));
    // The same method lowers and raises the cage, going by where it is now.
    Bow()->ClickControls();
    RunSeconds(1.0f);
    EXPECT_FALSE(F(K::CageDown));
    EXPECT_GT(Tools::GetProgressExtraPref("returned_item_CageDown"), 0.0f);
    EXPECT_TRUE(Shown("CageDoor"));
    EXPECT_TRUE(Shown("LeverUp"));
    EXPECT_TRUE(Shown("SceneElements/DeadBody"));
    // Has to be down again after the ride, or the bow would go on refusing to act as it did during
    // the descent.
    EXPECT_FALSE(Bow()->moving);
}

// A restart undoes the loss but not the whole mission. The caged body is still in its cage, while
// the one from the cabinet is back on the cabin's floor.
TEST_F(CruiseCabinsAndCageTest, TheRestartPutsTheBodyBackWhereTheLossLeftIt) {
    const struct {
        const char* loss;
        const char* flag;  // set by the loss
        const char* scene;
        const char* body;  // where the body shows after the restart
    } cases[] = {
        {"mission.lost.8", K::BodyInCage, "CruiseSharksSuperior", "SceneElements/DeadBody"},
        {"mission.lost.3", K::DeadBodyInCabinet, "CruiseMainHall", "Items/DeadBody"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loss);
        Tools::SetPrefBool(c.flag, true);
        Tools::SetPrefBool(PrefsKeys::Lost, true);
        Tools::SetPrefString(PrefsKeys::LostKey, c.loss);
        EnterRoom("CruiseDeck");
        Hud()->RestartCruiseMission();
        RunSeconds(5.0f);
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_FALSE(F(PrefsKeys::Lost));
        // The restart after loss 3 ends in the main hall, so the cabin has to be entered to see
        // the body. After loss 8 the player already stands on the cage deck.
        if (std::string(c.scene) != "CruiseSharksSuperior") EnterRoom("CruiseThirdClassRoom");
        EXPECT_TRUE(Shown(c.body));
        // Each round may have its own place for the body only, so this one is cleared before the
        // next.
        Tools::SetPrefBool(c.flag, false);
    }
}

// ---- under water ----

TEST_F(CruiseCabinsAndCageTest, TheSharkMealIsTheWinStoredAtOnceAndTheWayUpWaitsForItsEnd) {
    // The meal needs all four: an open door, the body, the blood on it and the lowered cage. The
    // test after this one leaves out the door and gets no meal.
    for (const char* key : {K::CageOpen, K::BodyInCage, K::BloodInBody, K::CageDown}) Tools::SetPrefBool(key, true);
    // A loss is pending on purpose, to show that the win clears both the flag and its key.
    Tools::SetPrefBool(PrefsKeys::Lost, true);
    Tools::SetPrefString(PrefsKeys::LostKey, "mission.lost.4");
    EnterRoom("CruiseSharksInferior");
    ASSERT_NE(Sea(), nullptr);
    // Checked before any time has run: the win is stored on entry, so quitting during the meal
    // cannot lose it.
    EXPECT_TRUE(F(PrefsKeys::Success));
    EXPECT_TRUE(F(K::BodyEaten));
    // Body and blood leave the cage in the save as well, which keeps a later entry from starting
    // the meal again.
    EXPECT_FALSE(F(K::BodyInCage));
    EXPECT_FALSE(F(K::BloodInBody));
    EXPECT_FALSE(F(PrefsKeys::Lost));
    EXPECT_EQ(LostKey(), "");
    EXPECT_TRUE(Tools::ShowingFinishMission()) << "the finish is saved with the win";
    EXPECT_TRUE(General::ActionsInactive);

    RunSeconds(3.0f);
    // Three seconds in, the meal is still going and the tap on the way up is ignored. The 11
    // seconds below bring the total to 15, by when it has to be over.
    Sea()->Back();
    RunSeconds(1.0f);
    EXPECT_EQ(Scene(), "CruiseSharksInferior") << "the way up waits for the meal";
    RunSeconds(11.0f);
    EXPECT_FALSE(Sea()->eating);
    EXPECT_FALSE(General::ActionsInactive);
    EXPECT_FALSE(Shown("Items/DeadBody"));
    EXPECT_TRUE(Shown("Items/Money"));
    EXPECT_FALSE(Shown("SceneElements/BloodBig"));

    // quit and come back: the same sea, no second meal
    EnterRoom("CruiseSharksInferior");
    // Nothing is played on this entry, so the player can act straight away and the way up works at
    // once.
    EXPECT_FALSE(General::ActionsInactive);
    EXPECT_FALSE(Shown("Items/DeadBody"));
    EXPECT_FALSE(Shown("SceneElements/Blood"));
    EXPECT_TRUE(Shown("Items/Money"));
    Sea()->Back();
    RunSeconds(1.0f);
    EXPECT_EQ(Scene(), "CruiseSharksSuperior");
}

TEST_F(CruiseCabinsAndCageTest, BehindAClosedDoorTheSharkOnlySwimsPast) {
    // The flags of the meal without CageOpen: that alone keeps the shark from the body.
    for (const char* key : {K::BodyInCage, K::BloodInBody, K::CageDown}) Tools::SetPrefBool(key, true);
    EnterRoom("CruiseSharksInferior");
    ASSERT_NE(Sea(), nullptr);
    RunSeconds(3.0f);
    EXPECT_FALSE(F(PrefsKeys::Success));
    EXPECT_FALSE(F(K::BodyEaten));
    // Nothing was eaten, so the body has to stay in the cage in the save.
    EXPECT_TRUE(F(K::BodyInCage));
    EXPECT_FALSE(General::ActionsInactive);
    EXPECT_TRUE(Shown("SceneElements/CageClose"));
    EXPECT_FALSE(Shown("SceneElements/CageOpen"));
    Sea()->ClickDeadBody();
    EXPECT_TRUE(Says(""));
}

TEST_F(CruiseCabinsAndCageTest, AWonSaveThatNeverSavedItsFinishGetsTheButtonOnEntry) {
    Tools::SetPrefBool(PrefsKeys::Success, true);
    Tools::SetPrefBool(K::BodyEaten, true);
    // Shows that the two flags do not bring the button by themselves, so its presence below is the
    // work of the entry.
    EXPECT_FALSE(Tools::ShowingFinishMission());
    EnterRoom("CruiseSharksInferior");
    EXPECT_TRUE(Tools::ShowingFinishMission());
}

}  // namespace
