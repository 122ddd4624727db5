#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/SkyTower/SkyTowerRoom.h"
#include "Scripts/UI/WindowStack.h"

// The jump seen from afar, a window over the platform: the cord fails with the winch broken
// (the win), else the body hangs on it.
class SkyTowerFarManager : public SkyTowerRoom {
public:
    static void Describe(Engine::TypeInfo& t);
    static inline const WindowShowing<SkyTowerFarManager> Showing{};

    Engine::Ref<Engine::SkeletonAnimation> bungee;

    void Start() override;
    void OnDestroy() override;
    void RestoreSceneState() override;
    void Exit();

private:
    bool blocking_ = false;  // the first showing holds the taps until the jump ends
};
