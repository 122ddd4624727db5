/*
 * Shows a loading overlay on request and loads a scene in a coroutine. The two are separate:
 * setting `loading` brings up the overlay, while LoadNewScene only hides it at the end.
 */
#include "Scripts/Utils/SceneLoader.h"

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(SceneLoader);

void SceneLoader::Describe(Engine::TypeInfo& t) {
    t.Field("loadScene", &SceneLoader::loadScene);
    t.Field("scene", &SceneLoader::scene);
    t.Field("loadingContainer", &SceneLoader::loadingContainer);
    t.Field("loading", &SceneLoader::loading);
    t.Field("endCallback", &SceneLoader::endCallback);
    t.Operation("LoadNewScene", &SceneLoader::LoadNewScene);
}

std::string SceneLoader::GetActiveScene() { return Engine::SceneManager::GetActiveScene().name(); }

void SceneLoader::SetOverlay(bool shown) {
    // The overlay is optional; without one the load works the same.
    if (loadingContainer) loadingContainer->SetActive(shown);
}

void SceneLoader::Start() { SetOverlay(false); }

void SceneLoader::FixedUpdate() {
    if (!loading) return;
    // Cleared at once, so each request shows the overlay a single time.
    loading = false;
    SetOverlay(true);
}

Engine::Routine SceneLoader::LoadNewScene() {
    auto load = Engine::SceneManager::LoadSceneAsync(scene);
    while (!load->isDone) co_await Engine::NextFrame();
    // Hidden before the callback, which therefore runs with the overlay already switched off.
    SetOverlay(false);
    endCallback.Invoke();
}
