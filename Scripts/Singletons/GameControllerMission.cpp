/*
 * Ends a mission: FinishMission looks up the current mission in a table and runs its finish
 * method, which takes one of two roads. ProcessSucceed records the win and returns to the
 * briefing; Lose marks the loss and loads the mission's finish room. The roads are chosen from
 * stored preferences, mainly Success and LostKey, so a finish method must write whatever the next
 * scene reads before it calls either road.
 */
#include <string>
#include <utility>

#include "Engine/SceneManager.h"
#include "Engine/Time.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Constants/Prefs/PrefsKeysRocketry.h"
#include "Scripts/Constants/Prefs/PrefsKeysSwamp.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/MusicFx.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/Utils/MissionUtils.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/PrefsTransaction.h"

namespace {

const std::string kLost1 = "mission.lost.1";
const std::string kLost3 = "mission.lost.3";
const std::string kLost5 = "mission.lost.5";

bool Won() { return Tools::GetPrefBool(PrefsKeys::Success); }

// Swamp is won only once the cabin is clean as well.
bool SwampClean() {
    return Tools::GetPrefBool(PrefsKeysSwamp::BloodCleaned) && Tools::GetPrefBool(PrefsKeysSwamp::MopCleaned);
}

void DestroySound(const char* clip) {
    // Does nothing when there is no sounds manager, so a finish can call it whether or not the
    // clip's owner is still alive.
    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->DestroyAudioSource(clip);
}

// The loss road: the mission is marked lost and its finish room plays the police scene.
void Lose(const std::string& scene) {
    // Success is overwritten too, because Swamp can come here with it still true; left so, the
    // mission would count as won and lost at once.
    Tools::SetPrefBool(PrefsKeys::Success, false);
    Tools::SetPrefBool(PrefsKeys::Lost, true);
    HUD::Instance()->HideFinishMission();
    Tools::LoadScene(scene);
}

}  // namespace

void GameController::DescribeMission(Engine::TypeInfo& t) {
    t.Operation("ClickFinishMission", &GameController::ClickFinishMission);
    t.Operation("FinishMission", &GameController::FinishMission);
    t.Operation("ProcesGeneralFinish", &GameController::ProcesGeneralFinish);
    t.Operation("ProcessSucceed", &GameController::ProcessSucceed);
}

void GameController::ClickFinishMission() {
    // Ignores the click while a scene is fading or actions are switched off, so a finish cannot
    // start in the middle of a scene change. FinishMission itself has no such guard.
    if (HUD::FadingScene || General::ActionsInactive) return;
    FinishMission();
}

void GameController::FinishMission() {
    const std::string mission = Tools::GetCurrentMission();
    if (Won()) Tools::LogAnalyticsEvent("Chapter", mission, "End");
    // Set before the road is known: ProcessSucceed clears it again, while the loss road leaves it
    // set for the finish room.
    Tools::SetPrefBool(PrefsKeys::ProcessingPolice, true);

    using Finish = void (GameController::*)();
    // A mission needs a row here to be finished: for a name not in the table no finish method
    // runs, and neither road is taken.
    static const std::pair<const char*, Finish> kFinishes[] = {
        {Missions::Mansion, &GameController::ProcessMansionFinish},
        {Missions::NationalPark, &GameController::ProcessNationalParkFinish},
        {Missions::AmusementPark, &GameController::ProcessAmusementParkFinish},
        {Missions::SkyTower, &GameController::ProcessSkyTowerFinish},
        {Missions::Cemetery, &GameController::ProcessCementeryFinish},
        {Missions::Mine, &GameController::ProcessMineFinish},
        {Missions::OilStation, &GameController::ProcessOilStationFinish},
        {Missions::Swamp, &GameController::ProcessSwampFinish},
        {Missions::Diner, &GameController::ProcessDinerFinish},
        {Missions::Rocketry, &GameController::ProcessRocketryFinish},
        {Missions::Bank, &GameController::ProcessBankFinish},
        {Missions::Cruise, &GameController::ProcessCruiseFinish},
        {Missions::Airport, &GameController::ProcessAirportFinish},
    };
    for (const auto& [name, finish] : kFinishes)
        if (mission == name) (this->*finish)();
}

void GameController::ProcesGeneralFinish(const std::string& scene) {
    if (Won())
        ProcessSucceed();
    else
        Lose(scene);
}

void GameController::ProcessMansionFinish() { ProcesGeneralFinish(Scenes::MansionLounge); }
void GameController::ProcessNationalParkFinish() { ProcesGeneralFinish(Scenes::NationalParkEntrance); }
void GameController::ProcessCementeryFinish() { ProcesGeneralFinish(Scenes::CemeteryReception); }
void GameController::ProcessMineFinish() { ProcesGeneralFinish(Scenes::MineParking); }
void GameController::ProcessBankFinish() { ProcesGeneralFinish(Scenes::BankCashier); }
void GameController::ProcessCruiseFinish() { ProcesGeneralFinish(Scenes::CruiseMainHall); }
void GameController::ProcessAirportFinish() { ProcesGeneralFinish(Scenes::AirportExterior); }

void GameController::ProcessAmusementParkFinish() {
    DestroySound(ClipName(MusicFx::AmusementParkAmbience));
    ProcesGeneralFinish(Scenes::AmusementParkCanon);
}

void GameController::ProcessDinerFinish() {
    DestroySound(ClipName(MusicFx::HeavyMetal));
    ProcesGeneralFinish(Scenes::DinerParking);
}

void GameController::ProcessOilStationFinish() {
    // Reset on both roads, before the scene changes.
    Tools::SetPrefBool(PrefsKeysOileStation::BodyInBarrel, false);
    ProcesGeneralFinish(Scenes::OilStationPlatform);
}

void GameController::ProcessRocketryFinish() {
    // Must precede the general finish, which may load the flat at once. Only the loss key
    // "mission.lost.5" puts the body on the boat; with another key the flag stays as it was.
    if (Tools::GetPrefString(PrefsKeys::LostKey, "") == kLost5) Tools::SetPrefBool(PrefsKeysRocketry::BodyOnBoat, true);
    ProcesGeneralFinish(Scenes::RocketryFlat);
}

void GameController::ProcessSkyTowerFinish() {
    if (Won()) return ProcessSucceed();
    DestroySound(ClipName(SoundFx::CarHorn));
    DestroySound(ClipName(SoundFx::WomanScream));
    // "mission.lost.1" leads to the house; any other key, or none stored, leads to the street
    // entrance.
    const bool house = Tools::GetPrefString(PrefsKeys::LostKey, "") == kLost1;
    Lose(house ? Scenes::SkyTowerHouse : Scenes::SkyTowerStreetEntrance);
}

void GameController::ProcessSwampFinish() {
    if (Won() && SwampClean()) return ProcessSucceed();
    // The body is gone but the cabin shows what happened: the loss names what was left.
    if (Won()) Tools::SetPrefString(PrefsKeys::LostKey, Tools::GetPrefBool(PrefsKeysSwamp::BloodCleaned) ? kLost3 : kLost1);
    Lose(Scenes::SwampCabin);
}

void GameController::ProcessSucceed() {
    Tools::SetPrefBool(PrefsKeys::ProcessingPolice, false);
    SetupSuccessState();
    General::SelectedMision = Tools::GetCurrentMission();  // the briefing shows the mission just won
    // The mission's objects go once the briefing is there; the action holds nothing of theirs.
    auto leaveMission = [] {
        GameController::Destroy();
        HUD::Destroy();
    };
    if (MenuController* menu = MenuController::Instance()) {
        // The mission's objects are handed over as an action for the load to run, so the
        // controller and the HUD remain while the briefing is being loaded.
        menu->LoadAsyncScene(Scenes::MissionBriefing, leaveMission, MenuController::OverlayAlpha);
    } else {
        // Without the overlay the briefing still comes, at once.
        Engine::SceneManager::LoadScene(Scenes::MissionBriefing);
        leaveMission();
    }
    AdsManager::Instance()->ShowInter([](int) {});
}

// Checks the win itself because the pause window calls it without going through a finish method.
// When the mission is not won, or Swamp is not yet clean, it returns before changing anything, the
// time scale included.
void GameController::SetupSuccessState() {
    const std::string mission = Tools::GetCurrentMission();
    if (!Won() || (mission == Missions::Swamp && !SwampClean())) return;
    Zeph::PrefsTransaction together;  // the mission finished and the next unlocked, or neither
    Tools::SetPrefBool(PrefsKeys::SuccessProcessed, true);
    const std::string next = MissionUtils::GetNextMission(mission);
    Tools::SetPrefGlobalBool(PrefsKeys::MissionFinished + mission, true);
    Tools::LogAnalyticsEvent("Mission_" + mission + "_Completed", "State", "Done");
    // The unlock is news only the first time, and never for the last mission reopening itself.
    const bool newlyUnlocked = next != mission && !MissionUtils::IsMissionUnlocked(next);
    MissionUtils::UnlockMission(next);
    if (newlyUnlocked) Tools::LogAnalyticsEvent("Mission", next, "Unlocked");
    Tools::SetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, "");
    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->DestroyAudioSources();
    LocalizationManager::Destroy();
    // The pause window's ways out arrive with time stopped at 0, and the next scene would
    // otherwise start frozen.
    Engine::Time::SetTimeScale(1.0f);
    Tools::SaveToCloud();
}
