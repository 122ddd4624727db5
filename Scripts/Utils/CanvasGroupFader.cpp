/*
 * Runs each fade as a routine that moves the group's alpha towards 1 or 0 and then calls back.
 * FadeIn and FadeOut differ only in the direction they pass to DoFade.
 */
#include "Scripts/Utils/CanvasGroupFader.h"

#include <algorithm>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(CanvasGroupFader);

void CanvasGroupFader::Describe(Engine::TypeInfo& t) {
    t.Field("canvasGroup", &CanvasGroupFader::canvasGroup);
    t.Operation("FadeIn", static_cast<void (CanvasGroupFader::*)()>(&CanvasGroupFader::FadeIn));
    t.Operation("FadeOut", static_cast<void (CanvasGroupFader::*)()>(&CanvasGroupFader::FadeOut));
}

void CanvasGroupFader::FadeIn(std::function<void()> endCallback, float speed) {
    StartRoutine(DoFade(std::move(endCallback), speed, 1.0f));
}

void CanvasGroupFader::FadeOut(std::function<void()> endCallback, float speed) {
    StartRoutine(DoFade(std::move(endCallback), speed, -1.0f));
}

Engine::Routine CanvasGroupFader::DoFade(std::function<void()> endCallback, float speed, float direction) {
    const float target = direction > 0 ? 1.0f : 0.0f;
    if (!canvasGroup) {
        // Only logged: the callback below still runs, so a caller waiting for the end goes on.
        Engine::Debug::LogError("CanvasGroupFader on \"" + name() + "\": no canvas group to fade");
    } else if (speed == 0.0f) {
        canvasGroup->alpha = target;
    } else if (speed > 0.0f) {
        // The group is looked up again each step: it may go while the fade runs.
        while (canvasGroup && canvasGroup->alpha != target) {
            // Dividing by `speed` makes it the seconds of a full fade: at 0.25, a frame of 0.05 s
            // moves alpha by 0.2. The clamp makes the last step land exactly on the target, which
            // the loop's exact comparison needs to end.
            canvasGroup->alpha = std::clamp(canvasGroup->alpha + direction * Engine::Time::deltaTime() / speed, 0.0f, 1.0f);
            co_await Engine::NextFrame();
        }
    }
    if (endCallback) endCallback();
}
