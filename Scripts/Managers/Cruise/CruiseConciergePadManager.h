#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"
#include "Scripts/Singletons/SoundFx.h"

// The keypad beside the concierge's door. Every key plays a tone; the code is the six-tone tune
// the recorder caught in the corridor, which the tuner turns into needle positions.
class CruiseConciergePadManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    // The tune's own digits (D#, A#, F#, B, D, F); the code printed in the office papers opens too.
    static constexpr const char* CODE_MELODY = "619258";
    static constexpr const char* CODE_CORRECT = "283606";
    static constexpr size_t CodeLength = 6;

    Engine::Ref<Engine::GameObject> ledRed;
    Engine::Ref<Engine::GameObject> ledGreen;
    std::vector<Engine::Ref<Engine::GameObject>> reds;
    std::vector<Engine::Ref<Engine::GameObject>> green;
    std::vector<Engine::Ref<Engine::GameObject>> blues;
    std::string code;     // typed since the last error
    bool erroring = false;
    bool unlocked = false;  // the door opens; keys wait for the office

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickNum(int n);
    void ShowTuner();
    void CleanLights();
    void Back();
    void ToRoom();

    static bool IsCorrect(const std::string& typed);
    static SoundFx GetAudio(int n);
    static int NeedlePosition(int n) { return 5 - n; }
};
