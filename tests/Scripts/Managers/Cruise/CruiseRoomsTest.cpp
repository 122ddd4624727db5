/*
 * Plays the keypad, reception computer, cabin phone, main hall and third-class corridor, along
 * with the tuner and recorder windows, through the calls a player's taps would make. Saved prefs
 * link the rooms: a puzzle solved, a card encoded or a cart ordered in one place decides what
 * another allows, so tests write them before EnterRoom and read them back afterwards. Time moves
 * by RunSeconds, which lets lights clear, calls be answered and scenes change. Where an outcome is
 * checked before time runs, it has to be saved at the action itself, not at the end of its
 * animation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Engine/Services/Services.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Managers/Cruise/CruiseConciergeComputerManager.h"
#include "Scripts/Managers/Cruise/CruiseConciergePadManager.h"
#include "Scripts/Managers/Cruise/CruiseMainHallManager.h"
#include "Scripts/Managers/Cruise/CruiseThirdClassCorridorManager.h"
#include "Scripts/Managers/Cruise/CruiseThirdClassPhoneManager.h"
#include "Scripts/Managers/Cruise/SoundRecorderModal.h"
#include "Scripts/Managers/Cruise/TunerModal.h"
#include "Scripts/Model/CollectibleDudoVevare.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Scripts/Managers/Cruise/CruiseFixture.h"

namespace {

using K = PrefsKeysCruise;
using Pad = CruiseConciergePadManager;

// The ship's rooms with their own scenes, windows and dialog script.
class CruiseRoomsTest : public CruiseTest::CruiseFixture {
protected:
    void SetUp() override {
        CruiseFixture::SetUp();
        // The rooms under test get their real scenes, and the two windows their prefabs, as some
        // tests create them directly.
        UseRooms({"CruiseConciergePad", "CruiseConciergeComputer", "CruiseThirdClassPhone", "CruiseMainHall",
                  "CruiseThirdClassCorridor"},
                 {"Prefabs/Cruise/TunerModal", "Prefabs/Cruise/SoundRecorderModal", "Spine/Cruise/Seller"});
        // Rooms that are only arrived at need no more than a camera and a test manager. They let a
        // way out really change the scene, so that Scene() can tell where it led.
        StandIn({"CruiseConciergeRoom", "CruiseConciergeCorridor", "CruiseThirdClassRoom", "CruiseRestaurant",
                 "CruiseTheatre", "CruiseFirstClassCorridor"});
    }
    Pad* Keypad() { return Engine::GameObject::FindObjectOfType<Pad>(); }
    // A missing light counts as off and not as an error. Checks for zero therefore need a check
    // for a full row elsewhere, such as the six green lights of an accepted code.
    static int LightsOn(const std::vector<Engine::Ref<Engine::GameObject>>& lights) {
        int on = 0;
        for (const auto& l : lights) on += l && l->activeSelf() ? 1 : 0;
        return on;
    }
    // Each character is turned into its digit by subtracting '0', so the string may hold digits
    // only. There is no pause between the keys, which means that a whole code is typed before any
    // light can clear.
    void Type(const std::string& digits) {
        for (char d : digits) Keypad()->ClickNum(d - '0');
    }
    CruiseConciergeComputerManager* Computer() {
        return Engine::GameObject::FindObjectOfType<CruiseConciergeComputerManager>();
    }
    CruiseThirdClassPhoneManager* Phone() { return Engine::GameObject::FindObjectOfType<CruiseThirdClassPhoneManager>(); }
    void Dial(const std::string& digits) {
        for (char d : digits) Phone()->ClickNum(d - '0');
    }
};

TEST_F(CruiseRoomsTest, TheKeypadOnlyAsksForAClueUntilTheTuneIsDecoded) {
    EnterRoom("CruiseConciergePad");
    ASSERT_NE(Keypad(), nullptr);
    // This is the right code, typed without TunerPuzzleDone. The refusal therefore comes from the
    // missing clue and not from a wrong number, and the digits must not even be collected.
    Type("619258");
    EXPECT_NE(ShoutText().find("need some clue"), std::string::npos);
    EXPECT_EQ(LightsOn(Keypad()->blues) + LightsOn(Keypad()->green) + LightsOn(Keypad()->reds), 0);
    EXPECT_FALSE(Tools::GetPrefBool(K::ConciergeDoorUnlocked));
    EXPECT_TRUE(Keypad()->code.empty());
}

TEST_F(CruiseRoomsTest, TheTunesDigitsAndThePrintedCodeBothOpenTheOffice) {
    for (const char* code : {"619258", "283606"}) {
        SCOPED_TRACE(code);
        // The first code leaves the door unlocked, so the pref is taken back for the second to
        // have something to do.
        Tools::SetPrefBool(K::ConciergeDoorUnlocked, false);
        Tools::SetPrefBool(K::TunerPuzzleDone, true);
        EnterRoom("CruiseConciergePad");
        ASSERT_NE(Keypad(), nullptr);
        // Five digits only light five blue lamps. The sixth starts the check without a confirming
        // key: the blue ones go out and all six green ones come on in the same call.
        Type(std::string(code).substr(0, 5));
        EXPECT_EQ(LightsOn(Keypad()->blues), 5);
        Type(std::string(code).substr(5));
        EXPECT_EQ(LightsOn(Keypad()->blues), 0);
        EXPECT_EQ(LightsOn(Keypad()->green), 6);
        EXPECT_EQ(LightsOn(Keypad()->reds), 0);
        EXPECT_TRUE(Tools::GetPrefBool(K::ConciergeDoorUnlocked));
        EXPECT_TRUE(Tools::ContainsProgressPref(K::ConciergeDoorUnlocked));

        // while the door opens, keys and the way back are ignored
        Keypad()->ClickNum(1);
        EXPECT_EQ(Keypad()->code, code);
        // Back() is refused like the key before it, so the arrival in the office below is the work
        // of the opening door.
        Keypad()->Back();
        RunSeconds(1.5f);
        EXPECT_EQ(Scene(), "CruiseConciergeRoom");
    }
}

TEST_F(CruiseRoomsTest, AWrongCodeShowsRedAndTakesNoKeyUntilTheLightsClear) {
    Tools::SetPrefBool(K::TunerPuzzleDone, true);
    EnterRoom("CruiseConciergePad");
    ASSERT_NE(Keypad(), nullptr);
    Type("123456");
    EXPECT_EQ(LightsOn(Keypad()->reds), 6);
    EXPECT_EQ(LightsOn(Keypad()->green), 0);
    EXPECT_TRUE(Keypad()->erroring);
    // The wrong digits are dropped at once, while the red lights stay on for a moment. Refusing
    // keys in that time keeps the next attempt from starting under lights that still belong to the
    // last one.
    EXPECT_TRUE(Keypad()->code.empty());
    Keypad()->ClickNum(6);
    EXPECT_TRUE(Keypad()->code.empty()) << "ignored while the error shows";

    RunSeconds(0.6f);
    EXPECT_EQ(LightsOn(Keypad()->reds), 0);
    EXPECT_FALSE(Keypad()->erroring);
    // The same key that was ignored before now counts as the first digit, which shows that the
    // earlier press was dropped and not kept for later: the code is "6" and not "66".
    Keypad()->ClickNum(6);
    EXPECT_EQ(Keypad()->code, "6");
    EXPECT_EQ(LightsOn(Keypad()->blues), 1);
    EXPECT_FALSE(Tools::GetPrefBool(K::ConciergeDoorUnlocked));
}

TEST_F(CruiseRoomsTest, TheTunerAskedForInTheCorridorOpensOnceAndItsNeedleFollowsTheKeys) {
    Tools::SetPrefBool(K::TunerPuzzleDone, true);
    // A request left by another room: the keypad opens the tuner on entry and clears the pref, so
    // that entering again would not open it a second time.
    Tools::SetPrefBool(K::OpenTuner, true);
    EnterRoom("CruiseConciergePad");
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_FALSE(Tools::GetPrefBool(K::OpenTuner)) << "the request is used up";
    Engine::GameObject* open = Object(TunerModal::ObjectName);
    ASSERT_NE(open, nullptr);
    TunerModal* tuner = open->GetComponent<TunerModal>();
    ASSERT_NE(tuner, nullptr);
    EXPECT_TRUE(TunerModal::Showing);

    // the tuner on the keypad again keeps the one window
    Select(Cruise::Tuner);
    Keypad()->CombineItems(Grid()->selectedItem.Get(), ObjectNamed("KeyPad3"));
    Step(2);
    // Comparing the pointers shows that the window from the entry is still the one in place, not a
    // new one under the same name.
    EXPECT_EQ(Object(TunerModal::ObjectName), open);

    // Each key lies 15 degrees below the one before it, starting from 83 for key 0. Key 6 gives 83
    // - 90 = -7, and key 9 gives 83 - 135 = -52. The 0.7 seconds let the needle come to rest
    // before it is read.
    const struct {
        int key;
        float degrees;
    } cases[] = {{6, -7.0f}, {0, 83.0f}, {9, -52.0f}, {1, 68.0f}};
    for (const auto& c : cases) {
        Keypad()->ClickNum(c.key);
        RunSeconds(0.7f);
        EXPECT_NEAR(tuner->needle->transform().localRotationZ, c.degrees, 0.01f) << "key " << c.key;
    }
}

TEST_F(CruiseRoomsTest, TheComputerEncodesTwoDigitsOnlyWithACardAndRefusesThreeKindsOfCabin) {
    // Without a card even 42 ends on panel 2, so the card is checked ahead of the number. With
    // one, 00 and 25 each have their own refusal, 41 is encoded but earns no progress, and 42 is
    // encoded and does.
    const struct {
        const char* typed;
        bool card;
        int panel;  // 0: success
        const char* stored;
        bool progress;
    } cases[] = {
        {"42", false, 2, "", false}, {"00", true, 1, "", false},   {"25", true, 3, "", false},
        {"41", true, 0, "41", false}, {"42", true, 0, "42", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Number and progress are cleared for each row, otherwise a refused number could pass or
        // fail on what an earlier row had stored.
        Tools::SetPrefString(K::ThirdClassCardNumber, "");
        Tools::RemoveProgressPref(K::ThirdClassCardNumberCorrect);
        Tools::SetPrefBool(K::CardInReader, c.card);
        EnterRoom("CruiseConciergeComputer");
        CruiseConciergeComputerManager* pc = Computer();
        ASSERT_NE(pc, nullptr);
        // Object() gives null for the reader that is not shown, so the pair of checks proves that
        // exactly one of its two looks is in the scene.
        EXPECT_NE(Object(c.card ? "SceneElements/NonEmptyCardReader" : "SceneElements/EmptyCardReader"), nullptr);
        EXPECT_EQ(Object(c.card ? "SceneElements/EmptyCardReader" : "SceneElements/NonEmptyCardReader"), nullptr);
        pc->ClickPad(c.typed[0] - '0');
        EXPECT_EQ(pc->number->text, std::string(1, c.typed[0]) + " _");
        // The second digit starts the encoding by itself. For 42 the field reads "4 _" after the
        // first digit, the blank marking the place still open.
        pc->ClickPad(c.typed[1] - '0');
        RunSeconds(0.5f);
        // The order matches the panel numbers of the table, with success at 0. The loop expects
        // the panel of the row to be shown and the other three to be hidden.
        const Engine::Ref<Engine::GameObject>* panels[] = {&pc->success, &pc->error1, &pc->error2, &pc->error3};
        for (int p = 0; p < 4; ++p) EXPECT_EQ(Shown(*panels[p]), p == c.panel) << "panel " << p;
        EXPECT_FALSE(Shown(pc->createKey));
        EXPECT_EQ(Tools::GetPrefString(K::ThirdClassCardNumber, ""), c.stored);
        EXPECT_EQ(Tools::ContainsProgressPref(K::ThirdClassCardNumberCorrect), c.progress);

        // Pressed while a result is showing. The empty number at the end proves that the 7 was not
        // kept for the next entry, and two seconds later the screen is ready again.
        pc->ClickPad(7);  // a result on the screen takes no digit
        RunSeconds(2.0f);
        EXPECT_TRUE(Shown(pc->createKey));
        EXPECT_EQ(pc->number->text, CruiseConciergeComputerManager::EmptyField);
        EXPECT_TRUE(pc->currentNumber.empty());
    }
}

TEST_F(CruiseRoomsTest, TheCardLeavesTheReaderOnlyIntoABriefcaseWithRoomAndKeepsItsCabin) {
    Tools::SetPrefBool(K::CardInReader, true);
    Tools::SetPrefString(K::ThirdClassCardNumber, "42");
    EnterRoom("CruiseConciergeComputer");
    ASSERT_NE(Computer(), nullptr);
    // The pickup must check for room before it empties the reader; in the other order the card
    // would be in neither place.
    FillBriefcase(0);
    Computer()->ClickCardReader();
    EXPECT_TRUE(Tools::GetPrefBool(K::CardInReader)) << "a full briefcase leaves the card in the reader";
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::KeyCardThirdClass));

    // The briefcase was empty before it was filled, so the filler names began at Thing0. Removing
    // that one frees a single place, just enough for the card.
    Hud()->RemoveItem("Thing0");
    Computer()->ClickCardReader();
    RunSeconds(0.6f);
    EXPECT_FALSE(Tools::GetPrefBool(K::CardInReader));
    EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::KeyCardThirdClass));
    EXPECT_EQ(Object("SceneElements/NonEmptyCardReader"), nullptr);
    Computer()->ClickCardReader();
    EXPECT_NE(ShoutText().find("card reader"), std::string::npos);

    // back in: the cabin belongs to the mission, not to the card
    Select(Cruise::KeyCardThirdClass);
    Computer()->CombineItems(Grid()->selectedItem.Get(), ObjectNamed("CardReader"));
    EXPECT_TRUE(Tools::GetPrefBool(K::CardInReader));
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::KeyCardThirdClass));
    // The number must survive the card being taken out and put back, or the player would have to
    // encode the same card again.
    EXPECT_EQ(Tools::GetPrefString(K::ThirdClassCardNumber, ""), "42");
}

TEST_F(CruiseRoomsTest, TheTapePlaysTheDoorTuneIntoTheOpenTunerAndStopsWithItsWheels) {
    EnterRoom("CruiseConciergePad");
    // Both windows are made straight from their prefabs, so recorder and tuner are tested together
    // without the item drops that open them elsewhere.
    auto* recorder = InstantiateTemplate<SoundRecorderModal>("Prefabs/Cruise/SoundRecorderModal");
    ASSERT_NE(recorder, nullptr);
    recorder->Show({});

    // nothing recorded yet: a click, no wheel
    recorder->PlayButton();
    EXPECT_NE(ShoutText().find("tape is empty"), std::string::npos);
    EXPECT_FALSE(recorder->playing);
    RunSeconds(1.0f);
    // A second has passed since the press, so a wheel that had been started would have turned by
    // now.
    EXPECT_FLOAT_EQ(recorder->wheel1->transform().localRotationZ, 0.0f);

    Tools::SetPrefBool(K::HasRecordedPassword, true);
    auto* tuner = InstantiateTemplate<TunerModal>("Prefabs/Cruise/TunerModal");
    ASSERT_NE(tuner, nullptr);
    tuner->Show({});
    recorder->PlayButton();
    EXPECT_TRUE(recorder->playing);
    RunSeconds(0.5f);
    // A press during playback only gets a remark. It must not start the tape again, since the
    // timing below is still counted from the first press.
    recorder->PlayButton();
    EXPECT_NE(ShoutText().find("playing already"), std::string::npos);
    // The tune is the door code as needle positions, at 83 minus 15 degrees per digit: -7 is 6, 68
    // is 1, -52 is 9, 53 is 2, 8 is 5 and -37 is 8, which gives 619258.
    const float angles[] = {-7.0f, 68.0f, -52.0f, 53.0f, 8.0f, -37.0f};
    RunSeconds(0.5f);  // the first tone, one second in
    for (float degrees : angles) {
        // Tones follow each other by one second. Each position is read 0.8 seconds into its tone,
        // when the needle has arrived, and the remaining 0.2 lead to the next. One second before
        // the first tone and six tones make seven in all.
        RunSeconds(0.8f);
        EXPECT_NEAR(tuner->needle->transform().localRotationZ, degrees, 0.01f);
        RunSeconds(0.2f);
    }
    EXPECT_FALSE(recorder->playing);
    EXPECT_FALSE(Tools::GetPrefBool("PrefCommentNotes")) << "the tuner was open: no remark";

    // stopped half-way, the wheels stand still
    recorder->PlayButton();
    RunSeconds(1.5f);
    recorder->StopButton();
    // The wheels turn towards negative angles. The value is kept at the moment of stopping and
    // compared a second later, so even a slow drift would be noticed.
    const float stopped = recorder->wheel1->transform().localRotationZ;
    EXPECT_LT(stopped, 0.0f);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(recorder->wheel1->transform().localRotationZ, stopped);
    EXPECT_FALSE(recorder->playing);
}

TEST_F(CruiseRoomsTest, TheTuneWithoutATunerRemarksOnceAndClosingEitherWindowClosesBoth) {
    Tools::SetPrefBool(K::HasRecordedPassword, true);
    EnterRoom("CruiseConciergePad");
    // The remark is remembered in PrefCommentNotes, so the second round plays the same tune in a
    // new window and hears nothing. That pref is saved, so closing the recorder does not bring the
    // remark back.
    for (int round = 0; round < 2; ++round) {
        auto* recorder = InstantiateTemplate<SoundRecorderModal>("Prefabs/Cruise/SoundRecorderModal");
        ASSERT_NE(recorder, nullptr);
        recorder->Show({});
        recorder->PlayButton();
        EXPECT_EQ(ShoutText().find("tell the notes apart") != std::string::npos, round == 0) << "round " << round;
        RunSeconds(7.0f);
        EXPECT_FALSE(recorder->playing) << "the tones play all the same";
        Dialog().ClickEmpty();
        // Held before Close(), because the reference turns false once its object is destroyed.
        // That tells a removed window from one that is merely hidden.
        Engine::Ref<Engine::GameObject> gone = recorder->gameObject();
        recorder->Close();
        Step(2);
        EXPECT_FALSE(gone);
    }
    EXPECT_TRUE(Tools::GetPrefBool("PrefCommentNotes"));

    // The windows belong together, so closing one must take the other with it, whichever is
    // chosen. The tape is 1.5 seconds in at that point, with most of the tones still to come.
    for (bool closeTuner : {false, true}) {
        SCOPED_TRACE(closeTuner ? "the tuner's close" : "the recorder's close");
        auto* recorder = InstantiateTemplate<SoundRecorderModal>("Prefabs/Cruise/SoundRecorderModal");
        auto* tuner = InstantiateTemplate<TunerModal>("Prefabs/Cruise/TunerModal");
        ASSERT_NE(recorder, nullptr);
        ASSERT_NE(tuner, nullptr);
        recorder->Show({});
        tuner->Show({});
        recorder->PlayButton();
        RunSeconds(1.5f);
        if (closeTuner)
            tuner->Close();
        else
            recorder->Close();
        Step(2);
        EXPECT_EQ(Object(SoundRecorderModal::ObjectName), nullptr);
        EXPECT_EQ(Object(TunerModal::ObjectName), nullptr);
        EXPECT_FALSE(SoundRecorderModal::Showing);
        EXPECT_FALSE(TunerModal::Showing);
        // Tones still waiting would now try to move the needle of a destroyed tuner. Letting their
        // time pass shows that the closing ended them too.
        RunSeconds(6.0f);  // the rest of the tune reaches no window
    }
}

TEST_F(CruiseRoomsTest, ThePhoneDialsOnlyLiftedAndTheReceptionSendsTheCartWhileTheWayOutWaits) {
    EnterRoom("CruiseThirdClassPhone");
    CruiseThirdClassPhoneManager* phone = Phone();
    ASSERT_NE(phone, nullptr);
    // The red lamp marks a handset that is down, and digits pressed then must not be collected, or
    // they would be in front of the number dialled after lifting.
    Dial("0");
    EXPECT_TRUE(phone->number.empty()) << "the handset is down";
    EXPECT_TRUE(phone->lightRed->activeSelf());

    phone->ClickPhoneTube();
    EXPECT_TRUE(phone->lightGreen->activeSelf());
    EXPECT_FALSE(phone->lightRed->activeSelf());
    EXPECT_NE(Object("SceneElements/TubeOff"), nullptr);
    // A single 0 is the whole number of the reception and starts the call at once. The 5 that
    // follows must not be added to it.
    Dial("0");
    EXPECT_TRUE(phone->conversating);
    Dial("5");
    EXPECT_EQ(phone->number, "0") << "keys are dead while it rings";
    RunSeconds(7.0f);
    EXPECT_EQ(Talking(), "hit.reception");

    // Called directly in place of choosing the order in the conversation. The call is over and the
    // cart saved immediately, while the passing minutes still hold the player in the room.
    phone->ShowReceptionOptions();
    phone->EndCallSuccess();
    EXPECT_FALSE(phone->phonePicked);
    EXPECT_FALSE(phone->conversating);
    EXPECT_TRUE(phone->number.empty());
    EXPECT_TRUE(Tools::GetPrefBool(K::CartInCorridor));
    EXPECT_TRUE(Tools::ContainsProgressPref(K::CartCalled));
    phone->Back();
    RunSeconds(1.0f);
    EXPECT_EQ(Scene(), "CruiseThirdClassPhone") << "no way out while the minutes pass";
    // Ten seconds have passed since the order by the end of this wait, and the same Back() that
    // was refused before now leads out.
    RunSeconds(9.0f);
    Phone()->Back();
    RunSeconds(1.0f);
    EXPECT_EQ(Scene(), "CruiseThirdClassRoom");
}

TEST_F(CruiseRoomsTest, TheReceptionOffersWhatWasNotOrderedYet) {
    using P = CruiseThirdClassPhoneManager;
    // Across the four rows, option 1 goes once the cart is ordered, option 2 once the other
    // service is, option 4 only while neither is, and option 5 unless both are. Two are removed in
    // each case, and their order counts, as whole vectors are compared.
    const struct {
        bool prostitute, cart;
        std::vector<std::string> removed;
    } cases[] = {
        {false, false, {"reception.option.4", "reception.option.5"}},
        {true, false, {"reception.option.2", "reception.option.5"}},
        {false, true, {"reception.option.1", "reception.option.5"}},
        {true, true, {"reception.option.1", "reception.option.2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(P::ReceptionRemovals(c.prostitute, c.cart), c.removed);
}

TEST_F(CruiseRoomsTest, TheOtherServiceIsALossAtOnceThatEndsTheMissionWhenTheMinutesHavePassed) {
    EnterRoom("CruiseThirdClassPhone");
    ASSERT_NE(Phone(), nullptr);
    Phone()->ClickPhoneTube();
    Dial("0");
    RunSeconds(7.0f);
    // The choice is called directly once the reception has answered. The loss and its key are
    // written in this call, so leaving the game during the minutes cannot undo it; the wait then
    // ends in the hall.
    Phone()->ProstitueInRoom();
    EXPECT_TRUE(Tools::GetPrefBool(K::ProstituteCalled));
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Lost)) << "recorded before the minutes pass";
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.1");
    RunSeconds(10.0f);
    EXPECT_EQ(Scene(), "CruiseMainHall");
}

TEST_F(CruiseRoomsTest, ClosingThePhoneEndsItsCallAndALateAnswerTalksToNoOne) {
    EnterRoom("CruiseThirdClassPhone");
    CruiseThirdClassPhoneManager* phone = Phone();
    ASSERT_NE(phone, nullptr);
    phone->ClickPhoneTube();
    Dial("0");
    // Two seconds fall within the ringing, since an answer is expected by the seventh. Closing now
    // leaves a call under way that must not reach anyone.
    RunSeconds(2.0f);
    phone->Close();
    EXPECT_FALSE(phone->conversating);
    EXPECT_FALSE(phone->phonePicked);
    EXPECT_TRUE(phone->number.empty());
    RunSeconds(7.0f);
    EXPECT_EQ(Talking(), "");

    // the next lift works as new
    phone->ClickPhoneTube();
    EXPECT_TRUE(phone->phonePicked);
    EXPECT_FALSE(phone->closed);
    Dial("0");
    RunSeconds(7.0f);
    EXPECT_EQ(Talking(), "hit.reception");
}

TEST_F(CruiseRoomsTest, TheLaundryHasTheShirtOnlyForACollectorWithoutItAndIsCalledOncePerVisit) {
    const std::string laundry = CruiseThirdClassPhoneManager::LaundryTicket;
    // The run without collectables goes first, because the other one leaves the shirt owned and a
    // collector who has it would no longer be offered it.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "collecting" : "not collecting");
        // The ticket's number is answered once, so the mark of the first run is taken back to let
        // the second reach the laundry too.
        Tools::SetPrefBool(K::TicketCalled, false);
        Collectables(on);
        EnterRoom("CruiseThirdClassPhone");
        ASSERT_NE(Phone(), nullptr);
        Phone()->ClickPhoneTube();
        Dial(laundry);
        RunSeconds(7.0f);
        EXPECT_EQ(Talking(), on ? "ticket.reception" : "no.answer");
        TalkToTheEnd();
        EXPECT_FALSE(Phone()->phonePicked) << "the dialog's end hangs up";
        EXPECT_EQ(BaseManager::HasCollectible(CollectibleDudoVevare::Shirt), on);
        RunSeconds(1.0f);

        // The number is dialled in full once more, but now it neither rings nor keeps the line:
        // the handset is down again in the same call, and the remark follows shortly after.
        Phone()->ClickPhoneTube();
        Dial(laundry);
        EXPECT_FALSE(Phone()->conversating) << "called already";
        EXPECT_FALSE(Phone()->phonePicked);
        RunSeconds(0.5f);
        EXPECT_NE(ShoutText().find("laundry already"), std::string::npos);
    }
}

TEST_F(CruiseRoomsTest, TheNumberNobodyCallsHangsUpAtOnceWithTwoRefusals) {
    EnterRoom("CruiseThirdClassPhone");
    ASSERT_NE(Phone(), nullptr);
    Phone()->ClickPhoneTube();
    Dial(CruiseThirdClassPhoneManager::EasterEggNumber);
    // No time runs between the last digit and these checks, so the refusal has to come from
    // dialling itself and not after a ring.
    EXPECT_FALSE(Phone()->phonePicked);
    EXPECT_FALSE(Phone()->conversating);
    EXPECT_NE(ShoutText().find("Not calling"), std::string::npos);
}

TEST_F(CruiseRoomsTest, TheMoneyChangesHandsWithTheRecorderAndTheSellerThenOffersNoSecondSale) {
    EnterRoom("CruiseMainHall");
    auto* hall = Engine::GameObject::FindObjectOfType<CruiseMainHallManager>();
    ASSERT_NE(hall, nullptr);
    EXPECT_NE(Object(Cruise::Seller), nullptr);
    EXPECT_EQ(Object("Police/Cop1"), nullptr);

    // The coin opens a conversation of its own and is not taken. That talk must be finished before
    // the money is offered, so the second drop starts a fresh one.
    Select(Cruise::Coin);
    hall->CombineItems(Grid()->selectedItem.Get(), ObjectNamed(Cruise::Seller));
    EXPECT_EQ(Talking(), "seller.buy.recorder.coin");
    EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::Coin));
    TalkToTheEnd();

    Select(Cruise::Money);
    hall->CombineItems(Grid()->selectedItem.Get(), ObjectNamed(Cruise::Seller));
    EXPECT_EQ(Talking(), "seller.buy.recorder");
    EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::Money)) << "still the player's until the sale";
    // The exchange hangs on the end of the dialog: clicking through it takes the money and hands
    // over the recorder together, so the player is not left without both.
    TalkToTheEnd();
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::Money));
    EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::SoundRecorder));
    EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_SoundRecorder"));

    // in the box, the recorder still counts as bought
    Hud()->RemoveItem(Cruise::SoundRecorder);
    Tools::SetPrefBool(K::SoundRecorderInSuggestions, true);
    hall->ShowSellerOptions();
    const std::vector<std::string> shown = Dialog().ShownChoices();
    for (const std::string& choice : shown) EXPECT_NE(choice, "How much for the recorder?");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "About the recorder..."), shown.end());
}

TEST_F(CruiseRoomsTest, ASaleCutShortLetsTheMachinePayAgain) {
    // The money was won, yet it is neither carried nor in the machine, and no recorder was bought.
    // Entering the hall sees this and puts the money back into the machine, since the machine
    // would not pay again on its own.
    Tools::SetPrefBool(K::MoneyFound, true);
    EnterRoom("CruiseMainHall");
    EXPECT_TRUE(Tools::GetPrefBool(K::MoneyInSlotMachine));

    // with the recorder bought nothing is given back
    Tools::SetPrefBool(K::MoneyInSlotMachine, false);
    // Owning the recorder explains where the money went, so the second entry must leave the pref
    // as it is.
    Held(Cruise::SoundRecorder);
    EnterRoom("CruiseMainHall");
    EXPECT_FALSE(Tools::GetPrefBool(K::MoneyInSlotMachine));
}

TEST_F(CruiseRoomsTest, TheSellerKilledEndsTheMissionAtTheNextExitAndNotAfterTheWin) {
    EnterRoom("CruiseMainHall");
    auto* hall = Engine::GameObject::FindObjectOfType<CruiseMainHallManager>();
    ASSERT_NE(hall, nullptr);
    Tools::SetPrefBool(PrefsKeys::Success, true);
    // After the win the blow is refused with a remark, and the seller lives. Success is then taken
    // back so that the same hall can show the other outcome.
    Select(Cruise::Oar);
    hall->CombineItems(Grid()->selectedItem.Get(), ObjectNamed(Cruise::Seller));
    EXPECT_FALSE(Tools::GetPrefBool(K::SellerKilled)) << "won already";
    EXPECT_NE(ShoutText().find("Almost done"), std::string::npos);

    Tools::SetPrefBool(PrefsKeys::Success, false);
    Select(Cruise::HeliumTank);
    hall->CombineItems(Grid()->selectedItem.Get(), ObjectNamed(Cruise::Seller));
    EXPECT_TRUE(Tools::GetPrefBool(K::SellerKilled));
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Lost));
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.5");
    EXPECT_TRUE(Tools::GetPrefGlobalBool("AchievementSellerDead", false));
    // The loss is already recorded, so the exit does not lead to the theatre. The hall is shown
    // again as the police scene, without the seller, and the evidence appears a few seconds later.
    hall->ToTheatre();
    RunSeconds(2.0f);
    EXPECT_EQ(Scene(), "CruiseMainHall") << "the exit ends the mission";
    EXPECT_EQ(Object(Cruise::Seller), nullptr) << "the police scene has no seller";
    RunSeconds(4.0f);
    EXPECT_NE(Object("Police/Evidence"), nullptr);
}

TEST_F(CruiseRoomsTest, CabinFortyTwoOpensOnlyWithTheCardEncodedForIt) {
    using Corridor = CruiseThirdClassCorridorManager;
    // The card's number is compared with the door. A blank card opens nothing, 41 gets a remark of
    // its own at Room1, 42 fails there, and only 42 at Room2 lets the player in. That row stands
    // last because it sets ThirdClassRoomOpen, which the others expect to be false.
    const struct {
        const char* number;
        const char* door;
        const char* says;  // a piece of the remark; empty where the door opens
    } cases[] = {
        {"", "Room2", "card is blank"},     {"", "Room1", "card is blank"},  {"41", "Room1", "Cabin 41"},
        {"43", "Room2", "another cabin"},   {"41", "Room2", "another cabin"}, {"42", "Room1", "won't open"},
        {"42", "Room2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " on " + c.door);
        Tools::SetPrefString(K::ThirdClassCardNumber, c.number);
        EnterRoom("CruiseThirdClassCorridor");
        auto* corridor = Engine::GameObject::FindObjectOfType<Corridor>();
        ASSERT_NE(corridor, nullptr);
        Select(Cruise::KeyCardThirdClass);
        corridor->CombineItems(Grid()->selectedItem.Get(), ObjectNamed(c.door));
        RunSeconds(1.0f);
        // Tests the first character: an empty text means that the door should open, so the scene
        // and the progress are checked instead of a remark.
        if (*c.says) {
            EXPECT_NE(ShoutText().find(c.says), std::string::npos) << ShoutText();
            EXPECT_EQ(Scene(), "CruiseThirdClassCorridor");
            EXPECT_FALSE(Tools::GetPrefBool(K::ThirdClassRoomOpen));
        } else {
            EXPECT_EQ(Scene(), "CruiseThirdClassRoom");
            EXPECT_TRUE(Tools::ContainsProgressPref(K::ThirdClassRoomOpen));
        }
    }
}

TEST_F(CruiseRoomsTest, TheBodyLeavesTheCorridorOnlyInTheCartAndOnlyUpstairs) {
    // What is carried and which way is taken decide the result together. An uncovered body is loss
    // 6 in both directions, while the one in the cart passes upstairs and is loss 7 towards the
    // hall.
    const struct {
        const char* held;
        bool upstairs;
        const char* loss;  // empty: the way is free
    } cases[] = {
        // the free way first: a finished mission's police scene holds the scene changes after it
        {Cruise::RoomServiceBody, true, ""},               {Common::DeadBody, false, "mission.lost.6"},
        {Common::DeadBody, true, "mission.lost.6"},        {Cruise::RoomServiceBody, false, "mission.lost.7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.held) + (c.upstairs ? " upstairs" : " to the hall"));
        // The loss and the carried bodies are cleared before each row, as an earlier loss or a
        // second body would decide the next result.
        Tools::SetPrefBool(PrefsKeys::Lost, false);
        Tools::SetPrefString(PrefsKeys::LostKey, "");
        for (const char* item : {Common::DeadBody, Cruise::RoomServiceBody})
            if (ItemsManager::ContainsItem(item)) Hud()->RemoveItem(item);
        EnterRoom("CruiseThirdClassCorridor");
        auto* corridor = Engine::GameObject::FindObjectOfType<CruiseThirdClassCorridorManager>();
        ASSERT_NE(corridor, nullptr);
        Held(c.held);
        if (c.upstairs)
            corridor->ToFirstClass();
        else
            corridor->Back();
        // Read before any time passes, so the loss has to be recorded by the exit call itself. An
        // empty expected key stands for no loss, which the next check turns into a false Lost.
        EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), c.loss);
        EXPECT_EQ(Tools::GetPrefBool(PrefsKeys::Lost), *c.loss != 0);
        RunSeconds(2.0f);
        if (!*c.loss) {
            EXPECT_EQ(Scene(), "CruiseFirstClassCorridor");
        }
    }
}

TEST_F(CruiseRoomsTest, AFullBriefcaseLeavesTheParkedCartWhereItStands) {
    Tools::SetPrefBool(K::CartInCorridor, true);
    EnterRoom("CruiseThirdClassCorridor");
    auto* corridor = Engine::GameObject::FindObjectOfType<CruiseThirdClassCorridorManager>();
    ASSERT_NE(corridor, nullptr);
    EXPECT_NE(Object("Items/RoomService"), nullptr);
    // Filled after the entry, so the cart is already standing there when the click finds no room.
    // It must stay in the corridor, both in the save and out of the briefcase.
    FillBriefcase(0);
    corridor->ClickRoomService();
    EXPECT_TRUE(Tools::GetPrefBool(K::CartInCorridor));
    EXPECT_FALSE(ItemsManager::ContainsItem(Cruise::RoomService));
    // One freed place is enough for the same click to succeed, so the refusal before was about
    // room alone and left the cart usable.
    Hud()->RemoveItem("Thing0");
    corridor->ClickRoomService();
    EXPECT_FALSE(Tools::GetPrefBool(K::CartInCorridor));
    EXPECT_TRUE(ItemsManager::ContainsItem(Cruise::RoomService));
}

}  // namespace
