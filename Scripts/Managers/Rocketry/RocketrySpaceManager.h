#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryManager.h"

// The rocket's flight among the stars; a tap goes back down to the launch pad, where the win shows.
class RocketrySpaceManager : public RocketryManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> rocket;

    void StartAmbience() override { StartTrack(MusicFx::AmbientSpace, 0.5f, false); }
    void RestoreSceneState() override;
    void Click();
};
