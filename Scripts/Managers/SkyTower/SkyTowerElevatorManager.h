#pragma once

#include <string>

#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/SkyTower/SkyTowerRoom.h"
#include "Scripts/UI/WindowStack.h"

// Inside the lift: floor buttons, the display, the status line, the code keypad and the service
// button. Floor 6 opens only with the code; while the keypad waits for it, it is a window.
class SkyTowerElevatorManager : public SkyTowerRoom {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* CorrectAnswer = "7838";
    static inline const WindowShowing<SkyTowerElevatorManager> Showing{};  // the keypad waits for the code

    Engine::Ref<Engine::Text> displayText, displayTextDenied;
    Engine::Ref<Engine::GameObject> greenButtonOn, lobbyRed, skyTowerRed, redLight;
    bool codeModeOn = false;
    bool keypadEnabled = false;
    std::string cameFromScene;

    void Start() override;
    void OnDestroy() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickFloor(int val);
    void ClickPad(int val);
    void ClickBack();
    void ClickService();
    void ShowDelayedOk();
    void ShowDelayedInvalid();
    void ShowDelayedCode();
    void CloseKeypad();

private:
    void Move(const char* scene, bool sameFloor);
    void Effect(const Engine::Ref<Engine::GameObject>& button);
    Engine::Routine ButtonEffect(Engine::Ref<Engine::GameObject> button);
    static void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value);
    bool pending_ = false;  // a delayed move or answer is due: input waits
};
