#pragma once

#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"

// The persistent in-mission controller, the root component of the template
// "Prefabs/GameController": the per-frame shortcuts and taps, the tap mark, the shouts that rooms
// and the inventory ask for, the pause, and (with the outcome screens) the mission's finish.
class GameController : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* prefix = "help_";  // of the hint texts' keys

    // The live controller; made from its template (surviving scene loads) when there is none.
    static GameController* Instance();
    static bool Exists();

    // Advertisement pacing of scene changes and losses; set by the HUD's timers, consumed by the HUD.
    static inline bool showInterstitialScenes = false;
    static inline bool showDelayedLoaderScenes = false;
    static inline bool showInterstitialLost = false;

    bool newHint = false;  // a new hint is waiting to be announced
    bool showingRewarded = false;
    bool moreAds = false;  // a request for a deeper hint is pending

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Initialize();
    bool CheckForSingleTouch();
    void ShowTapMark();
    void Shout(const std::string& key);
    void Shout(const std::string& key, const std::vector<std::string>& pars);
    void DefaultHit();
    void ShowPauseModal();
    void EndPauseModal();
    // The hint icon's effect when a new hint has become due (the hints come with the text issue).
    void CheckNewHint();
    // The hint request (key H, the hint button, the pager item).
    void ShowAdsModal(bool clicked);
    static void Destroy();

    // The mission's end (GameControllerMission.cpp): won, the bookkeeping and the way back to the
    // briefing; lost, the mission's finish room, whose police scene brings up the red panel.
    static void DescribeMission(Engine::TypeInfo& t);
    void ClickFinishMission();
    void FinishMission();
    void ProcessMansionFinish();
    void ProcessNationalParkFinish();
    void ProcessAmusementParkFinish();
    void ProcessSkyTowerFinish();
    void ProcessCementeryFinish();
    void ProcessMineFinish();
    void ProcessOilStationFinish();
    void ProcessSwampFinish();
    void ProcessDinerFinish();
    void ProcessRocketryFinish();
    void ProcessBankFinish();
    void ProcessCruiseFinish();
    void ProcessAirportFinish();
    void ProcesGeneralFinish(const std::string& scene);
    void ProcessSucceed();
    // Does nothing unless the mission is won; the pause window's ways out call it too.
    static void SetupSuccessState();

private:
    static Engine::Ref<GameController> instance_;
};
