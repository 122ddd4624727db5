#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/AsyncOperation.h"

namespace Engine {

class Scene;

// Scene loading, as game code uses it. Scenes are files Assets/Scenes/<name>.json.
class SceneManager {
public:
    // Single mode replaces the loaded scenes (surviving objects stay) at the end of this frame.
    static void LoadScene(const std::string& name, bool additive = false);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive = false);
    static Scene& GetActiveScene();
    // Called with the scene's name once its objects are awake, before their Start.
    static int SubscribeSceneLoaded(std::function<void(const std::string&)> handler);
    static void UnsubscribeSceneLoaded(int id);
};

}  // namespace Engine
