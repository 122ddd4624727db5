/*
 * Plays the fairground's rooms through their managers: the cannon and its panel, the toss stand,
 * the haunted house, the lock window and the see-saw. A test puts preferences and held items in
 * place, enters a room, which builds its state from them, and then acts through a manager call or
 * by using an item on an object. Results are read back from the preferences, the briefcase, the
 * shout and the objects found in the scene. Several tests enter a room again to see the state
 * restored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/AmusementPark.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysAmusementPark.h"
#include "Scripts/Managers/AmusementPark/AmusementParkCanonManager.h"
#include "Scripts/Managers/AmusementPark/AmusementParkCanonZoomManager.h"
#include "Scripts/Managers/AmusementPark/AmusementParkDepositInteriorManager.h"
#include "Scripts/Managers/AmusementPark/AmusementParkHountedHouseExteriorManager.h"
#include "Scripts/Managers/AmusementPark/AmusementParkHountedHouseInteriorManager.h"
#include "Scripts/Managers/AmusementPark/AmusementParkTossManager.h"
#include "Scripts/Managers/AmusementPark/LockModal.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Rooms/RoomFixture.h"

namespace {

using K = PrefsKeysAmusementPark;
using AP = AmusementPark;

const std::vector<std::string> kRooms{
    "AmusementParkCanon", "AmusementParkDepositExterior", "AmusementParkLock", "AmusementParkDepositInterior",
    "AmusementParkCanonZoom", "AmusementParkPad", "AmusementParkToss", "AmusementParkHountedHouseExterior",
    "AmusementParkHountedHouseInterior"};
const std::vector<std::string> kSkeletons{"Canon", "RollerCoaster", "TossAttendant", "Prizes", "WitchAttendant",
                                          "DizzyMan", "Mickey", "SkeletonBig", "SkeletonSmall", "Witch",
                                          "Pumpkins", "Gears", "LockPin"};

// The fairground's rooms with their own scenes, skeletons, lock window and dialog script.
class AmusementParkRoomsTest : public RoomTest::RoomFixture {
protected:
    // The base fixture comes first because the copies go into what it sets up. The mission is
    // stored before its dialog script is reloaded.
    void SetUp() override {
        RoomFixture::SetUp();
        for (const std::string& room : kRooms) CopyRepoAsset("Scenes/" + room);
        for (const std::string& s : kSkeletons) CopyRepoAsset("Spine/AmusementPark/" + s);
        for (const char* asset : {"Prefabs/AmusementPark/LockModal", "Sprites/Items/AmusementParkItems",
                                  "en/amusementpark_dialogs", "en/generic_values"})
            CopyRepoAsset(asset);
        Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, Missions::AmusementPark);
        LocalizationManager::Reload(Missions::AmusementPark);
    }
    bool Active(const std::string& path) { return Engine::GameObject::FindGlobal(path) != nullptr; }
    // Adds filler items until `free` places are left, and nothing if fewer are free already.
    // Numbering starts at the present item count: with one item held and two places to leave, the
    // names run from Thing1 to Thing(MAX - 3). Items a test needs must be held before this call,
    // or they take the places meant to stay free.
    void FillBriefcase(int free) {
        for (int i = static_cast<int>(ItemsManager::GetItems().size()); i < ItemsManager::MAX - free; ++i)
            Held("Thing" + std::to_string(i));
    }
    // The lock room entered with the bent pin used on the door: the mechanism's window opens.
    LockModal* OpenLock() {
        Held(AP::BendedPin);
        // Set before the room is entered, because entering is what reads the request and opens the
        // window. It is used up by that, so each opening sets it again.
        Tools::SetPrefBool(K::ShowMechanism, true);
        EnterRoom("AmusementParkLock");
        return Manager<LockModal>();
    }
    // Selects the held item and combines it with the named object through the base manager, so it
    // works in whichever room is current.
    void Use(const std::string& item, const std::string& target) {
        GridItem* slot = Select(item);
        Manager<BaseManager>()->CombineItems(slot, ObjectNamed(target));
    }
};

TEST_F(AmusementParkRoomsTest, AFullBriefcaseChangesNothingWhereAnAddWouldBeRefused) {
    // the body waits in the cannon
    Tools::SetPrefBool(K::BodyInCannon, true);
    EnterRoom("AmusementParkCanon");
    // Filled after entering, so no place is free when the pickups below are tried. The briefcase
    // stays full for the later rooms of this test.
    FillBriefcase(0);
    Manager<AmusementParkCanonManager>()->PickUpBody();
    EXPECT_TRUE(Tools::GetPrefBool(K::BodyInCannon)) << "the body stays in the cannon";
    EXPECT_TRUE(Active("Items/DeadBody"));
    EXPECT_NE(ShoutText().find("briefcase is full"), std::string::npos);

    // the stand keeps its 5 kg weight and its cover
    Manager<AmusementParkCanonManager>()->PickUpWeights();
    EXPECT_FALSE(ItemsManager::ContainsItem(AP::Weight5));
    EXPECT_TRUE(Active("SceneElements/WeightStickOver2"));

    // Mickey keeps the pin and his offer of it
    EnterRoom("AmusementParkHountedHouseExterior");
    Manager<AmusementParkHountedHouseExteriorManager>()->AddPin();
    EXPECT_FALSE(ItemsManager::ContainsItem(AP::Pin));
    EXPECT_FALSE(Tools::GetPrefBool(K::MickeyGavePin));
}

TEST_F(AmusementParkRoomsTest, TheTenKiloWeightsNeedThreeFreePlaces) {
    EnterRoom("AmusementParkCanon");
    // With the 5 kg weight already held, PickUpWeights goes on to the 10 kg ones. It is held
    // before the filling so that exactly two places stay free, one fewer than the three needed.
    Held(AP::Weight5);
    FillBriefcase(2);
    Manager<AmusementParkCanonManager>()->PickUpWeights();
    EXPECT_FALSE(ItemsManager::ContainsItem(AP::Weight10_1));
    EXPECT_NE(ShoutText().find("briefcase is full"), std::string::npos);
    EXPECT_TRUE(Active("SceneElements/WeightStickOver"));
}

// The three flags describe a player who has done the task and talked to the attendant but does not
// hold the item. Entering the room has to make up for that without the dialog being played again.
TEST_F(AmusementParkRoomsTest, TheFakeVomitIsGivenOnEntryWhenTheDialogThatGivesItWasCutShort) {
    Tools::SetPrefBool(K::PinsDownLoc, true);
    Tools::SetPrefBool(K::MetallicBallPaintedOnCounter, true);
    Tools::SetPrefBool(K::TossGuyTalked, true);
    EnterRoom("AmusementParkToss");
    EXPECT_TRUE(ItemsManager::ContainsItem(AP::FakeVomit));
    EXPECT_FALSE(Active("Items/FakeVomit"));
    // once used, never again
    Hud()->RemoveItem(AP::FakeVomit);
    // The item is gone from the briefcase here just as in the case above, so this flag is what
    // tells a used one from one never received.
    Tools::SetPrefBool(K::FakeVomitUsed, true);
    EnterRoom("AmusementParkToss");
    EXPECT_FALSE(ItemsManager::ContainsItem(AP::FakeVomit));
}

TEST_F(AmusementParkRoomsTest, TheLockOpensOnceAndAClosedWindowHearsNoPick) {
    LockModal* lock = OpenLock();
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(Tools::GetPrefBool(K::ShowMechanism)) << "the request is used up";

    // a pick under way when the window closes reaches nothing
    lock->ClickLock(6);
    // Closed at once, while the pick is still on its way. The second that follows lets any delayed
    // step run against the closed window.
    lock->Close();
    RunSeconds(1.0f);
    EXPECT_EQ(Manager<LockModal>(), nullptr);

    lock = OpenLock();
    ASSERT_NE(lock, nullptr);
    // The full order is 6, 0, 3, 5, 4, 1, 2. The 0.8 s after each pin is longer than the pick's
    // 0.3 s way, so these taps do not overlap.
    for (int pin : {6, 0, 3, 5, 4, 1}) {
        lock->ClickLock(pin);
        RunSeconds(0.8f);
    }
    lock->ClickLock(2);
    RunSeconds(1.0f);
    // The flag reads true once the lock has been picked, the reverse of what its name suggests.
    EXPECT_TRUE(lock->locked);
    lock->ClickLock(2);  // once open, the pins no longer answer
    RunSeconds(1.0f);
    // Seven entries for seven pins: had the extra tap on pin 2 counted, there would be eight.
    EXPECT_EQ(lock->currentCombination.size(), 7u);
    EXPECT_TRUE(Tools::GetPrefBool(K::DepositDoorUnlocked));
    lock->Close();
    EXPECT_NE(Manager<LockModal>(), nullptr) << "no closing once picked";
    // No call follows the picking, so the change to the deposit's interior has to come by itself
    // within this time.
    RunSeconds(3.0f);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "AmusementParkDepositInterior");
    EXPECT_FALSE(General::ActionsInactive);
}

TEST_F(AmusementParkRoomsTest, PinSixThenPinZeroTappedATenthBeforeThePickArrivesBothCount) {
    LockModal* lock = OpenLock();
    ASSERT_NE(lock, nullptr);
    lock->ClickLock(6);
    RunSeconds(0.2f);  // the pick is still on its 0.3 s way to pin 6
    lock->ClickLock(0);
    RunSeconds(1.0f);
    EXPECT_EQ(lock->currentCombination, (std::vector<int>{6, 0}));
    // A correct beginning counts as a match: {6, 0} holds the first two pins of the order of
    // seven.
    EXPECT_TRUE(lock->IsAMatch());
}

TEST_F(AmusementParkRoomsTest, TheSeeSawTiltsByTheTotalOnlyWithTheBodyOn) {
    struct Case {
        int total;
        bool body;
        int position;
    };
    // The totals sit on both sides of the changes in tilt: 85, 80, 75 and 70 give positions 1 to
    // 4, 20 still gives 4, and 15 gives 5. Without the body both 75 and 0 give 1.
    for (const Case& c : std::vector<Case>{{85, true, 1}, {80, true, 2}, {75, true, 3}, {70, true, 4}, {20, true, 4},
                                           {15, true, 5}, {0, true, 5}, {75, false, 1}, {0, false, 1}})
        EXPECT_EQ(AmusementParkDepositInteriorManager::PositionFor(c.total, c.body), c.position)
            << c.total << (c.body ? " with the body" : " without");

    EnterRoom("AmusementParkDepositInterior");
    // 5 + 10 + 10 + 50 makes 75, the total at which the body tilts the see-saw to position 3.
    for (const char* w : {AP::Weight5, AP::Weight10_1, AP::Weight10_2, AP::Weight50}) Use(w, "SeeSaw");
    EXPECT_EQ(Tools::GetPrefInt(K::SeeSawPos, 1), 1) << "weights alone never move it";
    EXPECT_TRUE(Active("Pos1/75"));
    Use(Common::DeadBody, "SeeSaw");
    // The default is 0 here, so the check fails if the position was never stored. The read before
    // the body was added defaults to 1 and accepts an unwritten value.
    EXPECT_EQ(Tools::GetPrefInt(K::SeeSawPos, 0), 3);
    EXPECT_TRUE(Tools::GetPrefBool(K::BodyWeightFound));
    EXPECT_TRUE(Active("Pos3/Body3"));
    EXPECT_FALSE(Active("Pos1"));
    // off in the order 5, 10, 50, the 10 kg ids by what is held
    Manager<AmusementParkDepositInteriorManager>()->PickUpWeight();
    EXPECT_TRUE(ItemsManager::ContainsItem(AP::Weight5));
    // 75 less the 5 kg weight leaves 70, which moves the see-saw from position 3 to 4.
    EXPECT_EQ(Tools::GetPrefInt(K::SeeSawPos, 0), 4);
    // With the third 10 kg id already held, the weight taken off must get one that is not in use,
    // here the first.
    Held(AP::Weight10_3);
    Manager<AmusementParkDepositInteriorManager>()->PickUpWeight();
    EXPECT_TRUE(ItemsManager::ContainsItem(AP::Weight10_1));
    EnterRoom("AmusementParkDepositInterior");
    // 70 less 10 leaves 60, still position 4. The room was entered again, so this shows that total
    // and tilt are restored.
    EXPECT_TRUE(Active("Pos4/60"));
    EXPECT_TRUE(Active("Pos4/Body4"));
}

TEST_F(AmusementParkRoomsTest, AControllerWithItsShotSetIgnoresItsButton) {
    Tools::SetPrefBool(K::BodyInCannon, true);
    Tools::SetPrefBool(K::BodyWeightFound, true);
    Tools::SetPrefInt(K::CurrentSwitchIndex, 3);
    EnterRoom("AmusementParkCanonZoom");
    auto* zoom = Manager<AmusementParkCanonZoomManager>();
    zoom->ClickButton();
    EXPECT_TRUE(Tools::GetPrefBool(K::ShootCanon));
    // With the shot set, the switch must stay at 3 and the second press must record neither a loss
    // nor the global flag checked below.
    zoom->ClickSwitchLeft();
    zoom->ClickButton();  // during the fade out of the panel
    EXPECT_EQ(Tools::GetPrefInt(K::CurrentSwitchIndex, 0), 3);
    EXPECT_FALSE(Tools::GetPrefGlobalBool("AirportCannon2", false));
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::Lost));
}

// A loss of the pot turns into the win when the soda follows, whichever came first.
TEST_F(AmusementParkRoomsTest, ABodyInThePotWinsOnceWaterAndSodaAreInWhicheverOrder) {
    for (bool waterFirst : {true, false}) {
        SCOPED_TRACE(waterFirst ? "body into water" : "body into the empty pot");
        // Both orders run in one test on the same preferences, so the pot and the outcome are
        // cleared before each round.
        for (const char* k : {K::WaterInPot, K::SodaInPot, K::BodyInPot, PrefsKeys::Success, PrefsKeys::Lost})
            Tools::SetPrefBool(k, false);
        Tools::SetPrefBool(K::FakeVomitUsed, true);
        for (const char* item : {AP::BonesDeco, AP::BucketWater, AP::CausticSoda, Common::DeadBody}) Held(item);
        EnterRoom("AmusementParkHountedHouseInterior");
        if (waterFirst) Use(AP::BucketWater, AP::Pot);
        Use(Common::DeadBody, AP::Pot);
        EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Lost));
        EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.4");
        RunSeconds(4.0f);
        if (!waterFirst) Use(AP::BucketWater, AP::Pot);
        // The soda goes in last in both rounds; what differs is whether the water comes before or
        // after the body. With all three in the pot, the loss recorded above is withdrawn and the
        // win takes its place.
        Use(AP::CausticSoda, AP::Pot);
        EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Success));
        EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::Lost));
        EXPECT_TRUE(Active("SceneElements/Bones"));
        // Pouring the water leaves the empty bucket in the briefcase, so it is taken away before
        // the next round.
        Hud()->RemoveItem(AP::Bucket);
    }
}

}  // namespace
