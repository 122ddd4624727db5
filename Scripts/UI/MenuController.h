#pragma once

#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/Sequence.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/UICursor.h"

// The one overlay that lives for the whole run: scene changes behind a loading overlay with an
// action run once the new scene has loaded, the overlay itself, the notification bar, the desktop
// pointer, the e-mail code throttle and the once-per-run collectibles merge.
class MenuController : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* TemplatePath = "Prefabs/MenuController";
    static constexpr float OverlayAlpha = 0.65f;

    static void Describe(Engine::TypeInfo& t);
    // The controller, made from its template when there is none.
    static MenuController* Instance();

    Engine::Ref<Engine::GameObject> loadingContainer;  // has a child "Panel" with the dimming image
    Engine::Ref<Engine::Text> loaderText;
    Engine::Ref<Engine::Text> loaderTextShadow;
    Engine::Ref<UICursor> cursor;
    Engine::Ref<Engine::GameObject> notibar;
    Engine::Sequence sequenceNotibar;
    bool timerCompleted = true;
    bool syncingCollectibles = false;

    void Awake() override;
    void OnDestroy() override;

    void Run() {}
    void SetDefaultCursor();
    void LoadAsyncScene(const std::string& scene, float alpha) { LoadAsyncScene(scene, {}, alpha); }
    void LoadAsyncScene(const std::string& scene, Action pAction, float alpha);
    void ShowLoading(float alpha);
    void ShowLoading(const std::string& val, float alpha);
    void HideLoading();
    void ShowNotibar(const std::string& message, float seconds);
    void HideNotibar(float speed);
    void StartEmailTimer();
    void EmailTimerCompleted() { timerCompleted = true; }
    bool IsEmailTimerCompleted() const { return timerCompleted; }
    void SyncCollectibles();

private:
    Engine::Routine LoadScene(std::string scene);
    void OnSceneLoaded(const std::string& scene);
    void Unsubscribe();

    static Engine::Ref<MenuController> instance_;
    Action action_;
    int sceneLoadedSubscription_ = 0;
};
