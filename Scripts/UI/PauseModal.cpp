/*
 * Runs the pause window from creation to one of two ends. Close undoes what Show set up and then
 * runs the close callback; Leave skips that callback and passes the way out to LeaveMission, which
 * loads the next scene with CleanGameplay as its cleanup step. Both ends set closed_ first, so
 * whichever comes first shuts out the other. Create only instantiates the window: Show must follow
 * to put it on the window stack and store the callback.
 */
#include "Scripts/UI/PauseModal.h"

#include <utility>

#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Text.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/BannerLayout.h"
#include "Scripts/UI/ConfigurationModal.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/UI/WindowStack.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(PauseModal);

void PauseModal::Describe(Engine::TypeInfo& t) {
    t.Field("showing", &PauseModal::showing);
    t.Field("width", &PauseModal::width);
    t.Operation("Close", &PauseModal::Close);
    t.Operation("ClickResume", &PauseModal::ClickResume);
    t.Operation("ClickOptions", &PauseModal::ClickOptions);
    t.Operation("MainMenu", &PauseModal::MainMenu);
    t.Operation("MissionDetails", &PauseModal::MissionDetails);
}

PauseModal* PauseModal::Create() { return InstantiateTemplate<PauseModal>(TemplatePath); }

void PauseModal::Awake() {
    gameObject()->SetName(ObjectName);  // how the HUD and the game controller find an open pause
    RemoteConfigManager::Instance()->LogAnalyticsEvent("PauseModal", "Created", "Default");
    BannerLayout::MakeRoom(gameObject(), width);
    // The match is case-sensitive and anywhere in the object's name: "TitleShadow" is switched
    // off, "Title" stays. Renaming these objects in the template changes what Vietnamese shows.
    if (Tools::IsVietnameseLanguage())
        for (Engine::Text* text : gameObject()->GetComponentsInChildren<Engine::Text>(true))
            if (text->gameObject()->name().find("Shadow") != std::string::npos) text->gameObject()->SetActive(false);
}

void PauseModal::Show(Action pCloseCallback) {
    Tools::HideBackButton();
    Engine::Input::SetMultiTouchEnabled(false);
    showing = true;
    WindowStack::Open(this, Engine::Bind(this, &PauseModal::Close));
    closeCallback_ = std::move(pCloseCallback);
}

void PauseModal::Close() {
    if (closed_) return;
    closed_ = true;
    Tools::ShowBackButton();
    Engine::Input::SetMultiTouchEnabled(true);
    showing = false;
    WindowStack::Close(this);
    AdsManager::Instance()->HideBanner();
    // Runs while the object still exists but is already off the window stack. With closed_ set
    // above, a callback that calls Close again returns at once.
    if (closeCallback_) closeCallback_();
    Engine::Destroy(gameObject());
    RemoteConfigManager::Instance()->LogAnalyticsEvent("PauseModal", "Closed", "Default");
}

void PauseModal::ClickResume() {
    if (closed_) return;
    SoundsManager::PlayEffect(SoundFx::ButtonClick);
    Close();
}

void PauseModal::ClickOptions() {
    if (closed_) return;
    SoundsManager::PlayEffect(SoundFx::ButtonClick);
    // Without its window the pause stays as it is, so the game is never left stopped with nothing open.
    ConfigurationModal* settings = ConfigurationModal::Create();
    if (!settings) return;
    Tools::HideBackButton();
    settings->Show(0.0f, false);
    Close();  // the end of pause leaves the sounds paused: the settings window is open
    settings->ConfigureForExit();
    // Must come after Close: the close callback run there ends the pause and could otherwise
    // overwrite this zero.
    Engine::Time::SetTimeScale(0.0f);
}

void PauseModal::MainMenu() { Leave(Scenes::Menu); }
void PauseModal::MissionDetails() { Leave(Scenes::MissionBriefing); }

void PauseModal::Leave(const std::string& scene) {
    if (closed_) return;
    closed_ = true;
    showing = false;
    WindowStack::Close(this);
    // Left without its close callback: the way out sets the time itself.
    Engine::Destroy(gameObject());
    LeaveMission(scene);
}

// Static, so it works without a pause window. The success state is set up before the load starts,
// because CleanGameplay later destroys the game controller.
void PauseModal::LeaveMission(const std::string& scene) {
    AdsManager::Instance()->HideBanner();
    GameController::SetupSuccessState();
    // The briefing shows the mission that was left, whatever was selected before.
    General::SelectedMision = Tools::GetCurrentMission();
    Engine::Time::SetTimeScale(1.0f);
    SoundsManager::PlayEffect(SoundFx::ButtonClick);
    MenuController::Instance()->LoadAsyncScene(scene, &PauseModal::CleanGameplay, MenuController::OverlayAlpha);
    AdsManager::Instance()->ShowInter([](int) {});
}

// The save comes first, while the HUD and game controller are still there. The sounds manager may
// be absent, in which case there are no sources to destroy.
void PauseModal::CleanGameplay() {
    Tools::SaveToCloud();
    HUD::Destroy();
    GameController::Destroy();
    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->DestroyAudioSources();
}
