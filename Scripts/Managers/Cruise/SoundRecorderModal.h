#pragma once

#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Singletons/SoundFx.h"
#include "Scripts/UI/WindowStack.h"

// The Cruise's tape-recorder window. Playing the tape that caught the concierge sounds his door
// tune, one tone a second; an open tuner shows where each tone sits. It closes with the tuner.
class SoundRecorderModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* ObjectName = "SoundRecorderModal";

    // The tune on the tape: the tone and the needle position it shows on the tuner.
    struct Tone {
        SoundFx sound;
        int position;
    };
    static constexpr Tone Tune[] = {{SoundFx::Ds, -1}, {SoundFx::As, 4}, {SoundFx::Fs, -4},
                                    {SoundFx::B, 3},   {SoundFx::D, 0},  {SoundFx::F, -3}};

    static void Describe(Engine::TypeInfo& t);

    static inline const WindowShowing<SoundRecorderModal> Showing{};  // one is on the window stack

    Engine::Ref<Engine::GameObject> content;  // the recorder itself, above the backdrop "Panel"
    Engine::Ref<Engine::GameObject> wheel1;
    Engine::Ref<Engine::GameObject> wheel2;
    Engine::Ref<Engine::GameObject> playButton;
    Engine::Ref<Engine::GameObject> pauseButton;
    bool moving = false;   // a button is down
    bool playing = false;  // the tune plays

    void Awake() override;
    // The callback is not used.
    void Show(Action callback);
    // Up to the local height 115, leaving room for the tuner below.
    void MoveUp();
    void PlayButton();
    void StopButton();
    void DoStop();
    void Rotate();
    // Closes the tuner too.
    void Close();
    // This window alone, as the tuner's close takes it along.
    void Dismiss();

private:
    Engine::Routine PressButton(Engine::GameObject* button);
    Engine::Routine PlayTune();
    Engine::RoutineHandle music;
};
