#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/AsyncOperation.h"
#include "Engine/Behaviour.h"
#include "Engine/Button.h"
#include "Engine/Color.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/Sequence.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Engine/Vector3.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Singletons/SoundFx.h"

// The persistent in-mission overlay, the root component of the template "Prefabs/HUD": the
// inventory panel and grid, the conversation controller, the scene-transition curtain, the police
// and time-passed panels, the pause, store and map buttons and the pointer label. It is made by
// the first `Instance()` of a mission and lives until the way back to the menus destroys it.
//
// The shell (creation, start-up, keys, buttons, maps, resume) is in HUD.cpp, the inventory panel
// and its toasts in HUDInventory.cpp, the scene transitions and advertisement timers in
// HUDTransitions.cpp, the hint button and icon in HUDHints.cpp.
class HUD : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    // What a click on an inventory slot does.
    enum class Action { VIEW = 0, USE = 1 };

    // The live HUD; made from "Prefabs/HUD" (surviving scene loads) when there is none.
    static HUD* Instance();
    static bool Exists();

    // Scene-transition phases; clicks and hovering wait while they are set. They outlive a HUD;
    // a HUD's start-up and its destruction clear them, so no transition leaves the game deaf.
    static inline bool FadingIn = false;
    static inline bool FadingOut = false;
    static inline bool FadingScene = false;
    static inline bool ShowingLost = false;  // the police (red) panel is up

    Engine::Color PoliceTextColor{250.0f / 255.0f, 122.0f / 255.0f, 60.0f / 255.0f, 1.0f};

    // Template objects.
    Engine::Ref<Engine::Image> loaderBanner;  // the full-screen curtain
    Engine::Ref<Engine::Image> rect;          // the loader frame of a banner pause; child "Fill" is the bar
    Engine::Ref<DialogController> dialogController;
    Engine::Ref<Engine::Text> mouseText;     // the pointer label
    Engine::Ref<Engine::Text> mouseTextTut;  // its copy above the tutorial overlay
    Engine::Ref<GridManager> gridManager;
    Engine::Ref<Engine::Button> viewButton;
    Engine::Ref<Engine::Button> useButton;
    Engine::Ref<Engine::Image> blur;
    Engine::Ref<Engine::GameObject> inventory;   // the briefcase panel; its own Image is the backdrop
    Engine::Ref<Engine::GameObject> pickedItem;  // the toast and preview panel: children "Item", "Name"
    Engine::Ref<Engine::GameObject> briefcaseOpen;
    Engine::Ref<Engine::GameObject> redPanel;
    Engine::Ref<Engine::GameObject> continuePanel;
    Engine::Ref<Engine::Image> timePassedPanel;  // child "Message" holds the text
    Engine::Ref<Engine::GameObject> extraBlur;
    Engine::Ref<Engine::GameObject> pagerIcon;
    Engine::Ref<Engine::GameObject> mapIcon;  // the map button, with an Image
    Engine::Ref<Engine::GameObject> tutorial;
    Engine::Ref<Engine::GameObject> textsTutorial;
    Engine::Ref<Engine::GameObject> circlesTutorial;
    Engine::Ref<Engine::GameObject> exitMission;  // the exit-mission button, with Image and Button
    Engine::Ref<Engine::SkeletonAnimation> exitSkeleton;
    Engine::Ref<Engine::SkeletonAnimation> phoneIconSkeleton;

    // Inventory panel state (see HUDInventory.cpp for the four states).
    bool showingInventory = false;  // open or on its way
    bool movingInventory = false;   // a slide is running
    bool processing = false;        // an open or close has not finished its animation chain
    bool showingPickedItem = false;
    bool fadingOutSelectedItem = false;
    bool initalizingTutorial = false;  // the tutorial opens the panel itself: silent and instant
    Action selectedAction = Action::USE;
    std::deque<std::string> queuedItems;  // names waiting for their toast
    Engine::Sequence seqPickedItems;

    bool showingTimePassed = false;
    Engine::RoutineHandle redPanelRoutine;
    std::string currentMission;
    int tutorialStep = 0;
    Engine::Sequence circleSequence;
    bool animatingHint = false;
    std::shared_ptr<Engine::AsyncOperation> syncSceneLoad;

    bool Showing() const { return showing_; }
    void Showing(bool value) { showing_ = value; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Shell.
    void Initialize();
    void RestoreState();  // refills the grid from the saved item list
    void Run() {}
    // The back key when no window is open: the inventory, the pager, the selection, else the pause.
    void BackKey();
    void ClickPause();
    void ClickStore();
    void ClickMap();
    void ActivateMapIcon();
    void DeactivateMapIcon();
    void OpenNationalParkMap();
    void OpenCemeteryMap();
    void OpenMineMap();
    // Leaves the mission: clears the spotlight, action and put-back flags, then destroys the HUD.
    static void Destroy();
    static void DestroyIfExists();
    // The OilStation tutorial runs: its first room is showing and the mission has not stopped it.
    bool IsTutorial() const;

    // Inventory panel, selection, toasts.
    void ShowInventory();
    void HideInventory(bool pSound);
    void ViewItem();
    void UseItem();
    void UpdateMouseText(const std::string& text);
    void CleanCornerText();
    std::string MouseText() const;  // what the pointer label says
    void ShowSelectedItem(const std::string& item);
    void HideSelectedItem();  // 0.25 s
    void HideSelectedItem(float speed);
    void UnselectItem();
    void ClearSelectedItem();
    void ShowPickedItem(const std::string& item);
    void ShowPickedItem(const std::string& item, const std::string& fullUrlAtlas);
    // The one way into the inventory; false, with the shout "briefcase.full", when it is full.
    bool AddItem(const std::string& name, bool showItem = true, bool playSound = true, bool move = true,
                 bool withPref = true);
    void RemoveItem(const std::string& name);
    void MoveItem(const std::string& pName, bool isItem);
    void MoveItem(const std::string& pName, bool isItem, Engine::Vector3 pos, Engine::Vector3 scale);
    void DestroyItem(Engine::GameObject* item);
    bool IsDialogShowing() const;
    bool IsDialogShouting() const;
    bool IsDialogConverstationShowing() const;
    // A showing line, shout or option menu is advanced, as a tap on empty space would.
    void AdvanceDialog();
    // Advances the tutorial overlay a step (HUDTutorial.cpp).
    void UpdateTutorial();

    // Hints (HUDHints.cpp): the hint button and the pager icon's new-hint animation.
    void ClickShowPager();
    void PagerIconEffect();

    // Scene transitions and advertisement pacing.
    void LoadScene(const std::string& aLevelName, float aFadeOutTime, SoundFx sound);
    void FadeScene(float speed, const std::string& scene);
    Engine::Routine LoadSceneAsync(std::string scene);
    Engine::Routine FadeCompleted(float speed);
    void DoFadeOutScene(float speed);
    void ShowInterstitialAndLoadScene(const std::string& scene);
    void TriggerAdsTimerScenes();
    void TriggerAdsTimerLost();
    void TriggerDelayedLoaderScene();
    void CancelAdsTimerLost();
    void RestartAdsTimerLost();
    void RestartAdsTimerScenes();
    void CancelTimers();
    void SetupAdInterstitialScenes();
    void SetupAdInterstitialLost();
    void SetupAdDelayedLoaderScenes();

    // Tutorial overlay (HUDTutorial.cpp): the OilStation's steps 1 to 18. `UpdateTutorial` above
    // advances; a step without objects ends the overlay; any failure turns it off.
    static constexpr int kTutorialSteps = 18;
    static void DescribeTutorial(Engine::TypeInfo& t);
    static bool IsTutorialStepUI(int step);  // the step's circle points at the HUD, not the room
    bool IsTutorialDragActivated() const;    // the drag step shows: slot clicks are ignored
    // Shows `step` as the room restarts at it: opens the panel or puts the step's item in hand
    // where it asks for that. The step is not saved.
    void ResumeTutorial(int step);
    void TurnOnTutorial();   // only while the tutorial runs
    void TurnOffTutorial();  // hides the overlay; the step and the save stay
    void SkipTutorial();     // stops it for good in this mission's save
    void CreateElasticCircle(Engine::GameObject* circle);

    // Outcome screens (HUDOutcome.cpp): the police panel and the restart of a lost mission, the
    // exit-mission button, the time-passed panel.
    static void DescribeOutcome(Engine::TypeInfo& t);
    void ActivateRedPanel();
    void ShowRedPanel();  // only while the mission's finish is being processed
    void ClickRedPanel();
    void HideRedPanel();
    void HideContinueText();
    void DoShowContinueText();
    Engine::Routine ShowContinueText();
    Engine::Routine Hide();
    void RestartOilStationMission();
    void RestartSwampMission();
    void RestartDinerMission();
    void RestartCementeryMission();
    void RestartAirportMission();
    void RestartMineMission();
    void RestartNationalParkMission();
    void RestartMansionMission();
    void RestartSkyTowerMission();
    void RestartAmusementParkMission();
    void RestartRocketryMission();
    void RestartBankMission();
    void RestartCruiseMission();
    void ShowFinishMission();
    void SaveFinishMission();
    void HideFinishMission();
    // At a room's entry, a finish button that is not to show is off: a hide whose fade the last
    // room's end cut short would otherwise leave it on screen, switched off.
    void SettleFinishMission();
    void ClickFinishMission();  // the exit-mission button; the game controller decides
    // A full-screen fade with one line of text: opaque from 2 s to 2 + `time` s, gone at 4 + `time` s.
    void ShowTimePassed(const std::string& value, std::function<void()> middleCallback,
                        std::function<void()> finalCallback, int time);
    void FadeInTimePassedComplete(const std::string& value, const std::function<void()>& middleCallback,
                                  std::function<void()> finalCallback, int time);
    void SetTimePassedText(const std::string& t);
    // A room that dies under its panel takes the panel down with it.
    void CloseTimePassed();
    void FadeOutTimePassedComplete(const std::function<void()>& finalCallback);
    // A red-panel click is being answered; further clicks wait for the next loss.
    bool restartingMission = false;

private:
    static void ClearTransitionFlags();
    float InventoryClosedY();

    bool showing_ = false;
    // From an accepted scene change until its curtain is open again; no second change starts meanwhile.
    static inline bool changingScene_ = false;
    // A change asked for once the new room is active but before its curtain is open (a room that
    // moves on from its start-up): it starts when the curtain is open, rather than being lost.
    struct PendingScene {
        std::string name;
        float fadeOutTime = 0.0f;
        SoundFx sound{};
    };
    std::optional<PendingScene> pendingScene_;
    // The panel's resting position, taken at its first slide; open is 1200 units above it.
    float inventoryClosedY_ = 0.0f;
    bool inventoryClosedYKnown_ = false;
    static Engine::Ref<HUD> instance_;
};
