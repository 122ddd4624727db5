#pragma once

#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

// The pause window over a mission: while it is up the back button hides, multi-touch is off and
// it is on the window stack. Resume closes it (its close callback is the game controller's end
// of pause); settings swaps it for the settings window with the game still stopped; main menu
// and briefing leave the mission, recording a won one first.
class PauseModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* TemplatePath = "Prefabs/Common/PauseModal";
    static constexpr const char* ObjectName = "PauseModal";

    static void Describe(Engine::TypeInfo& t);
    // Instantiates the window; null (logged) when the template is unusable.
    static PauseModal* Create();

    bool showing = false;
    float width = 1920.0f;  // the window's own rect width, in UI units

    void Awake() override;
    void Show() { Show({}); }
    void Show(Action pCloseCallback);
    // Once per window: a second close (the button and the pause key in one frame) does nothing.
    void Close();
    void ClickResume();
    void ClickOptions();
    void MainMenu();
    void MissionDetails();

    // The way out of a running mission to `scene` ("Menu" or "MissionBriefing"): a won mission
    // recorded, the game running again, the mission's objects cleaned up once the scene is in.
    static void LeaveMission(const std::string& scene);
    static void CleanGameplay();

private:
    void Leave(const std::string& scene);

    Action closeCallback_;
    bool closed_ = false;
};
