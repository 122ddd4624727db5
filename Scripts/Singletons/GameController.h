#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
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
    // The hint icon's effect when a new hint has become due.
    void CheckNewHint();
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

    // Hints: the open objective, the pager and the purchase of hint levels (GameControllerHints.cpp).
    static constexpr const char* HintsModalName = "ConfirmHelpModal";  // the buy-hint window
    static constexpr int HintsModalSortingOrder = 15;
    // The text key, and the mission's seen flag, of one hint level.
    static std::string HintLevelKey(const std::string& mission, const std::string& key, int level);
    // The first key of the current mission's hint list not yet recorded; none when all are.
    std::optional<std::string> GetPrefHelp() const;
    // How many consecutive levels from 1 the active language has for a key of the current mission.
    int GetPrefsDepth(const std::string& key) const;
    // The hint request (key H, the hint button, the pager item); `clicked` plays no part.
    void ShowAdsModal(bool clicked);
    // Opens the pager at a depth, or closes an open one; false when nothing opened.
    bool ShowPager(int depth);
    void ShowTutorialPager(const std::string& key, std::function<void()> action);
    void ShowMoreAdsPager();
    void ShowHintsModal();
    void IncrementAdsDepth();
    Engine::Routine WaitAndResume(bool success);
    void ProcessRewarded(bool success);
    void ShowResultModal(const std::string& title, const std::string& body);

private:
    // A pause, settings or controls window keeps the pager from opening.
    static bool PagerBlocked();
    // Shows the pager at a depth over whatever pager is open; false when nothing opened.
    bool OpenPager(int depth);
    // The level bought: one deeper when the purchase is for more hints.
    int PurchasedDepth();
    Engine::Routine PayWithCoin();
    // The shop, once the window whose button asked for it has closed. A member routine: clang 14
    // with sanitizer coverage fails in its backend on this one as a free coroutine.
    Engine::Routine OpenShopAfterWindowCloses();
    void ProcessCoin();
    static Engine::Ref<GameController> instance_;
};
