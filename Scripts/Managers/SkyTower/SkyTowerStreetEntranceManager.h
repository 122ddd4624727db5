#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/SkyTower/SkyTowerRoom.h"

class SkyTowerPublicPhoneModal;

// The street at the foot of the tower: the balloons, the public phone, the bike parking and the
// way into the hall. The finish room of every loss but the first.
class SkyTowerStreetEntranceManager : public SkyTowerRoom {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* kPhoneTemplate = "Prefabs/SkyTower/PhoneModal";

    Engine::Ref<Engine::SkeletonAnimation> balloons;  // the balloons carrying string and wrench
    bool movingUp = false;                            // the balloons fly up or come down
    Engine::Ref<SkyTowerPublicPhoneModal> modalPhone; // the open phone, if any

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickBaloons();
    void ClickString();
    void ClickBikeParking();
    void ClickPhone();
    void GoToEntrance();
    void ClickStreet();
    void BallonsDisappeared();
    void CheckLost();

    // The phone call's outcomes (dialog triggers).
    void ShowServiceOptions();
    void EndCall();
    void EndCallSuccess();
    void EndCallLose();
    void UseCoinOnPhone();

private:
    void OpenPhone();
    void LoadBalloons(const char* item, const char* flag, const char* otherFlag, const char* loaded,
                      const char* otherLoaded, SoundFx sound);
    void MoveBalloonsUp();
    void MoveBalloonsDown();
    Engine::GameObject* Reflection() const;
    float reflectionY_ = 0.0f;  // where the scene places the reflection
};
