#pragma once

#include "Engine/Ref.h"
#include "Engine/Sequence.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryManager.h"

// The club's launch pad: the rocket stands on its base, a ladder reaches its middle, a band
// straps the body on and the nitrous bottle gives the push. The button launches it: the win.
class RocketryClubTestSiteManager : public RocketryManager {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* kLaunch[] = {"launch-1", "launch-2", "launch-3"};

    Engine::Ref<Engine::SkeletonAnimation> rocket;
    Engine::Ref<Engine::GameObject> buttonUnpressed;
    Engine::Ref<Engine::GameObject> buttonPressed;

    void StartAmbience() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void OnDestroy() override;

    void RocketTakeoff();
    void ProcessSuccess();

    void PickUpLadder();
    void ClickRocket();
    void ClickButton();
    void Back();

private:
    void ButtonEffect();
    void ShowRocket(const std::string& animation);
    std::string StandingAnimation() const;
    void LaunchStepDone(const std::string& animation);
    void ClimbIn(const std::string& flag, const std::string& item, SoundFx sound);

    Engine::Sequence button_;
    Engine::Sequence launchTimeout_;
    bool launched_ = false;  // the launch has reached space or its time-out
};
