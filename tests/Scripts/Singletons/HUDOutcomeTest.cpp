/*
 * Stages the end of a mission on a live HUD and checks what the player is left with. The loss
 * tests share one path: a mission is chosen, flags and briefcase items are seeded, a loss with its
 * key is staged, the red panel is clicked, and then scene, items and stored flags are compared.
 * The rollback of flags and items is done within the click, while the room's load and the fades
 * need frames, so tests run the clock before they look at those. Other tests drive the panels and
 * the exit button directly, with times chosen just before and just after a change. Preferences
 * outlive a single loss, so tests that stage several losses seed them again for each one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Button.h"
#include "Engine/CanvasGroup.h"
#include "Engine/PointerInput.h"
#include "Engine/Text.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Constants/Prefs/PrefsKeysNationalPark.h"
#include "Scripts/Singletons/MusicFx.h"
#include "Zeph/Prefs.h"
#include "tests/Scripts/Singletons/OutcomeFixture.h"

namespace {

using Engine::AdEventType;
using OutcomeTest::Strings;

class HUDOutcomeTest : public OutcomeTest::OutcomeFixture {
protected:
    // Reads the colour's alpha, which is separate from the active flag: a panel can be active and
    // still be invisible at alpha 0.
    float RedAlpha() { return HUD::Instance()->redPanel->GetComponent<Engine::Image>()->color.a; }
    bool ContinueShown() {
        HUD* hud = HUD::Instance();
        // Both halves are needed. The panel is activated before its fade is done, so being active
        // is not yet being visible. The component is looked up only when the first half holds.
        return hud->continuePanel->activeSelf() && hud->continuePanel->GetComponent<Engine::CanvasGroup>()->alpha > 0.0f;
    }
    float ExitAlpha() { return HUD::Instance()->exitMission->GetComponent<Engine::Image>()->color.a; }
    std::string TimePassedText() {
        // The text is found by the child's name on each call, so renaming "Message" breaks every
        // test that reads it.
        return HUD::Instance()->timePassedPanel->gameObject()->Find("Message")->GetComponent<Engine::Text>()->text;
    }
};

// ---- the restarts: one row per mission and loss key ----

struct RestartCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    const char* mission;
    const char* lostKey;
    Strings flagsSet;  // true before the loss
    Strings held;      // in the briefcase before the loss
    const char* scene;
    // Compared with the whole briefcase, order included: a leftover item fails the row as surely
    // as a missing one. Items given back come after those kept, as in NationalParkOnlyTheBodyBack,
    // where DeadBody follows Backpack and Rocks.
    Strings heldAfter;
    // Pairs rather than plain names, because a flag may have to survive or even be raised:
    // AirportBagsStay keeps SwitchDone true, and CemeteryBodyIntoTheBin expects DeadBodyInTrashcan
    // true although the row never set it.
    std::vector<std::pair<std::string, bool>> flagsAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RestartCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

// The fixture already brings the test base class, so only the parameter interface is mixed in;
// TestWithParam would add a second base of the same kind.
class RestartTableTest : public HUDOutcomeTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTableTest, RollsTheMissionBackAndLoadsItsRoom) {
    const RestartCase& c = GetParam();
    Mission(c.mission);
    // Flags and items go in before the loss because the restart reads them to choose its branch,
    // as with the garbage bin in the Cemetery rows.
    for (const std::string& flag : c.flagsSet) Tools::SetPrefBool(flag, true);
    Hold(c.held);
    HUD* hud = LoseWithPoliceScene(c.lostKey);

    hud->ClickRedPanel();
    // Fatal on purpose: the scene name means nothing until the load has finished, and the checks
    // below would only add noise.
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Scene(), c.scene);
    EXPECT_EQ(Held(), c.heldAfter);
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::Lost));
    // The "?" fallback would come back for an absent key, so this also demands that the key is
    // still stored after the restart.
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, "?"), "");
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::ProcessingPolice));
    // The flag's name is streamed because one row may check several, and the bare values would not
    // tell which of them failed.
    for (const auto& [flag, value] : c.flagsAfter) EXPECT_EQ(Tools::GetPrefBool(flag), value) << flag;
    // Items given back must not set off the full-briefcase complaint, which belongs to ordinary
    // pick-ups.
    EXPECT_FALSE(FullShouted());
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

// Several rows for one mission cover the branches of its restart. The key alone does not always
// decide: SkyTower with mission.lost.2 goes to SkyTowerTerrace when DeadBodyThrownTerrace is set
// and to SkyTowerBungee when it is not. Cemetery with mission.lost.3 packs the body into a held
// GarbageBin, giving DeadBodyTrashcan, but simply removes it when there is no bin. When adding a
// branch, add a row for each side of its condition.
const RestartCase kRestarts[] = {
    {"OilStation", "OilStation", "mission.lost.1", {"DeadBodyInOcean", "BarrelInOcean"}, {"DeadBody", "IronRod"},
     "OilStationPlatform", {"IronRod"}, {{"DeadBodyInOcean", false}, {"BarrelInOcean", false}}},
    {"Swamp", "Swamp", "mission.lost.2", {"BodyInFire", "ClothesBurnt"}, {"Clothes", "Mop"}, "SwampCabin", {"Mop"},
     {{"BodyInFire", false}, {"ClothesBurnt", false}}},
    {"Diner", "Diner", "mission.lost.1", {"BodyInHole", "TruckBackDoorOpen"}, {"DeadBody"}, "DinerParking", {},
     {{"BodyInHole", false}, {"TruckBackDoorOpen", false}}},
    {"CemeteryBarBackBodyKept", "Cemetery", "mission.lost.5", {"CoffinOpen"}, {"DeadBody"}, "CemeteryReception",
     {"DeadBody", "PointedBar"}, {{"CoffinOpen", false}}},
    {"CemeteryGardenerDeadBarBackBinBack", "Cemetery", "mission.lost.1", {"GardnerDead", "DeadBodyInCoffin"},
     {"DeadBody", "DeadBodyTrashcan"}, "CemeteryReception", {"PointedBar", "GarbageBin"},
     {{"GardnerDead", false}, {"DeadBodyInCoffin", false}}},
    {"CemeteryBodyIntoTheBin", "Cemetery", "mission.lost.3", {}, {"GarbageBin", "DeadBody"}, "CemeteryReception",
     {"DeadBodyTrashcan"}, {{"DeadBodyInTrashcan", true}}},
    {"CemeteryBodyWithoutBinGoesBack", "Cemetery", "mission.lost.3", {"DeadBodyInTrashcan"}, {"DeadBody", "Keys"},
     "CemeteryReception", {"Keys"}, {{"DeadBodyInTrashcan", false}}},
    {"CemeteryOtherLoss", "Cemetery", "mission.lost.2", {"DeadBodyInTrashcan"}, {"DeadBody"}, "CemeteryReception", {},
     {{"DeadBodyInTrashcan", false}}},
    {"AirportBagsGoBack", "Airport", "mission.lost.1", {"SwitchDone", "RedBaggageStickersRemoved", "DeadBodyUsed"},
     {"RedBaggageNoStickers", "GreenBaggage", "DeadBody", "Pen"}, "AirportExterior", {"Pen"},
     {{"SwitchDone", false}, {"RedBaggageStickersRemoved", false}, {"DeadBodyUsed", false}}},
    {"AirportBagsStay", "Airport", "mission.lost.5", {"SwitchDone"}, {"GreenBaggage", "DeadBody"}, "AirportExterior",
     {"GreenBaggage"}, {{"SwitchDone", true}}},
    {"MineMalletGoes", "Mine", "mission.lost.6", {"MinerKilled", "BossKilled", "TrunkOpen"}, {"Mallet", "DeadBody", "Map"},
     "MineParking", {"Map"}, {{"MinerKilled", false}, {"BossKilled", false}, {"TrunkOpen", false}}},
    {"MineMalletStays", "Mine", "mission.lost.1", {}, {"Mallet", "DeadBody"}, "MineParking", {"Mallet"}, {}},
    {"NationalParkCamp", "NationalPark", "mission.lost.3", {"RangerKilled"}, {"DeadBody"}, "NationalParkCamp",
     {"DeadBody"}, {{"RangerKilled", false}}},
    {"NationalParkOnlyTheBodyBack", "NationalPark", "mission.lost.4", {"BodyBackpackRocksInCanoe"},
     {"Backpack", "Rocks", "BackpackRocks"}, "NationalParkCamp", {"Backpack", "Rocks", "DeadBody"},
     {{"BodyBackpackRocksInCanoe", false}}},
    {"NationalParkAllBack", "NationalPark", "mission.lost.5", {}, {"BackpackRocks"}, "NationalParkCamp",
     {"DeadBody", "Backpack", "Rocks"}, {}},
    {"NationalParkRiverUnpacks", "NationalPark", "mission.lost.2", {"DeadBodyInRiver"}, {"DeadBodyBackpackRocks"},
     "NationalParkRiver", {"Backpack", "Rocks"}, {{"DeadBodyInRiver", false}}},
    {"NationalParkRiverBackpack", "NationalPark", "mission.lost.1", {}, {"DeadBodyBackpack", "DeadBody"},
     "NationalParkRiver", {"Backpack"}, {}},
    {"NationalParkOtherKeepsTheBodyInTheCanoe", "NationalPark", "mission.lost.6", {"BodyBackpackRocksInCanoe", "RangerKilled"},
     {"CanoeWheel"}, "NationalParkEntrance", {"CanoeWheel"}, {{"BodyBackpackRocksInCanoe", true}, {"RangerKilled", false}}},
    {"NationalParkRiverLaysTheBodyOnTheBank", "NationalPark", "mission.lost.2",
     {"DeadBodyUsed", "PickedBodyFromRaft", "BodyInRaftHidden"}, {"DeadBody", "Raft"}, "NationalParkRiver", {"Raft"},
     {{"DeadBodyUsed", false}, {"PickedBodyFromRaft", false}, {"BodyInRaftHidden", false}}},
    {"Mansion", "Mansion", "mission.lost.1", {"ChefKilled", "ThrowSmoke", "ClockAnimation"}, {"DeadBody"},
     "MansionStairs", {}, {{"ChefKilled", false}, {"ThrowSmoke", false}, {"ClockAnimation", false}}},
    {"SkyTowerWheelchairBack", "SkyTower", "mission.lost.8", {"GuardKilled", "ShownFarAway"}, {"WheelchairBody"},
     "SkyTowerStreetEntrance", {"Wheelchair"}, {{"GuardKilled", false}, {"ShownFarAway", false}}},
    {"SkyTowerBungee", "SkyTower", "mission.lost.3", {}, {"Wheelchair", "Sunglasses"}, "SkyTowerBungee",
     {"Wheelchair", "Sunglasses"}, {}},
    {"SkyTowerBodyIntoTheWheelchair", "SkyTower", "mission.lost.6", {"DeadBodyInBungee"}, {"Wheelchair", "Sunglasses"},
     "SkyTowerBungee", {"WheelchairBodyGlasses"}, {{"DeadBodyInBungee", false}}},
    {"SkyTowerHouse", "SkyTower", "mission.lost.1", {}, {"DeadBody"}, "SkyTowerHouse", {}, {}},
    {"SkyTowerTerrace", "SkyTower", "mission.lost.2", {"DeadBodyThrownTerrace"}, {"Wheelchair", "Sunglasses"},
     "SkyTowerTerrace", {"WheelchairBodyGlasses"}, {{"DeadBodyThrownTerrace", false}}},
    {"SkyTowerNotOnTheTerrace", "SkyTower", "mission.lost.2", {}, {"Wheelchair", "Sunglasses"}, "SkyTowerBungee",
     {"WheelchairBodyGlasses"}, {{"DeadBodyThrownTerrace", false}}},
    {"SkyTowerMamelukeGoes", "SkyTower", "mission.lost.4", {}, {"Mameluke", "Sunglasses"}, "SkyTowerStreetEntrance",
     {"Sunglasses"}, {}},
    {"AmusementParkPot", "AmusementPark", "mission.lost.4", {"BodyInPot", "BodyInCannon"}, {},
     "AmusementParkHountedHouseInterior", {"DeadBody"}, {{"BodyInPot", false}, {"BodyInCannon", false}}},
    {"AmusementParkPad", "AmusementPark", "mission.lost.7", {}, {"DeadBody"}, "AmusementParkPad", {},
     {{"BodyInPad", true}}},
    {"AmusementParkOther", "AmusementPark", "mission.lost.1", {"TossGuyKilled"}, {"DeadBody"}, "AmusementParkCanon", {},
     {{"TossGuyKilled", false}, {"BodyInPad", false}}},
    {"RocketrySewer", "Rocketry", "mission.lost.5", {"BodyInTrunk"}, {"DeadBody"}, "RocketrySewerClub", {},
     {{"BodyInTrunk", false}}},
    {"RocketryFlat", "Rocketry", "mission.lost.2", {}, {"DeadBody"}, "RocketryFlat", {}, {}},
    {"BankVault", "Bank", "mission.lost.1", {"BodyInSecurityBox", "SecurityPadBroken"}, {}, "BankVault",
     {"CofferBody"}, {{"BodyInSecurityBox", false}, {"SecurityPadBroken", false}}},
    {"BankCashier", "Bank", "mission.lost.3", {"SecurityPadBroken"}, {"Lime"}, "BankCashier", {"Lime"},
     {{"SecurityPadBroken", false}}},
    {"CruiseRoomService", "Cruise", "mission.lost.7", {"BodyInServiceCart", "NurseKilled"}, {"RoomServiceBody"},
     "CruiseMainHall", {"RoomService"}, {{"BodyInServiceCart", false}, {"NurseKilled", false}}},
    {"CruiseBodyGoes", "Cruise", "mission.lost.6", {}, {"DeadBody"}, "CruiseMainHall", {}, {}},
    {"CruiseSharks", "Cruise", "mission.lost.8", {"SellerKilled"}, {"DeadBody"}, "CruiseSharksSuperior", {"DeadBody"},
     {{"SellerKilled", false}}},
};

// Names each test after its row, such as
// Missions/RestartTableTest.RollsTheMissionBackAndLoadsItsRoom/Swamp, so a single row can be run
// with a filter and keeps its name when rows are moved.
INSTANTIATE_TEST_SUITE_P(Missions, RestartTableTest, ::testing::ValuesIn(kRestarts),
                         [](const auto& info) { return std::string(info.param.name); });

// The trunk's extra is earned by closing an open trunk; the boss's death marker goes with his death.
TEST_F(HUDOutcomeTest, TheMineRestartClosesOnlyAnOpenTrunkForItsExtraAndRevivesTheBossOnTheMap) {
    using P = PrefsKeysMine;
    // The cases run in a loop inside one test and share the stored preferences, so each must start
    // from a clean mission. The text in "what" is streamed into the checks to tell which case
    // failed.
    struct Case {
        const char* what;
        const char* lostKey;
        bool trunkOpen, extraBefore, marker;
        // One stored extra reads as 0.5 and none as 0. The third case starts with the extra and a
        // closed trunk, and must end at 0.5, neither lost nor doubled.
        float extraAfter;
        bool markerAfter;
    };
    const Case cases[] = {
        {"trunk closed: no extra", "mission.lost.2", false, false, false, 0.0f, false},
        {"trunk open: its extra", "mission.lost.3", true, false, false, 0.5f, false},
        {"an extra already stored stays", "mission.lost.1", false, true, false, 0.5f, false},
        {"the boss revived: no dead marker", "mission.lost.7", false, false, true, 0.0f, false},
        {"another loss keeps the marker", "mission.lost.6", false, false, true, 0.0f, true},
    };
    for (const Case& c : cases) {
        Mission("Mine");
        // Has to come before the flags are set. Otherwise the 0.5 left by the third case would
        // still be there when the fourth expects 0.
        Tools::DeleteAllMissionPrefs("Mine");
        Tools::SetPrefBool(P::TrunkOpen, c.trunkOpen);
        Tools::SetPrefBool(P::PolaroidBossKilled, c.marker);
        // Stores the extra in advance under the entry that is read below as
        // "returned_item_TrunkOpen".
        if (c.extraBefore) Tools::AddReturnProgressPref(P::TrunkOpen);
        LoseWithPoliceScene(c.lostKey)->ClickRedPanel();
        // Checked straight after the click with no frame run in between: the rollback must be
        // complete before the room starts to load.
        EXPECT_FALSE(Tools::GetPrefBool(P::TrunkOpen)) << c.what;
        EXPECT_FLOAT_EQ(Tools::GetProgressExtraPref("returned_item_TrunkOpen"), c.extraAfter) << c.what;
        EXPECT_EQ(Tools::GetPrefBool(P::PolaroidBossKilled), c.markerAfter) << c.what;
        // Lets the load finish before the next case, since a click during a scene change is
        // ignored and the next restart would then not run.
        ASSERT_TRUE(RunUntilIdle()) << c.what;
    }
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

TEST_F(HUDOutcomeTest, RestartsResetCountersProgressEntriesAndStoredPlaces) {
    Mission("Mine");
    Tools::SetPrefInt(PrefsKeysMine::CurrentNode, 4);
    Tools::SetPrefBool(PrefsKeysMine::TrunkOpen, true);  // the restart closes it, with its extra
    LoseWithPoliceScene("mission.lost.2")->ClickRedPanel();
    // The fallback of -1 separates a counter reset to a stored 0 from one that is simply absent.
    EXPECT_EQ(Tools::GetPrefInt(PrefsKeysMine::CurrentNode, -1), 0);
    EXPECT_FLOAT_EQ(Tools::GetProgressExtraPref("returned_item_TrunkOpen"), 0.5f);
    ASSERT_TRUE(RunUntilIdle());

    Mission("Swamp");
    Tools::AddReturnProgressPref("Clothes");
    LoseWithPoliceScene("mission.lost.1")->ClickRedPanel();
    // Here the restart goes the other way from the trunk: the entry added for the clothes is taken
    // back, so its extra drops to 0.
    EXPECT_FLOAT_EQ(Tools::GetProgressExtraPref("returned_item_Clothes"), 0.0f);
    ASSERT_TRUE(RunUntilIdle());

    Mission("NationalPark");
    Tools::SetPrefBool(PrefsKeysNationalPark::DeadBodyInGeyser, true);
    Tools::SetPrefString(PrefsKeysNationalPark::DeadBodyBackPackInGeyser, "Geyser2");
    LoseWithPoliceScene("mission.lost.3")->ClickRedPanel();
    // Asks for an optional because a plain bool cannot tell a flag stored as false from one that
    // was removed, and removal is what is required here.
    EXPECT_FALSE(Zeph::Prefs::Get<std::optional<bool>>("NationalPark", PrefsKeysNationalPark::DeadBodyInGeyser,
                                                        std::nullopt)
                     .has_value());
    // The same demand for a string: getting the fallback "none" shows that the stored place
    // "Geyser2" is gone.
    EXPECT_EQ(Tools::GetPrefString(PrefsKeysNationalPark::DeadBodyBackPackInGeyser, "none"), "none");
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

// A give-back finds the room that the restart's own removals free, and a briefcase that is full
// all the same still takes what the mission needs: nothing the player must carry is lost.
TEST_F(HUDOutcomeTest, AGiveBackIsNeverLostToAFullBriefcase) {
    // Fourteen fillers that no restart cares about leave exactly one free slot under the capacity
    // of 15.
    Strings fourteen;
    for (int i = 0; i < 14; ++i) fourteen.push_back("Thing" + std::to_string(i));

    Mission("Cemetery");
    Tools::SetPrefBool("GardnerDead", true);
    Hold(fourteen);
    Hold({"DeadBody"});
    // Confirms that the briefcase is really full before the loss; with a free slot the checks
    // below would prove nothing.
    ASSERT_EQ(Held().size(), 15u);
    LoseWithPoliceScene("mission.lost.1")->ClickRedPanel();
    EXPECT_TRUE(ItemsManager::ContainsItem("PointedBar")) << "the body's slot made the room";
    EXPECT_FALSE(ItemsManager::ContainsItem("DeadBody"));
    // The body leaves first, 15 to 14, and the bar then takes its slot, 14 to 15. Giving before
    // removing would meet a full briefcase.
    EXPECT_EQ(Held().size(), 15u);
    EXPECT_FALSE(FullShouted());
    ASSERT_TRUE(RunUntilIdle());

    Mission("NationalPark");
    Hold(fourteen);
    Hold({"BackpackRocks"});
    LoseWithPoliceScene("mission.lost.4")->ClickRedPanel();
    for (const char* item : {"DeadBody", "Backpack", "Rocks"}) EXPECT_TRUE(ItemsManager::ContainsItem(item)) << item;
    // BackpackRocks leaves, 15 to 14, and three items come back, 14 to 17. A restart may therefore
    // pass the limit, and code that reads the briefcase cannot take 15 as its upper bound.
    EXPECT_EQ(Held().size(), 17u) << "over the capacity until the player uses something up";
    EXPECT_FALSE(FullShouted());
    EXPECT_EQ(ItemsManager::MAX, 15);
    // The limit still holds for ordinary additions, which are refused while 17 items are held.
    EXPECT_FALSE(HUD::Instance()->AddItem("Stick")) << "new pick-ups wait for room";
}

// The limed body left in the opened box comes back to the briefcase at the restart, which never
// loses again: no second loss, no second police scene; the loss read first chooses the room, and
// the body comes back once, whichever loss it was.
class BankLimedBodyRestartTest : public HUDOutcomeTest,
                                 public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// Each parameter pairs the loss key with the room it must lead to, while the expected briefcase is
// the same for both.
TEST_P(BankLimedBodyRestartTest, TakesTheBodyBackWithoutLosingAgain) {
    const auto [lostKey, scene] = GetParam();
    Mission("Bank");
    Tools::SetPrefBool(PrefsKeysBank::BodyInSecurityBoxLime, true);
    // Both body flags are set together, so the restart has to let the limed one win. With
    // BodyInSecurityBox alone, the BankVault row of the table gets CofferBody instead.
    Tools::SetPrefBool(PrefsKeysBank::BodyInSecurityBox, true);
    Tools::SetPrefBool(PrefsKeysBank::SecurityBoxOpened, true);
    LoseWithPoliceScene(lostKey)->ClickRedPanel();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Scene(), scene);
    EXPECT_EQ(Held(), Strings{"CofferLimeBody"}) << "one body, not the plain coffer as well";
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::Lost));
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeys::ProcessingPolice));
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, "?"), "");
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeysBank::BodyInSecurityBoxLime));
    EXPECT_FALSE(Tools::GetPrefBool(PrefsKeysBank::BodyInSecurityBox));
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeysBank::SecurityBoxOpened)) << "the box stays as it was";
}

// The rooms match those of the plain Bank rows for the same keys, so the limed body does not
// change where the player restarts. No name generator is given, so the tests are numbered 0 and 1.
INSTANTIATE_TEST_SUITE_P(Losses, BankLimedBodyRestartTest,
                         ::testing::Values(std::pair{"mission.lost.3", "BankCashier"},
                                           std::pair{"mission.lost.1", "BankVault"}));

TEST_F(HUDOutcomeTest, AMissionOutsideTheCatalogueOnlyHidesThePanelAndStopsTheSounds) {
    Mission("Atlantis");
    HUD* hud = LoseWithPoliceScene("mission.lost.1");
    // Both sounds are started after the loss and just before the click, so their silence
    // afterwards can be credited to the click.
    SoundsManager::Instance()->PlayMusic(MusicFx::Thriller1, true);
    SoundsManager::Instance()->PlaySound(SoundFx::PoliceSiren1, true);
    hud->ClickRedPanel();
    Step();
    EXPECT_FALSE(SoundsManager::Instance()->IsPlaying(MusicFx::Thriller1));
    EXPECT_FALSE(SoundsManager::Instance()->IsPlaying(SoundFx::PoliceSiren1));
    RunSeconds(1.0f);
    // No room is known for this mission, so the scene stays where the test began.
    EXPECT_EQ(Scene(), "Room");
    EXPECT_FALSE(hud->redPanel->activeSelf());
    EXPECT_FALSE(HUD::ShowingLost);
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Lost)) << "nothing to roll back";
}

// ---- the police panel ----

TEST_F(HUDOutcomeTest, ThePanelComesWithThePoliceSceneAndTheContinueTextThreeSecondsAfterItsEnd) {
    // ShowRedPanel depends on this flag; the next test leaves it unset and nothing appears.
    Tools::SetPrefBool(PrefsKeys::ProcessingPolice, true);
    HUD* hud = MakeHUD();
    hud->ActivateRedPanel();
    EXPECT_TRUE(HUD::ShowingLost);
    EXPECT_TRUE(hud->redPanel->activeSelf());
    // Longer than the three-second wait, so a timer wrongly started by ActivateRedPanel would show
    // up here.
    RunSeconds(5.0f);
    EXPECT_FALSE(ContinueShown()) << "only the scene's end starts the wait";
    hud->ShowRedPanel();
    // The two steps straddle the three seconds: 2.9 s is just short, 3.1 s just past. At 3.1 s
    // only the active flag is checked because the fade is still under way; half a second later it
    // must be complete.
    RunSeconds(2.9f);
    EXPECT_FALSE(ContinueShown());
    RunSeconds(0.2f);
    EXPECT_TRUE(hud->continuePanel->activeSelf());
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(hud->continuePanel->GetComponent<Engine::CanvasGroup>()->alpha, 1.0f);
}

// ProcessingPolice is not set here, and the four seconds outlast the wait for the continue text,
// so a late appearance would be caught too.
TEST_F(HUDOutcomeTest, AfterTheFinishWasProcessedTheSceneEndShowsNothing) {
    HUD* hud = MakeHUD();
    hud->ShowRedPanel();
    RunSeconds(4.0f);
    EXPECT_FALSE(hud->redPanel->activeSelf());
    EXPECT_FALSE(ContinueShown());
}

TEST_F(HUDOutcomeTest, AClickBeforeTheContinueTextRestartsAtOnceAndTheTextNeverShows) {
    Mission("Diner");
    Hold({"DeadBody"});
    HUD* hud = LoseWithPoliceScene("mission.lost.1");
    // Just short of the three seconds, so the text's timer is still pending when the restart
    // begins and has to be cancelled.
    RunSeconds(2.8f);
    hud->ClickRedPanel();
    EXPECT_TRUE(HUD::FadingScene) << "the restart is under way";
    EXPECT_TRUE(HUD::ShowingLost);
    // These two steps bracket the hiding: at 0.2 s after the click the panel is still up, at 0.3 s
    // it is gone.
    RunSeconds(0.2f);
    EXPECT_TRUE(hud->redPanel->activeSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(hud->redPanel->activeSelf()) << "hidden 0.25 s after the click";
    EXPECT_FALSE(HUD::ShowingLost);
    // Looks after each step rather than once at the end, so that even a flash of a single frame
    // fails.
    for (int i = 0; i < 90; ++i) {
        Step();
        ASSERT_FALSE(hud->continuePanel->activeSelf());
    }
}

// A restart whose interstitial is due waits for its answer; meanwhile the panel is still up, and a
// second click must not run the restart again: it would read the cleared key and undo the first.
TEST_F(HUDOutcomeTest, ADueInterstitialComesBeforeTheRoomAndTheRestartRunsOnce) {
    ads->ready = {HUDTest::kInter};
    Mission("AmusementPark");
    HUD* hud = LoseWithPoliceScene("mission.lost.4");
    // Makes the interstitial due for the coming click; having one ready is not enough by itself.
    GameController::showInterstitialLost = true;
    hud->ClickRedPanel();
    EXPECT_EQ(AdShows(), Strings{"Show " + HUDTest::kInter + " Generic"});
    ads->Raise(AdEventType::Shown);
    Step();
    hud->ClickRedPanel();
    // The first click gave the body back. A second run with the cleared key would not find
    // mission.lost.4 and could fall into the mission's other branch, which in the
    // AmusementParkOther row removes the body and loads AmusementParkCanon.
    EXPECT_EQ(Held(), Strings{"DeadBody"});
    // The room loads only after the dismissal, which is the answer the restart has been waiting
    // for.
    ads->Raise(AdEventType::Dismissed);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Scene(), "AmusementParkHountedHouseInterior");
    EXPECT_EQ(Held(), Strings{"DeadBody"});
    EXPECT_EQ(AdShows().size(), 1u);
    EXPECT_FALSE(hud->redPanel->activeSelf());
}

TEST_F(HUDOutcomeTest, AClickDuringASceneChangeIsIgnored) {
    Mission("Diner");
    Hold({"DeadBody"});
    HUD* hud = LoseWithPoliceScene("mission.lost.1");
    // Puts a scene change under way first. The Diner restart would take the body, so finding it
    // still held shows that the click did nothing.
    Tools::LoadScene("Next");
    hud->ClickRedPanel();
    EXPECT_EQ(Held(), Strings{"DeadBody"});
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeys::Lost));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Scene(), "Next");
}

TEST_F(HUDOutcomeTest, EveryLossShowsThePanelOpaque) {
    Mission("Rocketry");
    HUD* hud = LoseWithPoliceScene("mission.lost.1");
    hud->ClickRedPanel();
    ASSERT_TRUE(RunUntilIdle());
    // The restart leaves the panel at alpha 0. The next loss must therefore set the alpha again,
    // as activating the panel alone would leave it invisible.
    EXPECT_FLOAT_EQ(RedAlpha(), 0.0f);
    LoseWithPoliceScene("mission.lost.2");
    EXPECT_TRUE(hud->redPanel->activeSelf());
    EXPECT_FLOAT_EQ(RedAlpha(), 1.0f);
}

TEST_F(HUDOutcomeTest, TheRedPanelTakesTapsThroughItsBinding) {
    Mission("Diner");
    Hold({"DeadBody"});
    HUD* hud = LoseWithPoliceScene("mission.lost.1");
    // Goes through the input system instead of calling ClickRedPanel, so a lost binding fails here
    // while the tests that call the method directly would still pass.
    Engine::PointerInput::Tap(*hud->redPanel);
    Step(2);
    EXPECT_EQ(Held(), Strings{});
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Scene(), "DinerParking");
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

// ---- the exit-mission button ----

TEST_F(HUDOutcomeTest, TheExitButtonFadesInAndIsRemembered) {
    HUD* hud = MakeHUD();
    // Switched off by hand so that finding it active later can only be the work of the show.
    hud->exitSkeleton->gameObject()->SetActive(false);
    hud->ShowFinishMission();
    EXPECT_TRUE(hud->exitMission->activeSelf());
    EXPECT_FLOAT_EQ(ExitAlpha(), 0.0f);
    EXPECT_TRUE(Tools::ShowingFinishMission());
    // The fade-in ends somewhere between the two looks, at 0.3 s and 0.6 s; a change of its length
    // has to stay within them or move them.
    RunSeconds(0.3f);
    EXPECT_FALSE(hud->exitSkeleton->gameObject()->activeSelf()) << "the graphic waits for the fade";
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(ExitAlpha(), 1.0f);
    EXPECT_TRUE(hud->exitSkeleton->gameObject()->activeSelf());
    EXPECT_TRUE(hud->exitMission->GetComponent<Engine::Button>()->interactable);
}

TEST_F(HUDOutcomeTest, AHideRightAfterTheShowStopsItsFadeIn) {
    HUD* hud = MakeHUD();
    hud->exitSkeleton->gameObject()->SetActive(false);
    hud->ShowFinishMission();
    // Stops partway through the fade-in, whose completion would switch the graphic on.
    RunSeconds(0.2f);
    hud->HideFinishMission();
    EXPECT_FALSE(Tools::ShowingFinishMission());
    // The button stops taking clicks at once, not at the end of its fade-out, so it cannot be
    // pressed while disappearing.
    EXPECT_FALSE(hud->exitMission->GetComponent<Engine::Button>()->interactable);
    RunSeconds(1.0f);
    EXPECT_FALSE(hud->exitMission->activeSelf());
    EXPECT_FALSE(hud->exitSkeleton->gameObject()->activeSelf()) << "the fade-in never completed";
}

TEST_F(HUDOutcomeTest, AShowRightAfterAHideKeepsTheButton) {
    HUD* hud = MakeHUD();
    hud->ShowFinishMission();
    RunSeconds(1.0f);
    hud->HideFinishMission();
    // Partway through the fade-out, whose last step deactivates the button. The new show has to
    // cancel that step, or the button would vanish after being shown again.
    RunSeconds(0.2f);
    hud->ShowFinishMission();
    RunSeconds(1.0f);
    EXPECT_TRUE(hud->exitMission->activeSelf()) << "the hide's fade-out does not switch it off";
    EXPECT_FLOAT_EQ(ExitAlpha(), 1.0f);
}

TEST_F(HUDOutcomeTest, AHideWithTheButtonForgottenOnlyStopsTheFadeIn) {
    HUD* hud = MakeHUD();
    hud->ShowFinishMission();
    // Clears the stored state behind the HUD's back. The hide then finds no button on record and
    // skips its own work, apart from halting the running fade.
    Tools::SetPrefBool(PrefsKeys::ShowingFinishMission, false);
    RunSeconds(0.2f);
    hud->HideFinishMission();
    RunSeconds(1.0f);
    EXPECT_TRUE(hud->exitMission->activeSelf());
    EXPECT_TRUE(hud->exitMission->GetComponent<Engine::Button>()->interactable);
    // The alpha stays where the fade was halted. Left alone, the fade would have reached 1 well
    // within these 1.2 s.
    EXPECT_LT(ExitAlpha(), 1.0f);
}

// ---- the time-passed panel ----

TEST_F(HUDOutcomeTest, TheTimePassedPanelCoversTheChangeAndShowsItsTextOnlyWhileOpaque) {
    HUD* hud = MakeHUD();
    // Callbacks and samples go into one list, so the final comparison checks their order against
    // each other as well as their values.
    Strings seen;
    auto probe = [&](float seconds) {
        RunSeconds(seconds);
        // Writes the text and the alpha in tenths, cut off rather than rounded: an alpha of 0.75
        // with no text gives "|7". This keeps the comparison free of float noise.
        seen.push_back(TimePassedText() + "|" + std::to_string(static_cast<int>(hud->timePassedPanel->color.a * 10)));
    };
    hud->ShowTimePassed("20 minutes later", [&] { seen.push_back("middle"); }, [&] { seen.push_back("final"); }, 3);
    EXPECT_TRUE(hud->showingTimePassed);
    EXPECT_TRUE(hud->timePassedPanel->enabled());
    probe(1.0f);  // 1 s: fading in
    probe(1.1f);  // 2.1 s: opaque, with the text and the room's change
    probe(2.8f);  // 4.9 s
    probe(0.2f);  // 5.1 s: the text gone, fading out
    EXPECT_TRUE(hud->showingTimePassed);
    probe(2.0f);  // 7.1 s
    // "middle" comes before the first opaque sample, so the room changes under full cover. The
    // text is there at 2.1 s and 4.9 s and gone at 5.1 s, which matches a hold of 3 s after a fade
    // of about 2 s. "final" comes before the last sample, when the panel is clear again.
    EXPECT_EQ(seen, (Strings{"|7", "middle", "20 minutes later|10", "20 minutes later|10", "|9", "final", "|0"}));
    EXPECT_FALSE(hud->showingTimePassed);
    EXPECT_FALSE(hud->timePassedPanel->gameObject()->activeSelf());
    EXPECT_FALSE(hud->timePassedPanel->enabled());
}

TEST_F(HUDOutcomeTest, AnEmptySpanClearsTheTextAndFadesOutOnceOpaque) {
    HUD* hud = MakeHUD();
    bool done = false;
    // The middle callback is left empty, which the panel has to accept, and the hold is 0 s.
    hud->ShowTimePassed("boom", {}, [&] { done = true; }, 0);
    RunSeconds(2.1f);
    EXPECT_EQ(TimePassedText(), "");
    // With no hold, the fade-out has already begun 2.1 s after the start, where the test above
    // still sees a fully opaque panel.
    EXPECT_LT(hud->timePassedPanel->color.a, 1.0f);
    RunSeconds(2.0f);
    EXPECT_TRUE(done);
}

}  // namespace
