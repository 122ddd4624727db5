#pragma once

namespace Engine {

// Progress of work that completes over several frames, such as an async scene load.
// Like the engine it replaces: with activation held back, progress stops at 0.9 until allowed.
class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

}  // namespace Engine
