#pragma once

#include <string>

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"
#include "Scripts/Singletons/SoundFx.h"

// The open deck between the concierge corridor and the bow with the shark cage. A man and a woman
// stand at the railing; the sea takes what the player no longer needs once the mission is won.
class CruiseDeckManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> man;
    Engine::Ref<Engine::SkeletonAnimation> woman;
    RoomCharacter manCharacter;
    RoomCharacter womanCharacter;

    void StartAmbience() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void Update() override;

    void ClickMan();
    void ClickWoman();
    void ShowManOptions();
    void ExitManConversation();
    void ShowWomanOptions();
    void ExitWomanConversation();
    void PlayScream();
    void PlaySplash();
    void ToBow();
    void ToConciergeCorridor();

private:
    void PushMan();
    void ThrowRecorder();
    void ThrowCard();
    // Every way off the deck: refused while the man falls; with him gone, the mission ends.
    void Leave(const std::string& scene, bool keepWind);
};
