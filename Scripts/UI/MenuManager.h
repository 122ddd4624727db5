#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Button.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/GenericUIModal.h"

// The main menu ("Menu"), the first scene and the hub: it brings up the persistent services, applies
// the first-start and start-of-run rules, keeps the games-services sign-in label, asks now and then
// for a rating, and answers the menu's buttons.
class MenuManager : public Engine::Behaviour {
public:
    static constexpr const char* kStorePageUrl = "https://store.example.com/apps/veldrins.paleharbor";
    static constexpr const char* kSecondGameStoreUrl = "https://store.example.com/apps/veldrins.paleharbor.season2";
    // How long the exit waits for the platform to confirm the cloud copy before it quits anyway.
    static constexpr float kExitCloudWaitSeconds = 3.0f;
    static constexpr float kCollectiblesWaitSeconds = 3.0f;

    // Set by the story after its last sequence: the next menu start opens the coming-soon window.
    static inline bool doShowMoreSeasons = false;

    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Button> storyButton;
    Engine::Ref<Engine::Button> collectablesButton;
    Engine::Ref<Engine::GameObject> btnAchievements;
    Engine::Ref<Engine::Text> playTxt;
    Engine::Ref<Engine::GameObject> continueLine;
    Engine::Ref<GenericUIModal> exitModal;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClickNewGame();
    void OnClickMissions();
    void OnClickContinue();
    void ShowFullStory();
    void OnClickSettings();
    void OnClickCollectibles();
    void OnClickStore();
    void OnClickAchievements();
    void GameLogin();
    void OnClickDiscord();
    void OnClickExit();
    // Erases the whole save store. No control of a scene reaches it: it is not an operation.
    void DeletePrefs();

    static void OnClickMoreSeasons();
    void CheckForRate();
    void LoadIntro();
    void DoNewGame();
    void StartGameplay();
    void ShowExitModal();
    void DoExit();
    // The back key (Escape) while no window is open.
    void OnBackKey();

    void OnSignedInChanged(bool signedIn);
    void OnSignInFailed();
    void OnNewCloudValues(const std::vector<std::string>& values);
    void OnUISignIn();
    void OnUISignOut();

private:
    Engine::Routine WaitForCollectibles();
    Engine::Routine QuitAfterCloudSave();
    void ShowContinue(bool show);
    int signedInSubscription_ = 0, signInFailedSubscription_ = 0, cloudValuesSubscription_ = 0;
    int cloudSaveSubscription_ = 0;
    bool cloudSaved_ = false;
    bool exiting_ = false;
};
