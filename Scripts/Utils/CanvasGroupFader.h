#pragma once

#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/TypeInfo.h"

// Fades a UI group's alpha in or out, a step each frame of game time, and calls back.
class CanvasGroupFader : public Engine::Behaviour {
public:
    static constexpr float FADE_SPEED = 0.25f;  // seconds for the whole range 0 to 1

    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    // `speed` is the time of a fade over the whole range: 0 sets the end at once, a negative one
    // changes nothing; either way `endCallback` (may be empty) runs once the fade is over. A fade
    // ends silently when this object is deactivated or destroyed first.
    void FadeIn(std::function<void()> endCallback, float speed = FADE_SPEED);
    void FadeOut(std::function<void()> endCallback, float speed = FADE_SPEED);
    // Scene bindings: the default time, no callback.
    void FadeIn() { FadeIn(nullptr); }
    void FadeOut() { FadeOut(nullptr); }

private:
    // `direction` +1 fades in, -1 out.
    Engine::Routine DoFade(std::function<void()> endCallback, float speed, float direction);
};
