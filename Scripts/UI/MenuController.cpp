/*
 * Provides the shared menu services: scene changes behind a loading overlay, the notification bar,
 * the wait between e-mail requests and the once-a-session collectibles sync. Instance creates the
 * controller on first use. A scene change stores its action, shows the overlay, waits briefly,
 * then subscribes and loads; the action runs when a scene has loaded. The overlay stays up until
 * something calls HideLoading.
 */
#include "Scripts/UI/MenuController.h"

#include <memory>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Image.h"
#include "Engine/Resources.h"
#include "Engine/SceneManager.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Model/VeldrinsUser.h"
#include "Scripts/Singletons/PersistentInstance.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MenuController);

Engine::Ref<MenuController> MenuController::instance_;

namespace {
constexpr float kNotibarSlide = 0.35f;
// The bar rests at one of three heights: in view, parked out of the way but still active after a
// notice, or hidden further off, where HideNotibar switches it off.
constexpr Engine::Vector2 kNotibarShown{0.0f, -120.0f};
constexpr Engine::Vector2 kNotibarParked{0.0f, 120.0f};
constexpr Engine::Vector2 kNotibarHidden{0.0f, 200.0f};
}  // namespace

void MenuController::Describe(Engine::TypeInfo& t) {
    t.Field("loadingContainer", &MenuController::loadingContainer);
    t.Field("loaderText", &MenuController::loaderText);
    t.Field("loaderTextShadow", &MenuController::loaderTextShadow);
    t.Field("cursor", &MenuController::cursor);
    t.Field("notibar", &MenuController::notibar);
    t.Operation("Run", &MenuController::Run);
    t.Operation("SetDefaultCursor", &MenuController::SetDefaultCursor);
    t.Operation("HideLoading", &MenuController::HideLoading);
    t.Operation("StartEmailTimer", &MenuController::StartEmailTimer);
    // StartEmailTimer invokes this operation by the same string, so the two names must change
    // together.
    t.Operation("EmailTimerCompleted", &MenuController::EmailTimerCompleted);
    t.Operation("SyncCollectibles", &MenuController::SyncCollectibles);
}

// Returns null when the template cannot be instantiated, so callers test the result; the next call
// tries again.
MenuController* MenuController::Instance() {
    if (!instance_) {
        MenuController* controller = InstantiateTemplate<MenuController>(TemplatePath);
        if (!controller) return nullptr;
        controller->gameObject()->SetName("MenuController");
        instance_ = controller;
    }
    return instance_.Get();
}

void MenuController::Awake() {
    PersistentInstance::Claim(instance_, this);
}

// Keeps the scene manager from holding a handler bound to a destroyed controller.
void MenuController::OnDestroy() { Unsubscribe(); }

void MenuController::SetDefaultCursor() {
    if (cursor) cursor->SetCursorDefault();
}

void MenuController::LoadAsyncScene(const std::string& scene, Action pAction, float alpha) {
    // The action is replaced at once, before the routine's wait, so of two quick requests the
    // later action is the one kept.
    action_ = std::move(pAction);
    ShowLoading(alpha);
    StartRoutine(LoadScene(scene));
}

// The name is taken by value because the routine is suspended before using it; a reference could
// outlive the caller's string.
Engine::Routine MenuController::LoadScene(std::string scene) {
    // Real time: a change asked while the game stands still (a pause, a settings window) still happens.
    co_await Engine::WaitForSecondsRealtime(0.1f);
    Unsubscribe();  // an earlier load still waiting answers to this one's action only once
    sceneLoadedSubscription_ = Engine::SceneManager::SubscribeSceneLoaded(Engine::Bind(this, &MenuController::OnSceneLoaded));
    Engine::SceneManager::LoadSceneAsync(scene);
}

// The scene's name is ignored: the first load reported after subscribing ends the wait.
// Unsubscribing first keeps later loads from running the action again.
void MenuController::OnSceneLoaded(const std::string&) {
    Unsubscribe();
    if (action_) action_();  // stays stored until the next change
}

void MenuController::Unsubscribe() {
    // Zero means no subscription. The exchange clears the id as it hands it over, so calling this
    // twice unsubscribes once.
    if (sceneLoadedSubscription_) Engine::SceneManager::UnsubscribeSceneLoaded(std::exchange(sceneLoadedSubscription_, 0));
}

void MenuController::ShowLoading(float alpha) { ShowLoading(Tools::GetString("Loading"), alpha); }

void MenuController::ShowLoading(const std::string& val, float alpha) {
    if (loaderText) loaderText->text = val;
    if (loaderTextShadow) loaderTextShadow->text = val;
    if (!loadingContainer) {
        Engine::Debug::LogMiss("loading overlay", "MenuController/loadingContainer");
        return;
    }
    // The alpha is set before the overlay is activated below. If the panel image is missing, that
    // is logged and the overlay still appears.
    auto* panel = loadingContainer->Find("Panel");
    if (auto* image = panel ? panel->GetComponent<Engine::Image>() : nullptr)
        Engine::Tweens::FadeImage(image, alpha, 0.0f);
    else
        Engine::Debug::LogMiss("loading overlay image", loadingContainer->name() + "/Panel");
    loadingContainer->SetActive(true);
}

void MenuController::HideLoading() {
    if (loadingContainer) loadingContainer->SetActive(false);
}

void MenuController::ShowNotibar(const std::string& message, float seconds) {
    if (!notibar) {
        Engine::Debug::LogMiss("notification bar", "MenuController/notibar");
        return;
    }
    notibar->SetActive(true);
    // Stops the previous notice's movement so that two sequences do not pull at the bar together,
    // and the new message gets its full time. With 3 seconds asked, the bar is busy for 0.35 + 3 +
    // 0.35 = 3.7 seconds.
    sequenceNotibar.Kill();
    if (auto* text = notibar->GetComponentInChildren<Engine::Text>(true)) text->text = message;
    sequenceNotibar = Engine::Tweens::NewSequence();
    sequenceNotibar.Append(Engine::Tweens::MoveAnchored(notibar.Get(), kNotibarShown, kNotibarSlide))
        .AppendInterval(seconds)
        .Append(Engine::Tweens::MoveAnchored(notibar.Get(), kNotibarParked, kNotibarSlide));
}

// Despite its name, speed is passed where ShowNotibar passes the slide's seconds, so a larger
// value moves the bar more slowly.
void MenuController::HideNotibar(float speed) {
    if (!notibar) return;
    sequenceNotibar.Kill();
    Engine::Tweens::MoveAnchored(notibar.Get(), kNotibarHidden, speed).OnComplete(Engine::BindTo(this, [this] {
        if (notibar) notibar->SetActive(false);
    }));
}

void MenuController::StartEmailTimer() {
    // EmailModal refuses a new request while this is false; it is cleared here and the delayed
    // call ends the wait.
    timerCompleted = false;
    Invoke("EmailTimerCompleted", static_cast<float>(General::EmailCodeTimeout));
}

void MenuController::SyncCollectibles() {
    if (!General::InitGameOnceInSession) return;
    // Spent before the login test, so a first call without an e-mail login also uses up the
    // session's one sync.
    General::InitGameOnceInSession = false;
    if (!Tools::GetPrefGlobalBool(PrefsKeys::EmailLogin, false)) return;
    // The collectibles button waits (a little) while this runs; a request that fails or gets no
    // answer by its deadline ends the wait too.
    syncingCollectibles = true;
    // Shared with the callback because the answer can come after this method has returned, and the
    // loaded user must live until it is merged.
    auto server = std::make_shared<VeldrinsUser>();
    server->LoadFromRedis(Engine::BindTo(this,
                                         [this, server] {
                                             syncingCollectibles = false;
                                             VeldrinsUser local = VeldrinsUser::Local();
                                             // The server's record is merged with the device's own
                                             // and the result saved, so neither simply replaces
                                             // the other.
                                             Tools::MergeUsers(local, *server).Save();
                                         }),
                          Engine::BindTo(this, [this](std::string) { syncingCollectibles = false; }));
}
