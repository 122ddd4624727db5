/*
 * Checks the SkyTower mission's lift keypad, public phone, guard, full briefcase and losses by
 * calling the room managers directly. A test stores flags or adds items, enters a room so that it
 * is built from that state, and then acts and reads back the flags, texts and held items. Many
 * answers come only after a delay, so the tests let time run between a tap and its result, or
 * check at once when the point is that nothing has happened yet. Tests that loop over cases reset
 * the save and the held items themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Text.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Managers/SkyTower/SkyTowerElevatorManager.h"
#include "Scripts/Managers/SkyTower/SkyTowerEntranceManager.h"
#include "Scripts/Managers/SkyTower/SkyTowerHouseManager.h"
#include "Scripts/Managers/SkyTower/SkyTowerPublicPhoneModal.h"
#include "Scripts/Managers/SkyTower/SkyTowerStreetEntranceManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Rooms/RoomFixture.h"

namespace {

// The SkyTower rooms with their own scenes, skeletons, phone window and dialog script.
class SkyTowerRoomsTest : public RoomTest::RoomFixture {
protected:
    // The base fixture comes first, then the assets, then the mission and its text. The phone
    // window is a prefab of its own and has to be copied as well as the scenes.
    void SetUp() override {
        RoomFixture::SetUp();
        for (const char* asset : {"Scenes/SkyTowerHouse", "Scenes/SkyTowerStreetEntrance", "Scenes/SkyTowerEntrance",
                                  "Scenes/SkyTowerElevator", "Scenes/SkyTowerBathroom", "Prefabs/SkyTower/PhoneModal",
                                  "Prefabs/Common/GenericUIModal", "Spine/SkyTower/Balloons", "Spine/SkyTower/Guard",
                                  "Sprites/Items/SkyTowerItems", "en/skytower_dialogs", "en/generic_values"})
            CopyRepoAsset(asset);
        Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, Missions::SkyTower);
        LocalizationManager::Reload(Missions::SkyTower);
    }
    static bool Flag(const char* key) { return Tools::GetPrefBool(key); }
    static void Set(const char* key) { Tools::SetPrefBool(key, true); }
    // Reads the keypad's digits from the lift's manager, so it can be used only while the lift is
    // the loaded room. The same holds for Status, which reads the separate line for prompts and
    // answers.
    std::string Display() { return Manager<SkyTowerElevatorManager>()->displayText->text; }
    std::string Status() { return Manager<SkyTowerElevatorManager>()->displayTextDenied->text; }
    // Pays, taps the phone, lets one step pass so that the window exists, then lifts the receiver
    // and waits until it is ready for keys. Returns null if the window didn't open, so callers
    // must check it before dialling.
    SkyTowerPublicPhoneModal* OpenPhone() {
        Set("CoinUsed");
        EnterRoom("SkyTowerStreetEntrance");
        Manager<SkyTowerStreetEntranceManager>()->ClickPhone();
        Step(1);
        auto* phone = Manager<SkyTowerPublicPhoneModal>();
        if (phone) phone->ClickPhoneTube();
        RunSeconds(0.6f);
        return phone;
    }
    // Takes digits only, since '7' becomes key 7 by subtracting '0'. No time passes between the
    // keys.
    void Dial(SkyTowerPublicPhoneModal& phone, const std::string& digits) {
        for (char c : digits) phone.ClickButton(c - '0');
    }
};

// The lift's keypad.

TEST_F(SkyTowerRoomsTest, TheCodeStartsOnAnEmptyDisplayAndAWrongOneIsDeniedAndAsksAgain) {
    Set("ElevatorCodeGiven");
    Tools::SetPrefString("CameToElevatorFromScene", "SkyTowerBungee");
    EnterRoom("SkyTowerElevator");
    auto* lift = Manager<SkyTowerElevatorManager>();
    ASSERT_NE(lift, nullptr);
    // Floors and code digits share one display, so starting the code has to clear what is there.
    // Otherwise the first digit would follow the 5.
    lift->displayText->text = "5";  // a floor shown before
    lift->ClickFloor(6);
    EXPECT_EQ(Display(), "");
    EXPECT_EQ(Status(), "Enter code");
    // The fourth digit hands in the code, and the digits stay visible until the answer comes.
    for (int d : {1, 2, 3, 4}) lift->ClickPad(d);
    EXPECT_EQ(Display(), "1234");
    lift->ClickFloor(5);  // ignored while the answer is due
    // A fifth digit in this gap must be dropped, or it would be added to the code or left over for
    // the next try.
    lift->ClickPad(9);
    RunSeconds(0.3f);
    EXPECT_EQ(Status(), "ACCESS DENIED");
    EXPECT_EQ(Display(), "");
    // About 1.1 seconds after the last digit, the denial gives way to the prompt and the keypad
    // accepts a new code.
    RunSeconds(0.8f);
    EXPECT_EQ(Status(), "Enter code");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "SkyTowerElevator");
    // The right code is granted at its fourth digit, with no time run. The unlocked flag is
    // checked only after the delay that follows.
    for (int d : {7, 8, 3, 8}) lift->ClickPad(d);
    EXPECT_EQ(Status(), "ACCESS GRANTED");
    RunSeconds(3.0f);
    EXPECT_TRUE(Flag("BathroomUnlocked"));
}

TEST_F(SkyTowerRoomsTest, TheKeypadAnswersOnlyInCodeModeAndOnlyWithTheCodeKnown) {
    EnterRoom("SkyTowerElevator");
    auto* lift = Manager<SkyTowerElevatorManager>();
    ASSERT_NE(lift, nullptr);
    // No floor has been chosen yet, so the key gives a spoken hint and must not switch code mode
    // on by itself.
    lift->ClickPad(7);
    EXPECT_FALSE(ShoutText().empty()) << "keypad.disabled";
    EXPECT_FALSE(lift->codeModeOn);
    lift->ClickFloor(6);
    EXPECT_TRUE(lift->codeModeOn);
    // Floor 6 has opened the keypad, but ElevatorCodeGiven isn't set, so the digit is still
    // dropped.
    lift->ClickPad(7);
    EXPECT_EQ(Display(), "") << "digits wait for the code to be known";
    lift->CloseKeypad();
    EXPECT_FALSE(lift->codeModeOn);
}

// The public phone.

TEST_F(SkyTowerRoomsTest, AnEmergencyNumberCallsAtItsLastDigitAndKeysWhileItRingsAreIgnored) {
    auto* phone = OpenPhone();
    ASSERT_NE(phone, nullptr);
    // The call starts at the third digit, without a separate key to confirm it.
    Dial(*phone, "911");
    EXPECT_TRUE(phone->conversating);
    phone->ClickButton(1);
    EXPECT_EQ(phone->number, "911");
    phone->Close();
    EXPECT_NE(Manager<SkyTowerPublicPhoneModal>(), nullptr) << "closing is refused while it rings";
    // Long enough for the call to end by itself. The pointer is still good because the window
    // refused to close.
    RunSeconds(7.0f);
    EXPECT_FALSE(phone->conversating);
    Dial(*phone, "1");
    // The end of the call doesn't clear the number, so the next key makes 911 into 9111.
    EXPECT_EQ(phone->number, "9111");
}

TEST_F(SkyTowerRoomsTest, TheFirstKeyCancelsADialToneStillToCome) {
    Set("CoinUsed");
    EnterRoom("SkyTowerStreetEntrance");
    Manager<SkyTowerStreetEntranceManager>()->ClickPhone();
    Step(1);
    auto* phone = Manager<SkyTowerPublicPhoneModal>();
    ASSERT_NE(phone, nullptr);
    auto toneHeard = [this] {
        for (const std::string& clip : Cues())
            if (clip.find("PhoneToneLoop") != std::string::npos) return true;
        return false;
    };
    // The pass without a key comes first and proves that the tone does sound within 1.5 seconds.
    // Only then does silence in the second pass show that the key cancelled it.
    for (bool dialFast : {false, true}) {
        SCOPED_TRACE(dialFast ? "a key within the first second" : "no key");
        // Throws away the clips gathered so far, so that toneHeard sees only what this pass plays.
        Cues();
        phone->ClickPhoneTube();
        if (dialFast) phone->ClickButton(5);
        RunSeconds(1.5f);
        EXPECT_EQ(toneHeard(), !dialFast);
        // Hangs up and waits, so that the next pass starts with the receiver down.
        phone->EndCall();
        RunSeconds(0.6f);
    }
}

TEST_F(SkyTowerRoomsTest, TheServiceCountsLaterCallsUpToFourAndTheLossResetsTheCount) {
    Set("ElevatorCodeGiven");
    auto* phone = OpenPhone();
    ASSERT_NE(phone, nullptr);
    // The count reads as 1 before the first call. The first three calls raise it to 2, 3 and 4,
    // and the last two must leave it at 4.
    for (int expected : {2, 3, 4, 4, 4}) {
        Dial(*phone, "7237624");
        EXPECT_EQ(Tools::GetPrefInt("ElevatorCodeTimes", 1), expected);
        // The line has to be ended and the receiver lifted again before the next number, with a
        // pause for each movement.
        phone->EndCall();
        RunSeconds(0.6f);
        phone->ClickPhoneTube();
        RunSeconds(0.6f);
    }
    Manager<SkyTowerStreetEntranceManager>()->EndCallLose();
    // The default here is 0, so reading 1 proves that the loss stored the value and didn't just
    // delete it.
    EXPECT_EQ(Tools::GetPrefInt("ElevatorCodeTimes", 0), 1);
    EXPECT_EQ(Tools::GetPrefString("LostKey", ""), "mission.lost.10");
}

TEST_F(SkyTowerRoomsTest, EitherSuccessTriggerRecordsTheCodeStepEvenAfterThePhoneWasClosed) {
    auto* phone = OpenPhone();
    ASSERT_NE(phone, nullptr);
    phone->EndCallSuccess();
    EXPECT_TRUE(Flag("ElevatorCodeGiven"));
    EXPECT_FLOAT_EQ(Tools::GetProgressPref("ElevatorCodeGiven"), 3.0f);
    // Takes away the recorded step so that the second trigger has to write it again. Without this
    // the last check would pass on the first trigger's record.
    Tools::RemoveProgressPref("ElevatorCodeGiven");
    phone->Close();
    RunSeconds(0.5f);
    EXPECT_EQ(Manager<SkyTowerPublicPhoneModal>(), nullptr);
    Manager<SkyTowerStreetEntranceManager>()->EndCallSuccess();  // the window is gone: no call into it
    EXPECT_FLOAT_EQ(Tools::GetProgressPref("ElevatorCodeGiven"), 3.0f);
}

// The guard's check, first rule that holds wins.

TEST_F(SkyTowerRoomsTest, TheGuardChecksTicketsThenTheWrenchThenTheBodyAndLooksAtTheDisguiseOnce) {
    struct Case {
        const char* what;
        std::vector<const char*> flags;
        std::vector<const char*> held;
        bool refused;
        const char* flagAfter;
    };
    // Where several rules could apply, the earlier one decides: the second case holds both the
    // wrench and the body. The disguise is refused on first sight but leaves BodyChecked behind,
    // and the last case, which starts with that flag, gets through.
    const std::vector<Case> cases{
        {"no tickets", {}, {"Wrench"}, true, nullptr},
        {"the wrench", {"TicketsUsed"}, {"Wrench", "WheelchairBody"}, true, nullptr},
        {"the bare body in the chair", {"TicketsUsed"}, {"WheelchairBody"}, true, nullptr},
        {"the disguise, first time", {"TicketsUsed"}, {"WheelchairBodyGlasses"}, true, "BodyChecked"},
        {"the disguise, checked", {"TicketsUsed", "BodyChecked"}, {"WheelchairBodyGlasses"}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty save. Flags and items are put in before the room is
        // entered, so the guard sees them from the start.
        Tools::DeleteAllPrefs(Missions::SkyTower);
        for (const char* f : c.flags) Set(f);
        for (const char* h : c.held) Hud()->AddItem(h, false, false, false);
        EnterRoom("SkyTowerEntrance");
        auto* hall = Manager<SkyTowerEntranceManager>();
        ASSERT_NE(hall, nullptr);
        EXPECT_EQ(hall->InvalidGuard(), c.refused);
        if (c.flagAfter) {
            EXPECT_TRUE(Flag(c.flagAfter));
        }
        for (const char* h : c.held) Hud()->RemoveItem(h);
        // Lets the guard's reaction play out, so that nothing still running reaches into the next
        // case.
        RunSeconds(8.0f);
    }
}

// A full briefcase: what would not fit changes nothing.

TEST_F(SkyTowerRoomsTest, AFullBriefcaseKeepsTheBodyInTheChairAndTheLoadOnTheBalloons) {
    // Fourteen items and the body in the chair make 15. The made-up names only take up room.
    const std::vector<const char*> filler{"Tickets", "Laxative", "Hanger", "Gum", "Coin", "Mameluke", "Water",
                                          "DoctoredWater", "A1", "A2", "A3", "A4", "A5", "A6"};
    for (const char* item : filler) Hud()->AddItem(item, false, false, false);
    Hud()->AddItem("WheelchairBodyGlasses", false, false, false);
    ASSERT_EQ(ItemsManager::GetItems().size(), 15u);
    EnterRoom("SkyTowerHouse");
    auto* house = Manager<SkyTowerHouseManager>();
    ASSERT_NE(house, nullptr);
    // Laying the body down would give back the empty chair. As that is refused, the swap must
    // leave the loaded chair held and no body on the floor.
    house->DoCombination(Select("WheelchairBodyGlasses"), ObjectNamed("Carpet"));
    EXPECT_TRUE(ItemsManager::ContainsItem("WheelchairBodyGlasses"));
    EXPECT_FALSE(ItemsManager::ContainsItem("Wheelchair"));
    // Passes both when the body object is absent and when it is there but hidden.
    EXPECT_FALSE(Object("Items/DeadBody") && Object("Items/DeadBody")->activeInHierarchy());

    Set("StringBalloons");
    Set("WrenchBalloons");
    Set("WinchBroken");
    EnterRoom("SkyTowerStreetEntrance");
    auto* street = Manager<SkyTowerStreetEntranceManager>();
    ASSERT_NE(street, nullptr);
    // The briefcase is still full from the first part. String and wrench hang on the balloons
    // together, so both flags must stay: taking one without the other would split the load.
    street->ClickBaloons();
    EXPECT_TRUE(Flag("StringBalloons"));
    EXPECT_TRUE(Flag("WrenchBalloons"));
    EXPECT_FALSE(ItemsManager::ContainsItem("String"));
}

}  // namespace

namespace {

// The lift's floors with the Mameluke: the hall refuses it, the platform before the laxative is loss 4.
TEST_F(SkyTowerRoomsTest, TheMamelukeIsRefusedTheHallAndLosesOnThePlatformBeforeTheLaxative) {
    struct Case {
        const char* what;
        int floor;
        bool waterGiven;
        const char* lostKey;
    };
    // Both cases carry the same item and differ in the floor. An empty key means refused without a
    // loss.
    const std::vector<Case> cases{
        {"the hall", 1, false, ""},
        {"the platform before the water", 5, false, "mission.lost.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tools::DeleteAllPrefs(Missions::SkyTower);
        if (c.waterGiven) Set("DoctoredWaterUsed");
        Hud()->AddItem("Mameluke", false, false, false);
        EnterRoom("SkyTowerElevator");
        auto* lift = Manager<SkyTowerElevatorManager>();
        ASSERT_NE(lift, nullptr);
        lift->ClickFloor(c.floor);
        EXPECT_EQ(Tools::GetPrefString("LostKey", ""), c.lostKey);
        // No time runs after the tap, so this shows only that the scene didn't change at once.
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "SkyTowerElevator");
        // The reset at the top of the loop covers the save, so the held item is taken out here by
        // hand.
        Hud()->RemoveItem("Mameluke");
    }
}

// Only a crafted save carries the bare body this far: the hall's door is loss 7.
TEST_F(SkyTowerRoomsTest, TheBareBodyCarriedIntoTheHallIsLossSeven) {
    // The item is added before the room loads. The loss must be stored within the call itself,
    // since no time runs before the check.
    Hud()->AddItem("DeadBody", false, false, false);
    EnterRoom("SkyTowerStreetEntrance");
    Manager<SkyTowerStreetEntranceManager>()->GoToEntrance();
    EXPECT_EQ(Tools::GetPrefString("LostKey", ""), "mission.lost.7");
}

}  // namespace
