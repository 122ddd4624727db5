/*
 * Static front for the scene functions of the current World, without state of its own. The id
 * returned when subscribing to scene loads is what ends the subscription, so the subscriber has to
 * keep it.
 */
#include "Engine/SceneManager.h"

#include "Engine/World.h"

namespace Engine {

void SceneManager::LoadScene(const std::string& name, bool additive) { World::Current().LoadScene(name, additive); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, bool additive) {
    return World::Current().LoadSceneAsync(name, additive);
}

Scene& SceneManager::GetActiveScene() { return World::Current().ActiveScene(); }

int SceneManager::SubscribeSceneLoaded(std::function<void(const std::string&)> handler) {
    return World::Current().sceneLoaded().Subscribe(std::move(handler));
}

void SceneManager::UnsubscribeSceneLoaded(int id) { World::Current().sceneLoaded().Unsubscribe(id); }

}  // namespace Engine
