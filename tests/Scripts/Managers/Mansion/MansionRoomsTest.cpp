/*
 * Plays the Mansion's rooms through their managers and checks the outcome in the prefs, the
 * briefcase and the objects the scene shows. SetUp copies the assets and selects the mission; a
 * room test then seeds prefs and items, enters a room, calls the manager and reads back what
 * changed. Flags go in before EnterRoom, because the rooms take their look from them on entry.
 * Prefs, items and the General flags are reached through static calls and outlive a change of
 * room, so the order of seeding, entering and acting matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMansion.h"
#include "Scripts/Managers/Mansion/MansionClockManager.h"
#include "Scripts/Managers/Mansion/MansionHallwayManager.h"
#include "Scripts/Managers/Mansion/MansionKitchenManager.h"
#include "Scripts/Managers/Mansion/MansionLoungeManager.h"
#include "Scripts/Managers/Mansion/MansionStairsManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Rooms/RoomFixture.h"

namespace {

using Keys = PrefsKeysMansion;

// The Mansion's rooms as the game has them, entered with the mission's script.
class MansionRoomsTest : public RoomTest::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        for (const char* scene : {"MansionStairs", "MansionLounge", "MansionKitchen", "MansionBackyard", "MansionBasement",
                                  "MansionStove", "MansionHallway", "MansionRoom", "MansionClock"})
            CopyRepoAsset(std::string("Scenes/") + scene);
        for (const char* skeleton : {"Wind", "Pendulum", "Chef", "Dancer1", "Dancer2", "Dancer3", "Dancer4", "Dancer5", "DJ",
                                     "KissingCouple"})
            CopyRepoAsset(std::string("Spine/Mansion/") + skeleton);
        for (const char* asset : {"en/mansion_dialogs", "Data/Recipes", "Sprites/Items/MansionItems"}) CopyRepoAsset(asset);
        // The stored mission and the reloaded texts must name the same mission, and both have to
        // be in place before the first EnterRoom.
        Tools::SetPrefGlobalString("CurrentMission", "Mansion");
        LocalizationManager::Reload("Mansion");
    }
    // The briefcase filled to its 15 places, `keep` among them.
    void FillBriefcase(const std::vector<std::string>& keep) {
        // The wanted items go in first, since the loop below stops at MAX and could leave no place
        // for them. From an empty briefcase and an empty `keep`, the list is used up to
        // DeadBodyFrozen, its fifteenth name, so DiplomaFrame and RoomKey stay out.
        for (const std::string& item : keep) Held(item);
        for (const char* item : {"Shovel", "Log", "WoolBall", "GasMask", "Needle", "CanOpener", "Matches", "ShedKey",
                                 "Invitation", "Spatula", "Chloroform", "EmptyFrame", "WoolMistletoe", "Mistletoe",
                                 "DeadBodyFrozen", "DiplomaFrame", "RoomKey"}) {
            if (static_cast<int>(ItemsManager::GetItems().size()) >= ItemsManager::MAX) break;
            Held(item);
        }
        // An ASSERT in a helper returns from the helper only. If it fails, the test is marked as
        // failed but its remaining lines still run.
        ASSERT_EQ(static_cast<int>(ItemsManager::GetItems().size()), ItemsManager::MAX);
    }
    static void RecordWeights(float weight) {
        // Recorded with the clock held, as after the close-up was opened.
        Tools::SetPrefBool(Keys::AvoidUpdateClock, true);
        // Each unit gets a name of its own, so 28.0f records step0 to step27 with 1 each. A
        // fraction counts as a whole step: 2.5f would give three, since the loop runs as long as
        // anything is left.
        for (int i = 0; weight > 0.0f; ++i, weight -= 1.0f) Tools::AddProgressPref("step" + std::to_string(i), 1.0f);
        Tools::SetPrefBool(Keys::AvoidUpdateClock, false);
    }
};

TEST_F(MansionRoomsTest, TheClockStepsAndTheHallFaceFollowTheirTables) {
    EXPECT_EQ(MansionClockManager::NextValue(11), 12);
    EXPECT_EQ(MansionClockManager::NextValue(12), 1);
    int value = 4;
    // From 4 the loop reaches 12 after eight steps, wraps to 1 and is back at 4 after four more. A
    // hand that went on to 13, or from 12 to 0, would end elsewhere.
    for (int i = 0; i < 12; ++i) value = MansionClockManager::NextValue(value);
    EXPECT_EQ(value, 4) << "twelve steps bring a hand back";
    // Nine hours at -30 degrees each make -270, but 4 gives -130 and not -120, so the angles can't
    // be replaced by a product. 0, which is no hour on the face, reads like 12.
    EXPECT_EQ(MansionStairsManager::FaceAngle(9), -270.0f);
    EXPECT_EQ(MansionStairsManager::FaceAngle(4), -130.0f);
    EXPECT_EQ(MansionStairsManager::FaceAngle(12), 0.0f);
    EXPECT_EQ(MansionStairsManager::FaceAngle(0), 0.0f);
}

// 28 of 36 recorded and the smoke's step: with the step the clock would show 80 % (11 and 6).
TEST_F(MansionRoomsTest, TheRestartTakesTheSmokeOutBeforeTheClockIsSetAgain) {
    RecordWeights(28.0f);
    // 28 of 36 is about 77.8 % and 29 of 36 about 80.6 %, so this single weight of 1 decides on
    // which side of 80 the clock falls. The key is stored twice, here as progress and below as a
    // flag.
    Tools::AddProgressPref(Keys::ThrowSmoke, 1.0f);
    Tools::SetPrefBool(Keys::ThrowSmoke, true);
    Tools::SetPrefBool(PrefsKeys::Lost, true);
    Tools::SetPrefString(PrefsKeys::LostKey, "mission.lost.6");
    Hud()->RestartMansionMission();
    EXPECT_FALSE(Tools::ContainsProgressPref(Keys::ThrowSmoke));
    EXPECT_EQ(Tools::GetPrefInt(Keys::ClockHour, 0), 11);
    // The minutes are the telling check. The hour is 11 with or without the smoke's step, but 2
    // instead of 6 shows that the hands were set after the entry had gone.
    EXPECT_EQ(Tools::GetPrefInt(Keys::ClockMinutes, 0), 2);
}

// The diploma and the key come back from under the door together or not at all.
TEST_F(MansionRoomsTest, AFullBriefcaseLeavesTheDiplomaAndTheKeyUnderTheDoor) {
    Tools::SetPrefBool(Keys::DiplomaUsed, true);
    Tools::SetPrefBool(Keys::RoomKeyOn, false);
    FillBriefcase({});
    // One free place is the edge case: enough for the diploma or the key, but not for both. A
    // check for a merely full briefcase would let the first of them through.
    HUD::Instance()->RemoveItem("Shovel");
    ASSERT_EQ(static_cast<int>(ItemsManager::GetItems().size()), ItemsManager::MAX - 1);
    EnterRoom("MansionHallway");
    auto* hallway = Manager<MansionHallwayManager>();
    ASSERT_NE(hallway, nullptr);
    hallway->PickUpDiplomaDoor();
    EXPECT_EQ(ShoutText(), "My briefcase is full.");
    // The flag has to stay set while the item is refused. Cleared without handing the diploma
    // over, it would leave the diploma neither under the door nor in the briefcase.
    EXPECT_TRUE(Tools::GetPrefBool(Keys::DiplomaUsed));
    EXPECT_FALSE(ItemsManager::ContainsItem("Diploma"));
    EXPECT_FALSE(ItemsManager::ContainsItem("RoomKey"));
    EXPECT_TRUE(Shown("SceneElements/DiplomaDoor"));
}

TEST_F(MansionRoomsTest, AFullBriefcaseLeavesTheMistletoeHangingAfterMidnight) {
    // ThrowSmoke is the flag that stands for midnight in these tests; the table of the hall's
    // doors sets it from its `midnight` column.
    Tools::SetPrefBool(Keys::ThrowSmoke, true);
    Tools::SetPrefBool(Keys::MistletoeUsed, true);
    FillBriefcase({});
    // Two items out and two others in keep the briefcase at MAX. With neither form of the
    // mistletoe held beforehand, finding none at the end can only mean that the pick-up was
    // refused.
    HUD::Instance()->RemoveItem("Mistletoe");
    HUD::Instance()->RemoveItem("WoolMistletoe");
    Held("Diploma");
    Held("DeadBodyPieces");
    EnterRoom("MansionHallway");
    Manager<MansionHallwayManager>()->PickUpMistletoe();
    EXPECT_TRUE(Tools::GetPrefBool(Keys::MistletoeUsed));
    EXPECT_FALSE(ItemsManager::ContainsItem("Mistletoe"));
    EXPECT_TRUE(Shown("SceneElements/WoolMistletoe"));
}

TEST_F(MansionRoomsTest, AFullBriefcaseRefusesToTakeTheDiplomaOutOfItsFrame) {
    FillBriefcase({"DiplomaFrame", "CanOpener"});
    // Both things the frame would come apart into are removed first, so that their absence at the
    // end comes from the refusal and not from the seeding.
    HUD::Instance()->RemoveItem("EmptyFrame");
    HUD::Instance()->RemoveItem("Diploma");
    Held("DeadBodyPieces");
    EnterRoom("MansionHallway");
    // The swaps must have left exactly MAX. With one item fewer there would be a free place, and
    // the refusal would not be put to the test.
    ASSERT_EQ(static_cast<int>(ItemsManager::GetItems().size()), ItemsManager::MAX);
    // True is expected although nothing is exchanged, so the result says that the pair was handled
    // and not that the player got anything.
    EXPECT_TRUE(Grid()->DoMansionItemsCombinations("DiplomaFrame_CanOpener"));
    EXPECT_TRUE(ItemsManager::ContainsItem("DiplomaFrame"));
    EXPECT_FALSE(ItemsManager::ContainsItem("Diploma"));
    EXPECT_FALSE(ItemsManager::ContainsItem("EmptyFrame"));
}

// A stale "actions off" left by another room does not pass for the melting just begun.
TEST_F(MansionRoomsTest, TheKitchenShowsAMeltedCakeWithoutTheChefWhateverTheActionsFlagSays) {
    Tools::SetPrefBool(Keys::CakeMelted, true);
    // ActionsInactive is static and keeps its value across rooms, so the kitchen has to go by the
    // stored CakeMelted alone.
    General::ActionsInactive = true;
    EnterRoom("MansionKitchen");
    EXPECT_FALSE(Shown("People/Chef"));
    EXPECT_FALSE(Shown("SceneElements/CakeNormal"));
    EXPECT_TRUE(Shown("SceneElements/CakeMelted"));
}

TEST_F(MansionRoomsTest, TheMeltingHoldsTheTapsUntilTheChefIsGone) {
    // All four flags are written, because a valve whose flag is absent counts as open. With only
    // pipe 3 open, it gets the whole heat, the case the gauges show as -120.
    for (int pipe = 1; pipe <= 4; ++pipe) Tools::SetPrefBool("ValveStoveOn" + std::to_string(pipe), pipe == 3);
    EnterRoom("MansionKitchen");
    EXPECT_TRUE(General::ActionsInactive);
    EXPECT_TRUE(Tools::GetPrefBool(Keys::CakeMelted));
    EXPECT_EQ(Tools::GetProgressPref(Keys::CakeMelted), 3.0f);
    EXPECT_TRUE(Shown("People/Chef")) << "the chef leaves only when the time has passed";
    Manager<MansionKitchenManager>()->ExitChefAutomaticConversation();
    // The two waits pin the order: after 2.5 seconds the chef is gone but the taps are still held,
    // and by 7.5 seconds in all they are given back.
    RunSeconds(2.5f);
    EXPECT_FALSE(Shown("People/Chef"));
    EXPECT_TRUE(General::ActionsInactive);
    RunSeconds(5.0f);
    EXPECT_FALSE(General::ActionsInactive);
}

// Leaving the lounge in the middle of the drugs (the game quit) leaves nothing behind but the loss.
TEST_F(MansionRoomsTest, ALoungeLeftUnderTheDrugsTakesThePanelAndTheBlurAlongAndKeepsTheLoss) {
    EnterRoom("MansionLounge");
    auto* lounge = Manager<MansionLoungeManager>();
    ASSERT_NE(lounge, nullptr);
    lounge->GetDrugged();
    EXPECT_TRUE(General::ActionsInactive);
    RunSeconds(2.5f);
    // These must hold before the room is left. If the blur or the panel had not come up yet, the
    // checks for their absence further down would pass without proving a thing.
    ASSERT_TRUE(Hud()->extraBlur->activeSelf());
    ASSERT_TRUE(Hud()->showingTimePassed);
    EnterRoom("MansionBackyard");
    EXPECT_FALSE(General::ActionsInactive);
    EXPECT_FALSE(Hud()->showingTimePassed);
    EXPECT_FALSE(Hud()->extraBlur->activeSelf());
    EXPECT_FALSE(Hud()->timePassedPanel->gameObject()->activeSelf());
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Lost));
    // The loss is stored in the prefs, so it must survive the clearing of the flag, the panel and
    // the blur.
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.1");
}

// The gauges share the heat among the open valves; absent flags read open.
TEST_F(MansionRoomsTest, TheGaugesShowTheHeatsShare) {
    Tools::SetPrefBool(Keys::OvenOn, true);
    struct Case {
        std::vector<bool> open;
        std::vector<float> needles;
    };
    // 120 is the needle of a closed pipe. An open pipe's needle moves further the fewer share the
    // heat: 60 with four open, -60 with two and -120 with one.
    const std::vector<Case> cases{{{true, true, true, true}, {60, 60, 60, 60}},
                                  {{false, false, true, false}, {120, 120, -120, 120}},
                                  {{true, false, true, false}, {-60, 120, -60, 120}},
                                  {{false, false, false, false}, {120, 120, 120, 120}}};
    for (const Case& c : cases) {
        // The valves are set before the basement is entered, since the needles are read right
        // after entry with no time run in between. Pipes count from 1 and the vectors from 0,
        // hence `pipe - 1`.
        for (int pipe = 1; pipe <= 4; ++pipe)
            Tools::SetPrefBool("ValveStoveOn" + std::to_string(pipe), c.open[static_cast<size_t>(pipe - 1)]);
        EnterRoom("MansionBasement");
        for (int pipe = 1; pipe <= 4; ++pipe) {
            Engine::GameObject* needle = Object("Stove/Needle" + std::to_string(pipe));
            ASSERT_NE(needle, nullptr);
            EXPECT_EQ(needle->transform().localRotationZ, c.needles[static_cast<size_t>(pipe - 1)]) << "pipe " << pipe;
        }
    }
}

// The hall's doors: only the plain body counts, and midnight with the chloroform lets it through.
TEST_F(MansionRoomsTest, TheHallsDoorsApplyTheCarryingRules) {
    struct Case {
        const char* door;
        bool body, melted, chloroform, midnight;
        const char* lost;  // "" when the player goes through
    };
    // With the plain body and a melted cake, loss 2 follows unless chloroform and midnight are
    // both set, so the chloroform alone doesn't help. The kitchen with the body before the melting
    // is loss 3. The lounge gives loss 4 without the body once the cake is melted and midnight has
    // come, while the same hour with body and chloroform lets the player through.
    const std::vector<Case> cases{
        {"kitchen", true, false, false, false, "mission.lost.3"},
        {"kitchen", true, true, false, false, "mission.lost.2"},
        {"kitchen", true, true, true, false, "mission.lost.2"},
        {"kitchen", true, true, true, true, ""},
        {"kitchen", false, false, false, false, ""},
        {"lounge", false, true, false, true, "mission.lost.4"},
        {"lounge", true, true, false, false, "mission.lost.2"},
        {"lounge", true, true, true, true, ""},
        {"lounge", false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        // Each row starts afresh. A LostKey kept from the row before would fail the rows that
        // expect "", and a body still held would turn a row without it into another case.
        Tools::DeleteAllMissionPrefs("Mansion");
        Hud()->RemoveItem("DeadBody");
        Tools::SetPrefBool(Keys::CakeMelted, c.melted);
        Tools::SetPrefBool(Keys::ChloroformUsed, c.chloroform);
        Tools::SetPrefBool(Keys::ThrowSmoke, c.midnight);
        EnterRoom("MansionStairs");
        if (c.body) Hud()->AddItem("DeadBody", false, false, false);
        auto* hall = Manager<MansionStairsManager>();
        ASSERT_NE(hall, nullptr);
        if (std::string(c.door) == "kitchen")
            hall->ClickKitchen();
        else
            hall->ClickLounge();
        const std::string context = std::string(c.door) + (c.body ? " with the body" : "") + (c.melted ? ", melted" : "") +
                                    (c.chloroform ? ", chloroform" : "") + (c.midnight ? ", midnight" : "");
        EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), c.lost) << context;
        // The flag and the key have to agree: a key without Lost, or Lost without a key, fails the
        // row.
        EXPECT_EQ(Tools::GetPrefBool(PrefsKeys::Lost), std::string(c.lost) != "") << context;
        RunSeconds(1.0f);
    }
}

}  // namespace
