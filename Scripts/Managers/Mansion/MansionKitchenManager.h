#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The kitchen: the chef at his cake, which melts when all the heat comes here, the liquid
// nitrogen that freezes the body and the sink that swallows its pieces (the win).
class MansionKitchenManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> chef, wind1, wind2;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickChef();
    void ShowChefOptions();
    void ExitChefConversation();
    void PickUpCanOpener();
    void PickUpSpatula();
    void ClickCake();
    void ClickSink();
    void ClickVentilation();
    void ClickLoungeDoor();
    void ClickBackyardDoor();
    void TriggerchefAutomaticConversation();
    void ExitChefAutomaticConversation();
    void MiddleCallback();
    void TimePassedEnd();

private:
    void LeaveBy(const std::string& scene, SoundFx sound);
    void KillChef(bool needle);
    RoomCharacter chef_;
    bool melting_ = false;  // the cake began to melt on this visit; the chef is on his way out
};
