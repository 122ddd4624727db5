#pragma once

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"

// The credits scene: the text scrolls up at a constant speed until the player goes back, which
// returns to the settings.
class CreditsManager : public Engine::Behaviour {
public:
    static constexpr float ScrollSpeed = 100.0f;  // UI units per second of game time

    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::Text> text;

    void Start() override;
    void Update() override;
    void GoToMenu();

private:
    bool leaving_ = false;
};
