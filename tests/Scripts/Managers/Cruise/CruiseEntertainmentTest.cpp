/*
 * Plays the theatre, casino and restaurant on their own scenes and checks what a player would see,
 * carry and have saved. A test usually writes prefs and items first, enters the room so that it
 * builds itself from them, acts through the manager or Use(), lets time run and then reads prefs,
 * items, objects and shouts. Prefs and items last from one EnterRoom to the next within a test, so
 * re-entry can be checked and later steps build on earlier ones. General::ActionsInactive is the
 * shared sign of a running sequence: taps and ways out are expected to be dead until it clears.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Managers/Cruise/CruiseCasinoManager.h"
#include "Scripts/Managers/Cruise/CruiseRestaurantManager.h"
#include "Scripts/Managers/Cruise/CruiseTheatreManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Scripts/Managers/Cruise/CruiseFixture.h"

namespace {

using K = PrefsKeysCruise;

// The theatre, the casino and the restaurant with their own scenes, the hall they lead back to
// and the mission's script.
class CruiseEntertainmentTest : public CruiseTest::CruiseFixture {
protected:
    void SetUp() override {
        CruiseFixture::SetUp();
        // The first list names scenes and the second gives asset paths as they are. The hall is
        // here because a loss in the casino and the restaurant's Back() both end there. UseRooms
        // also selects the mission and reloads its texts, which Says() needs since it looks for
        // displayed words and not for keys.
        UseRooms({"CruiseTheatre", "CruiseCasino", "CruiseRestaurant", "CruiseMainHall"},
                 {"Data/Recipes", "Spine/Cruise/Seller", "Spine/Cruise/Drummer", "Spine/Cruise/Guitarist",
                  "Spine/Cruise/Singer", "Spine/Cruise/SlotMachine", "Spine/Cruise/RestaurantMan",
                  "Spine/Cruise/RestaurantWoman", "Spine/Cruise/RestaurantNurse"});
    }
    CruiseTheatreManager* Theatre() { return Manager<CruiseTheatreManager>(); }
    CruiseCasinoManager* Casino() { return Manager<CruiseCasinoManager>(); }
    CruiseRestaurantManager* Restaurant() { return Manager<CruiseRestaurantManager>(); }
    // The selected item used on a room object, as a player's drop does.
    void Use(BaseManager* room, const std::string& item, const std::string& target) {
        // Select() has to come first, because CombineItems is handed the grid's selected item. The
        // tests also rely on it to supply an item not carried yet: the dish is never given through
        // Held(), yet is expected in the briefcase after its use.
        Select(item);
        room->CombineItems(Grid()->selectedItem.Get(), ObjectNamed(target));
        // Two steps are enough for a remark to be on screen, but far too few for a sequence of
        // several seconds, so checks right after Use() see the state at the moment of the drop.
        Step(2);
    }
    // Shouted since the last look, whether or not it still shows.
    static bool Shouted(const std::string& key) {
        // The record is taken whole, so asking for a second key right after the first would look
        // only at what was shown in between. Shouts that have already faded still count, unlike
        // with Says(), which reads the text on screen.
        for (const auto& shown : DialogController::TakeShown())
            if (shown.kind == DialogController::Shown::Kind::Shout && shown.key == key) return true;
        return false;
    }
    // The main count rises with pickups such as the spoon and the dish. Things put back are
    // credited to the separate extra count instead, by 0.5 each.
    static float Main() { return Tools::GetProgressCount(Missions::Cruise); }
};

// ---- every room ----

// Each room's cut-scene played to its end leaves the room as a new entry rebuilds it from the save.
TEST_F(CruiseEntertainmentTest, AfterEachCutSceneTheRoomLooksAsANewEntryRebuildsIt) {
    // A row acts either by dropping its item on its target or, with both null, by pulling the
    // casino lever. The prepare step is a lambda without captures, so it fits a plain function
    // pointer and can write nothing but shared state such as prefs.
    const struct {
        const char* room;
        const char* item;
        const char* target;
        void (*prepare)();
        bool lever;
    } cases[] = {
        {"CruiseTheatre", Cruise::DishSpoon, Cruise::Stage, [] {}, false},
        {"CruiseCasino", nullptr, nullptr,
         [] {
             Tools::SetPrefBool(K::CoinInMachine, true);
             Tools::SetPrefBool(K::BalloonInCamera, true);
         },
         true},
        {"CruiseRestaurant", Cruise::ElectricKettleWaterHot, Cruise::SushiFree,
         [] { Tools::SetPrefBool(K::ElectricKettleWaterHot, true); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        // Prefs and items must be in place before EnterRoom, since the room reads them as it is
        // built. Nothing is reset between the rows, so each room starts with what the earlier ones
        // saved.
        c.prepare();
        if (c.item) Held(c.item);
        EnterRoom(c.room);
        // Just over the longest pause brings the theatre to its song, without which the dish would
        // be refused and no cut-scene would start. The other two rooms merely wait.
        RunSeconds(static_cast<float>(CruiseTheatreManager::MaxPause) + 0.5f);
        if (c.lever)
            Casino()->ClickLever();
        else
            Use(Manager<BaseManager>(), c.item, c.target);
        // Two seconds bring up the conversation, if the room has one; it must be clicked away
        // before the rest can run, and the twelve seconds then cover the longest of the three
        // endings.
        RunSeconds(2.0f);
        TalkToTheEnd();
        RunSeconds(12.0f);
        // A sequence still running would make the snapshot below a picture of a half-changed room,
        // so the test stops here instead of comparing it.
        ASSERT_FALSE(General::ActionsInactive);
        // Taken before the second EnterRoom, which replaces the objects. Any change the cut-scene
        // makes live but the save does not reproduce, or the other way round, shows up as a
        // difference between the two lists.
        const std::vector<std::string> live = Look();
        EnterRoom(c.room);
        RunSeconds(1.0f);
        EXPECT_EQ(Look(), live);
    }
}

// ---- the theatre ----

TEST_F(CruiseEntertainmentTest, TheClosetOpensOnItsMakingsAndANewEntryShowsWhatIsLeftInIt) {
    EnterRoom("CruiseTheatre");
    ASSERT_NE(Theatre(), nullptr);
    EXPECT_FALSE(Shown("Items/HeliumTank"));
    EXPECT_FALSE(Shown("Items/DeflatedBalloon"));
    Theatre()->ClickCloset();
    Theatre()->ClickCloset();  // ignored while the door moves
    RunSeconds(1.0f);
    // ClickCloset() works both ways, so a second click that counted would have shut the door
    // again. An open closet after two clicks proves that the later one was dropped.
    EXPECT_TRUE(Tools::GetPrefBool(K::ClosetOpen));
    EXPECT_TRUE(Shown("Items/HeliumTank"));
    EXPECT_TRUE(Shown("Spotlights/DeflatedBalloonSpot"));
    Theatre()->PickUpBalloon();
    Theatre()->PickUpThreadRoll();
    RunSeconds(1.0f);
    EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::DeflatedBalloon));
    EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_ThreadRoll"));

    EnterRoom("CruiseTheatre");
    // Everything from here on comes from the save: the door stays open, the untouched tank is
    // still there, and the two things picked up are gone together with the thread roll's
    // spotlight.
    EXPECT_TRUE(Shown("SceneElements/ClosetOpen"));
    EXPECT_TRUE(Shown("Items/HeliumTank"));
    EXPECT_FALSE(Shown("Items/DeflatedBalloon"));
    EXPECT_FALSE(Shown("Items/ThreadRoll"));
    EXPECT_FALSE(Shown("Spotlights/ThreadRollSpot"));
}

TEST_F(CruiseEntertainmentTest, ABalloonPutBackComesBackEmptyWithItsCreditAndTheTankPutBackStaysInSight) {
    Tools::SetPrefBool(K::ClosetOpen, true);
    Held(Cruise::HeliumTank);
    // The filled balloon on its thread is a different item from the deflated one, but stands for
    // the same balloon. Carrying it must therefore keep Items/DeflatedBalloon out of the closet.
    Held(Cruise::HeliumBalloonThread);
    EnterRoom("CruiseTheatre");
    EXPECT_FALSE(Shown("Items/HeliumTank"));
    EXPECT_FALSE(Shown("Items/DeflatedBalloon"));

    Use(Theatre(), Cruise::HeliumTank, Cruise::BarCloset);
    RunSeconds(1.0f);
    EXPECT_TRUE(Shown("Items/HeliumTank"));
    EnterRoom("CruiseTheatre");
    EXPECT_TRUE(Shown("Items/HeliumTank")) << "the tank lies in the closet though a balloon is carried";

    // Read after the tank has gone back, so the half point expected below belongs to the balloon
    // alone.
    const float extras = Tools::GetProgressExtraCount(Missions::Cruise);
    Use(Theatre(), Cruise::HeliumBalloonThread, Cruise::BarCloset);
    RunSeconds(1.0f);
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::HeliumBalloonThread));
    EXPECT_TRUE(Shown("Items/DeflatedBalloon"));
    EXPECT_FLOAT_EQ(Tools::GetProgressExtraCount(Missions::Cruise), extras + 0.5f);

    // with the closet shut nothing goes back
    Theatre()->ClickCloset();
    RunSeconds(1.0f);
    Held(Cruise::HeliumTank);
    Use(Theatre(), Cruise::HeliumTank, Cruise::BarCloset);
    EXPECT_TRUE(Says("not locked"));
    EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::HeliumTank));
}

TEST_F(CruiseEntertainmentTest, TheDishWaitsForTheSongThenDrivesTheBandOffWithEveryWayOutHeldUntilTheMinutesPassed) {
    EnterRoom("CruiseTheatre");
    CruiseTheatreManager* theatre = Theatre();
    ASSERT_NE(theatre, nullptr);
    // Forced to silence, so that both refusals are met whether or not the band had already begun
    // when the room was entered.
    theatre->playing = false;
    Use(theatre, Cruise::DishSpoon, Cruise::Stage);
    EXPECT_TRUE(Says("wait until they start"));
    theatre->PickUpTuner();
    Step(2);
    EXPECT_TRUE(Says("mile away"));

    // MaxPause is the upper limit of the silence between songs, so waiting half a second longer
    // makes the song certain without knowing the pause that was chosen.
    RunSeconds(static_cast<float>(CruiseTheatreManager::MaxPause) + 0.5f);
    ASSERT_TRUE(theatre->playing);
    EXPECT_TRUE(SoundsManager::Instance()->IsPlaying(MusicFx::TheatreSong));
    Use(theatre, Cruise::DishSpoon, Cruise::Stage);
    // The band's leaving is saved at the drop, before the quarrel and the passing minutes, so an
    // interrupted scene keeps it. The dish is not used up, and the song breaks off at once.
    EXPECT_TRUE(Tools::ContainsProgressPref(K::BandLeft));
    EXPECT_TRUE(General::ActionsInactive);
    EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::DishSpoon));
    EXPECT_FALSE(SoundsManager::Instance()->IsPlaying(MusicFx::TheatreSong));
    RunSeconds(1.5f);
    EXPECT_EQ(Talking(), "guitarist.angry");
    // One way out is tried during the conversation and the other during the minutes that follow.
    // The single scene check below covers both, since either of them would have led away from the
    // theatre.
    theatre->ToCasino();
    TalkToTheEnd();
    RunSeconds(3.0f);
    theatre->ToLobby();
    RunSeconds(1.0f);
    EXPECT_EQ(Scene(), "CruiseTheatre") << "no way out while the minutes pass";
    RunSeconds(6.0f);
    EXPECT_FALSE(General::ActionsInactive);
    EXPECT_TRUE(Shouted("band.left.comment"));
    EXPECT_FALSE(Shown("Band/Guitarist"));
    // Visible() asks more than Shown(): the sprite must also not be faded out. The instruments
    // have to be really seen once the band has gone, not merely active.
    EXPECT_TRUE(Visible("SceneElements/Guitar"));
    EXPECT_TRUE(Visible("SceneElements/Drums"));
    EXPECT_TRUE(Shown("Spotlights/GuitarSpot"));

    EnterRoom("CruiseTheatre");
    EXPECT_FALSE(Shown("Band/Singer"));
    EXPECT_FALSE(Shown("Spotlights/SingerSpot"));
    EXPECT_FALSE(Shown("SceneElements/Cable1"));
    EXPECT_TRUE(Shown("SceneElements/Guitar"));
    Use(Theatre(), Cruise::DishSpoon, Cruise::Stage);
    EXPECT_TRUE(Says("band is gone"));
    // The same pickup was refused with "mile away" while the band was on stage. With BandLeft
    // saved, it now succeeds.
    Theatre()->PickUpTuner();
    RunSeconds(1.0f);
    EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::Tuner));
}

TEST_F(CruiseEntertainmentTest, ARoomLeftMidSequenceGivesTheTapsBackAndHearsNoPanel) {
    EnterRoom("CruiseTheatre");
    RunSeconds(static_cast<float>(CruiseTheatreManager::MaxPause) + 0.5f);
    Use(Theatre(), Cruise::DishSpoon, Cruise::Stage);
    ASSERT_TRUE(General::ActionsInactive);
    RunSeconds(1.5f);
    // The talk is ended first, so the sequence is past its conversation and waiting for the
    // minutes to pass when the scene is pulled away from under it.
    TalkToTheEnd();
    // the pause window's way out, say: the scene changes under the panel
    Engine::SceneManager::LoadScene("CruiseCasino");
    Step(2);
    EXPECT_FALSE(General::ActionsInactive);
    // Gives a leftover of the theatre's sequence time to speak up in the casino. Its closing
    // remark must not arrive there, and the scene must stay what it was changed to.
    RunSeconds(8.0f);
    EXPECT_FALSE(Shouted("band.left.comment"));
    EXPECT_EQ(Scene(), "CruiseCasino");
}

TEST_F(CruiseEntertainmentTest, AfterTheWinTheTheatreAndTheRestaurantTakeTheirThingsBackWithTheirCredits) {
    Tools::SetPrefBool(PrefsKeys::Success, true);
    // The tuner goes back to the stage, so the band has to be gone as well as the mission won.
    Tools::SetPrefBool(K::BandLeft, true);
    for (const char* item : {Cruise::Tuner, Cruise::ThreadRoll, Cruise::HeliumTank, Cruise::Spoon}) Held(item);
    EnterRoom("CruiseTheatre");
    const float extras = Tools::GetProgressExtraCount(Missions::Cruise);
    Use(Theatre(), Cruise::Tuner, Cruise::Stage);
    Use(Theatre(), Cruise::ThreadRoll, Cruise::BarCloset);
    // ClosetOpen was not set, so the closet is shut. The thread roll is accepted there all the
    // same, while the tank is refused and stays carried. Tuner and thread roll give 0.5 + 0.5 =
    // 1.0, and the tank adds nothing.
    Use(Theatre(), Cruise::HeliumTank, Cruise::BarTable);
    EXPECT_TRUE(Says("not locked")) << "the tank goes back only into the open closet";
    RunSeconds(1.0f);
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::Tuner));
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::ThreadRoll));
    EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::HeliumTank));
    EXPECT_TRUE(Shown("Items/Tuner"));
    EXPECT_FLOAT_EQ(Tools::GetProgressExtraCount(Missions::Cruise), extras + 1.0f);

    EnterRoom("CruiseRestaurant");
    Use(Restaurant(), Cruise::Spoon, "Tray");
    RunSeconds(1.0f);
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::Spoon));
    EXPECT_TRUE(Shown("Items/Spoon"));
    // Still measured from the count read in the theatre: 1.0 from there and 0.5 for the spoon make
    // 1.5, which also shows that the credits last through the change of room.
    EXPECT_FLOAT_EQ(Tools::GetProgressExtraCount(Missions::Cruise), extras + 1.5f);
}

TEST_F(CruiseEntertainmentTest, TheSongAndTheReelsStayInTheirRoomsWhicheverWayTheRoomEnds) {
    // The manager's own exit and a bare scene change end the room by different routes, and the
    // song has to stop on both. Each round enters the theatre anew, because the one before ended
    // in the casino.
    for (bool byExit : {true, false}) {
        SCOPED_TRACE(byExit ? "the way out" : "a scene change");
        EnterRoom("CruiseTheatre");
        RunSeconds(static_cast<float>(CruiseTheatreManager::MaxPause) + 0.5f);
        ASSERT_TRUE(SoundsManager::Instance()->IsPlaying(MusicFx::TheatreSong));
        if (byExit)
            Theatre()->ToCasino();
        else
            Engine::SceneManager::LoadScene("CruiseCasino");
        RunSeconds(1.0f);
        EXPECT_EQ(Scene(), "CruiseCasino");
        EXPECT_FALSE(SoundsManager::Instance()->IsPlaying(MusicFx::TheatreSong));
    }
    // Coin and balloon together make this a winning pull, so no loss leads away from the casino on
    // its own. After 1.5 seconds the reels are turning, and the scene change has to silence them
    // and give the taps back.
    Tools::SetPrefBool(K::CoinInMachine, true);
    Tools::SetPrefBool(K::BalloonInCamera, true);
    EnterRoom("CruiseCasino");
    Casino()->ClickLever();
    RunSeconds(1.5f);
    ASSERT_TRUE(SoundsManager::Instance()->IsPlaying(SoundFx::Rolling));
    Engine::SceneManager::LoadScene("CruiseTheatre");
    Step(2);
    EXPECT_FALSE(SoundsManager::Instance()->IsPlaying(SoundFx::Rolling));
    EXPECT_FALSE(General::ActionsInactive);
}

// ---- the casino ----

TEST_F(CruiseEntertainmentTest, TheBlindedCameraAndTheCoinOnAThreadMakeTheMachinePayOnce) {
    EnterRoom("CruiseCasino");
    CruiseCasinoManager* casino = Casino();
    ASSERT_NE(casino, nullptr);
    EXPECT_FALSE(Shown("SceneElements/HeliumBalloonThread"));
    EXPECT_FALSE(Shown("Items/Money"));
    casino->ClickLever();
    Step(2);
    EXPECT_TRUE(Says("needs a coin"));
    // A bare coin is refused, while the coin on a thread is accepted further down. The order
    // follows the player's: a remark for the empty machine, then the camera covered, then the coin
    // put in.
    Use(casino, Cruise::Coin, Cruise::SlotMachine);
    EXPECT_TRUE(Says("end badly"));
    Use(casino, Cruise::HeliumBalloonThread, Cruise::SecurityCamera);
    EXPECT_TRUE(Tools::ContainsProgressPref(K::BalloonInCamera));
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::HeliumBalloonThread));
    // Before the win neither the balloon nor the coin can be taken back, each answering with a
    // remark. After the win the same two calls pick them up.
    casino->ClickBalloon();
    Step(2);
    EXPECT_TRUE(Says("does its job"));
    Use(casino, Cruise::CoinThread, Cruise::SlotMachine);
    EXPECT_TRUE(Tools::GetPrefBool(K::CoinInMachine));
    casino->PickUpCoinThread();
    Step(2);
    EXPECT_TRUE(Says("doing its job"));

    casino->ClickLever();
    EXPECT_TRUE(Tools::GetPrefBool(K::MoneyFound)) << "decided at the pull";
    EXPECT_TRUE(General::ActionsInactive);
    RunSeconds(2.0f);
    // Back() is tried two seconds into the roll, and another second passes before the scene is
    // checked, so a way out that had been accepted would have had time to show.
    casino->Back();
    RunSeconds(1.0f);
    EXPECT_EQ(Scene(), "CruiseCasino") << "no way out while the reels turn";
    RunSeconds(12.0f);
    EXPECT_FALSE(General::ActionsInactive);
    EXPECT_TRUE(Shouted("slot.machine.money.comment"));
    EXPECT_TRUE(Visible("Items/Money"));
    EXPECT_TRUE(Visible("SceneElements/LeverOne")) << "the lever is back up";
    EXPECT_FALSE(Shown("SceneElements/LeverTwo"));
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::Lost));
    casino->ClickLever();
    Step(2);
    EXPECT_TRUE(Says("won enough"));

    EnterRoom("CruiseCasino");
    EXPECT_TRUE(Shown("Items/Money"));
    EXPECT_TRUE(Shown("Items/CoinThread"));
    EXPECT_TRUE(Shown("SceneElements/HeliumBalloonThread"));
    // These pickups follow a new entry, so they work on objects rebuilt from the save. Each one
    // must move its thing both ways: into the briefcase and out of the pref that keeps it in the
    // room.
    Casino()->PickUpMoney();
    Casino()->PickUpCoinThread();
    Casino()->ClickBalloon();
    RunSeconds(1.0f);
    for (const char* item : {Cruise::Money, Cruise::CoinThread, Cruise::HeliumBalloonThread})
        EXPECT_TRUE(ItemsManager::ContainsItem(item)) << item;
    EXPECT_FALSE(Tools::GetPrefBool(K::MoneyInSlotMachine));
    EXPECT_FALSE(Tools::GetPrefBool(K::CoinInMachine));
    EXPECT_FALSE(Tools::GetPrefBool(K::BalloonInCamera));
    // MoneyFound stays set after the money is picked up, so the machine refuses the coin from now
    // on and cannot pay a second time.
    Use(Casino(), Cruise::CoinThread, Cruise::SlotMachine);
    EXPECT_TRUE(Says("don't need"));
}

TEST_F(CruiseEntertainmentTest, PullingUnderTheCamerasEyeIsLossTwoAtThePullAndTheCoinStaysIn) {
    // The coin is in but no balloon covers the camera, which is the one difference from the
    // winning pull.
    Tools::SetPrefBool(K::CoinInMachine, true);
    EnterRoom("CruiseCasino");
    Casino()->ClickLever();
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Lost)) << "recorded at the pull";
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.2");
    EXPECT_FALSE(Tools::GetPrefBool(K::MoneyFound));
    // the balloon tied up during the roll changes nothing
    Tools::SetPrefBool(K::BalloonInCamera, true);
    RunSeconds(6.0f);
    EXPECT_EQ(Scene(), "CruiseMainHall");
    EXPECT_FALSE(General::ActionsInactive);
    EXPECT_TRUE(Tools::GetPrefBool(K::CoinInMachine));
    EXPECT_FALSE(Tools::GetPrefBool(K::MoneyFound));
}

TEST_F(CruiseEntertainmentTest, AFullBriefcaseLeavesMoneyCoinAndBalloonWhereTheyAre) {
    // These four prefs are the room as a winning pull leaves it, with all three things waiting to
    // be taken.
    for (const char* key : {K::MoneyFound, K::MoneyInSlotMachine, K::CoinInMachine, K::BalloonInCamera})
        Tools::SetPrefBool(key, true);
    // Zero free places: filler items are added up to ItemsManager::MAX. Each pickup must then
    // check for room before it clears its pref, or the thing would vanish from both the room and
    // the briefcase.
    FillBriefcase(0);
    EnterRoom("CruiseCasino");
    Casino()->PickUpMoney();
    Casino()->PickUpCoinThread();
    Casino()->ClickBalloon();
    RunSeconds(1.0f);
    for (const char* key : {K::MoneyInSlotMachine, K::CoinInMachine, K::BalloonInCamera})
        EXPECT_TRUE(Tools::GetPrefBool(key)) << key;
    for (const char* item : {Cruise::Money, Cruise::CoinThread, Cruise::HeliumBalloonThread})
        EXPECT_FALSE(ItemsManager::ContainsItem(item)) << item;
    EXPECT_TRUE(Shown("Items/Money"));
    EXPECT_TRUE(Says("briefcase is full"));
}

// ---- the restaurant ----

TEST_F(CruiseEntertainmentTest, TheRestaurantRebuildsEachOfItsThreeStatesFromTheSave) {
    // The two prefs choose the state, and the rest of each row is what should be seen. In the last
    // row both are set and the departure wins: the melted sushi, the smoke and the fallen couple
    // are gone again, but the key card still lies there.
    const struct {
        const char* name;
        bool melted;
        bool gone;
        bool man, nurse, card, coupleDown, sushiMelted, smoke, wine;
    } cases[] = {
        {"dining", false, false, true, false, false, false, false, false, true},
        {"sick", true, false, false, true, true, true, true, true, false},
        {"gone", true, true, false, false, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both prefs are written in every round, also when false, so no row depends on the one
        // before it.
        Tools::SetPrefBool(K::SushiMelted, c.melted);
        Tools::SetPrefBool(K::RestaurantPeopleLeft, c.gone);
        EnterRoom("CruiseRestaurant");
        ASSERT_NE(Restaurant(), nullptr);
        EXPECT_EQ(Shown("People/Man"), c.man);
        EXPECT_EQ(Shown("Spotlights/ManSpot"), c.man);
        EXPECT_EQ(Shown("People/Nurse"), c.nurse);
        EXPECT_EQ(Shown("Items/KeyCardFirstClass"), c.card);
        // The card outlasts its spotlight. In the "gone" row card is true and gone is true, so the
        // card is expected but its spot is not; in the "sick" row both are.
        EXPECT_EQ(Shown("Spotlights/KeyCardFirstClassSpot"), c.card && !c.gone);
        EXPECT_EQ(Shown("SceneElements/CoupleDown"), c.coupleDown);
        EXPECT_EQ(Shown("SceneElements/SushiMelted"), c.sushiMelted);
        EXPECT_EQ(Shown("SceneElements/SushiIce"), !c.sushiMelted);
        EXPECT_EQ(Shown("Smoke/Smoke1"), c.smoke);
        EXPECT_EQ(Shown("SceneElements/Wine"), c.wine);
    }
    // the card carried stays off the floor in every state
    Held(Cruise::KeyCardFirstClass);
    EnterRoom("CruiseRestaurant");
    EXPECT_FALSE(Shown("Items/KeyCardFirstClass"));
}

TEST_F(CruiseEntertainmentTest, TheHotKettleOnTheSushiSendsTheNurseAndFreesTheCardWhileTheRoomWaits) {
    Held(Cruise::ElectricKettleWaterHot);
    Tools::SetPrefBool(K::ElectricKettleWater, true);
    Tools::SetPrefBool(K::ElectricKettleWaterHot, true);
    EnterRoom("CruiseRestaurant");
    CruiseRestaurantManager* restaurant = Restaurant();
    // The empty kettle is tried first and must change nothing, since the hot one used next still
    // has to find its water prefs and the unspoilt sushi.
    Use(restaurant, Cruise::ElectricKettle, Cruise::SushiFree);
    EXPECT_TRUE(Says("kettle is empty"));
    Use(restaurant, Cruise::ElectricKettleWaterHot, Cruise::SushiFree);
    // All of this is saved at the pour, before any minutes pass. The water prefs are cleared and
    // the hot kettle is exchanged for the plain one, which also gets its picked-up mark.
    EXPECT_TRUE(Tools::GetPrefBool(K::NurseLeft));
    EXPECT_FALSE(Tools::GetPrefBool(K::ElectricKettleWaterHot));
    EXPECT_FALSE(Tools::GetPrefBool(K::ElectricKettleWater));
    EXPECT_TRUE(Tools::ContainsProgressPref(K::SushiMelted));
    EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_ElectricKettle"));
    EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::ElectricKettle));
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::ElectricKettleWaterHot));
    EXPECT_TRUE(General::ActionsInactive);
    RunSeconds(1.0f);
    restaurant->Back();
    RunSeconds(1.0f);
    EXPECT_EQ(Scene(), "CruiseRestaurant") << "no way out while the minutes pass";
    RunSeconds(8.0f);
    EXPECT_FALSE(General::ActionsInactive);
    EXPECT_TRUE(Shouted("comment.couple.sushi.bad"));
    EXPECT_TRUE(Shown("People/Nurse"));
    EXPECT_FALSE(Shown("People/Man"));
    EXPECT_TRUE(Visible("Items/KeyCardFirstClass"));
    EXPECT_TRUE(Visible("SceneElements/CoupleDown"));
    EXPECT_TRUE(Shown("Shouts/CoatDown"));
    EXPECT_FALSE(Shown("SceneElements/Chair"));

    // The first click opens a conversation and the next one gets just a remark. The talk has to be
    // clicked away in between, or the second click would meet a dialog still on screen.
    restaurant->ClickNurse();
    Step(2);
    EXPECT_EQ(Talking(), "hit.nurse.working");
    TalkToTheEnd();
    restaurant->ClickNurse();
    Step(2);
    EXPECT_TRUE(Says("leave her alone"));
    restaurant->PickUpRoomKey();
    RunSeconds(1.0f);
    EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_KeyCardFirstClass"));
}

TEST_F(CruiseEntertainmentTest, TheTablewareGoesBackToTheSushiWithItsCreditsAndTheTrackPlaysOnToTheHall) {
    EnterRoom("CruiseRestaurant");
    ASSERT_TRUE(SoundsManager::Instance()->IsPlaying(MusicFx::AmbientRestaurant));
    Restaurant()->PickUpSpoon();
    Restaurant()->PickUpDish();
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Main(), 2.0f);
    // The two single pieces are removed because the combined item, supplied by Use(), takes their
    // place. Putting it back returns both to the table, for 0.5 + 0.5 = 1.0 of extra credit.
    HUD::Instance()->RemoveItem(Cruise::Spoon);
    HUD::Instance()->RemoveItem(Cruise::Dish);
    const float extras = Tools::GetProgressExtraCount(Missions::Cruise);
    Use(Restaurant(), Cruise::DishSpoon, Cruise::SushiFree);
    RunSeconds(1.0f);
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::DishSpoon));
    EXPECT_TRUE(Shown("Items/Spoon"));
    EXPECT_TRUE(Shown("Items/Dish"));
    EXPECT_FLOAT_EQ(Tools::GetProgressExtraCount(Missions::Cruise), extras + 1.0f);

    Restaurant()->Back();
    RunSeconds(1.5f);
    EXPECT_EQ(Scene(), "CruiseMainHall");
    // Unlike the theatre's song, this track is meant to outlive its room, so the way out to the
    // hall must not stop it.
    EXPECT_TRUE(SoundsManager::Instance()->IsPlaying(MusicFx::AmbientRestaurant));
}

}  // namespace
