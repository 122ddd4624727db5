#pragma once

#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

// The Cruise's radio-tuner window: its lamps and needle at rest, the way it opens below the
// recorder, the needle that points at a tone's position, and its close, which takes the recorder
// along.
class TunerModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* ObjectName = "TunerModal";

    static void Describe(Engine::TypeInfo& t);

    static inline const WindowShowing<TunerModal> Showing{};  // one is on the window stack

    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<Engine::GameObject> redLight;
    Engine::Ref<Engine::GameObject> greenLight;
    Engine::Ref<Engine::GameObject> needle;
    int initAngle = 8;    // degrees at position 0
    int spaceAngle = 15;  // degrees per position

    // The needle turns to the tone's position (-4 .. 5) over 0.6 s.
    void MoveNeedle(int position);
    float NeedleAngle(int position) const { return static_cast<float>(initAngle + position * spaceAngle); }

    void Awake() override;
    // The callback is not used.
    void Show(Action callback);
    // Smaller and lower, so that it shows below the recorder.
    void MoveTunerDown();
    // Closes the recorder too.
    void Close();
    // This window alone, as the recorder's close takes it along.
    void Dismiss();
};
