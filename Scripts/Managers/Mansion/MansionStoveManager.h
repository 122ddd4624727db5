#pragma once

#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The close-up of the stove's four valves and gauges: each valve opens or closes its pipe.
class MansionStoveManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::GameObject> ovenOnBackground;
    std::vector<Engine::Ref<Engine::GameObject>> needles;  // pipe order
    std::vector<Engine::Ref<Engine::GameObject>> valves;   // pipe order
    bool turning = false;  // a valve is turning: further valve taps are ignored

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem*, Interactable*) override {}

    void ClickValve(int num);
    void ClickNeedle(int num);
    void Exit();
};
