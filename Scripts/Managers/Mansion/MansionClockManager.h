#pragma once

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The close-up of the hall's pendulum clock: its door, opened with the spatula, and its two hands,
// which strike midnight when both point at twelve.
class MansionClockManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::GameObject> minutes, hour;

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickHour();
    void ClickMniutes();
    void ClickDoorOpened();
    void Exit();

    // A hand's next value: 12 wraps to 1.
    static int NextValue(int value) { return value >= 12 || value < 1 ? 1 : value + 1; }

private:
    void StepHand(const char* key, int def, Engine::GameObject* hand);
    void OpenDoor();
    void ShutDoor();
    void SetHandsDepth(float z);
};
