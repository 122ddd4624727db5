#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Cemetery.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCemetery.h"
#include "Scripts/Dialog/Script.h"
#include "Scripts/Managers/Cementery/CementeryMapManager.h"
#include "Scripts/Managers/Cementery/CementeryReceptionManager.h"
#include "Scripts/Managers/Cementery/CementeryZoneAManager.h"
#include "Scripts/Managers/Cementery/CementeryZoneBManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Rooms/RoomFixture.h"
#include "tests/Scripts/Managers/RoomChecks.h"

namespace {

using P = PrefsKeysCemetery;

const std::vector<std::string> kRooms{"CemeteryReception",   "CemeteryMausoleum",      "CemeteryDepositExterior",
                                      "CemeteryDepositInterior", "CemeteryEnergyThermals", "CemeteryZoneA",
                                      "CemeteryZoneB",       "CemeteryZoneC"};

// The Cemetery's eight rooms with their own scenes, skeletons, map and dialog script.
class CementeryRoomsTest : public RoomTest::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        for (const std::string& room : kRooms) CopyRepoAsset("Scenes/" + room);
        for (const char* asset : {"Prefabs/Cemetery/MapModal", "Spine/Cemetery/Gardner", "Spine/Cemetery/Mourner",
                                  "Spine/Cemetery/Priest", "Sprites/Items/CemeteryItems", "en/cemetery_dialogs"})
            CopyRepoAsset(asset);
        Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, Missions::Cemetery);
        LocalizationManager::Reload(Missions::Cemetery);
    }
    static bool LoopPlays() {
        SoundsManager* sounds = SoundsManager::Instance();
        return sounds && sounds->IsPlaying(MusicFx::SprinklerLoop);
    }
    int LoopCues() {
        const std::vector<std::string> cues = Cues();
        return static_cast<int>(std::count_if(cues.begin(), cues.end(), [](const std::string& c) {
            return c.find("SprinklerLoop") != std::string::npos;
        }));
    }
    // A second zone manager in the same scene: a zone entered while the last one is still there.
    Engine::GameObject* SecondZone() {
        Engine::GameObject* second = Engine::GameObject::Create("SecondZone");
        second->AddComponent<CementeryZoneAManager>();
        Step(2);
        return second;
    }
};

TEST_F(CementeryRoomsTest, TheSprinklerLoopPlaysInAWateredZoneWhicheverRoomGoesFirst) {
    EnterRoom("CemeteryZoneA");
    ASSERT_TRUE(LoopPlays());
    EXPECT_EQ(LoopCues(), 1);
    Engine::GameObject* first = Engine::GameObject::FindObjectOfType<CementeryZoneAManager>()->gameObject();

    // the new zone starts before the old one goes: one loop, still playing
    Engine::GameObject* second = SecondZone();
    EXPECT_EQ(LoopCues(), 0);
    Engine::Destroy(first);
    Step(2);
    EXPECT_TRUE(LoopPlays());

    // the old one goes before the new one starts: the loop stops and starts again
    Engine::Destroy(second);
    Step(2);
    EXPECT_FALSE(LoopPlays());
    SecondZone();
    EXPECT_TRUE(LoopPlays());
    EXPECT_EQ(LoopCues(), 1);

    // a dry zone next: the loop goes with the watered one
    Tools::SetPrefBool(P::WaterZoneA, false);
    EnterRoom("CemeteryZoneA");
    Step(2);
    EXPECT_FALSE(LoopPlays());
}

TEST_F(CementeryRoomsTest, NoWayOutOfTheMapLeavesItsFlagsUp) {
    ItemsManager::SaveItem(Cemetery::Map);
    EnterRoom("CemeteryReception");
    auto* reception = Engine::GameObject::FindObjectOfType<CementeryReceptionManager>();
    struct Way {
        const char* what;
        void (*close)(Engine::GameObject&);
    };
    const std::vector<Way> ways{
        {"its close button", [](Engine::GameObject& m) { m.GetComponent<CementeryMapManager>()->Close(); }},
        {"destroyed from outside (Escape, the map button)", [](Engine::GameObject& m) { Engine::Destroy(&m); }},
    };
    for (const Way& way : ways) {
        reception->GoToEntrance();
        Engine::GameObject* map = Engine::GameObject::FindGlobal(CementeryMapManager::kMapModal);
        ASSERT_NE(map, nullptr) << way.what;
        EXPECT_TRUE(General::ShowingModal) << way.what;
        EXPECT_TRUE(CementeryMapManager::Showing) << way.what;
        way.close(*map);
        Step(2);
        EXPECT_EQ(Engine::GameObject::FindGlobal(CementeryMapManager::kMapModal), nullptr) << way.what;
        EXPECT_FALSE(General::ShowingModal) << way.what;
        EXPECT_FALSE(CementeryMapManager::Showing) << way.what;
    }

    // a loss on the way closes it too
    ItemsManager::SaveItem(Common::DeadBody);
    reception->GoToEntrance();
    Engine::GameObject::FindGlobal(CementeryMapManager::kMapModal)->GetComponent<CementeryMapManager>()->GoToScene(
        "CemeteryZoneA");
    EXPECT_FALSE(General::ShowingModal);
    EXPECT_FALSE(CementeryMapManager::Showing);
    EXPECT_EQ(Tools::GetPrefString(PrefsKeys::LostKey, ""), "mission.lost.1");
}

TEST_F(CementeryRoomsTest, TheTieIsOfferedOncePerVisitEvenWhenItsStoreDoesNotTake) {
    for (const char* flag : {P::WaterZoneB, P::PointedBarUsed, P::CoffinOpen}) Tools::SetPrefBool(flag, true);
    EnterRoom("CemeteryZoneB");
    auto* zone = Engine::GameObject::FindObjectOfType<CementeryZoneBManager>();
    ASSERT_TRUE(CementeryZoneBManager::TieOnOffer());

    zone->ClickCoffin();
    EXPECT_EQ(Tools::GetPrefGlobalString("DudoVevare", ""), "5");
    EXPECT_TRUE(Tools::GetPrefBool(P::CoffinOpen)) << "taking the tie leaves the coffin open";

    // the stored tie is lost: the next tap closes the coffin rather than handing it out again
    Tools::SetPrefGlobalString("DudoVevare", "");
    zone->ClickCoffin();
    RunSeconds(1.0f);
    EXPECT_EQ(Tools::GetPrefGlobalString("DudoVevare", ""), "");
    EXPECT_FALSE(Tools::GetPrefBool(P::CoffinOpen));
}

TEST_F(CementeryRoomsTest, EveryTriggerOfTheScriptReachesAnOperation) { EXPECT_GT(RoomTest::CheckScriptTriggers(), 0); }

TEST_F(CementeryRoomsTest, EveryRoomLoadsCleanAndEverythingTappableHasANameToShow) {
    CopyRepoAsset("en/generic_values");
    LocalizationManager::ReloadLocalizedText();
    for (const std::string& scene : kRooms) {
        EnterRoom(scene);
        ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), scene);
        const int tappable = RoomTest::CheckTappableNames(scene);
        EXPECT_GT(tappable, 1) << scene;
    }
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

}  // namespace
