#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Callback.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/TypeInfo.h"

// A loading overlay and an asynchronous load of one configured scene, both set up in the scene.
class SceneLoader : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);
    // The name of the scene that is active now.
    static std::string GetActiveScene();

    bool loadScene = false;  // kept for scene files; read by nothing
    std::string scene;       // the scene to load
    Engine::Ref<Engine::GameObject> loadingContainer;  // the loading overlay
    bool loading = false;    // show the overlay at the next physics step
    Engine::Callback endCallback;  // run once the load has finished

    void Start() override;
    void FixedUpdate() override;
    // Loads `scene` in place of the loaded scenes, then hides the overlay and calls back. The
    // rest after the load runs only when this loader's object survives it.
    Engine::Routine LoadNewScene();

private:
    void SetOverlay(bool shown);
};
