#pragma once

#include <string>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cementery/CementeryBaseManager.h"

// Inside the deposit's electric box: cables A, B and C feed the sprinklers of zones A, B and C.
// The pliers cut a cable or join it again; two cut cables A and B joined make a bridge that
// carries zone A's water to zone B. Drawing the cables also writes the zones' water flags.
class CementeryEnergyThermalsManager : public CementeryBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr int StatusLong = 0;  // whole
    static constexpr int StatusCut = 1;   // cut in two
    static constexpr int StatusMix = 2;   // bridged (A and B together)

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    // Redraw one cable from its state; fades take `speed` seconds (0: at once).
    void UpdateCableA(float speed);
    void UpdateCableB(float speed);
    void UpdateCableC(float speed);
    // The pliers on the cable whose state key is `cable`: true when the cables changed.
    bool UpdateStatus(const std::string& cable);
    void UsePliersOnCableA();
    void ClickCable(const std::string& val);
    void ClickBox(const std::string& letter);
    void Exit();

    static int Status(const char* cable);

private:
    // All three cables, with `slow` fading over 0.5 s and the others at once.
    void Redraw(char slow);
};
