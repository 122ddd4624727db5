#pragma once

#include "Engine/AudioSource.h"
#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"

namespace App {

// The demo scene's manager: shows buttons, a delayed call, a routine and a scene change
// until the game's own scenes exist.
class DemoRoom : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::Text> status;
    Engine::Ref<Engine::GameObject> door;
    Engine::Ref<Engine::AudioSource> chime;
    std::string nextScene;

    void Start() override;
    void Greet();
    Engine::Routine Countdown();
    void OpenDoorLater();
    void ShowDoor();
    void Leave();

private:
    void Say(const std::string& text);
};

}  // namespace App
