#pragma once

#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/Sequence.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/MapWindow.h"
#include "Scripts/UI/WindowStack.h"

// The deposit lock's mechanism: seven spring pins, a pick and a gear wheel. Pushing the pins up
// in the right order picks the lock and leads into the deposit.
class LockModal : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    static inline const WindowShowing<LockModal> Showing{};

    Engine::Ref<Engine::SkeletonAnimation> gears;
    std::vector<Engine::Ref<Engine::SkeletonAnimation>> locks;
    Engine::Ref<Engine::GameObject> pin;
    std::vector<int> correctCombination{6, 0, 3, 5, 4, 1, 2};
    std::vector<int> currentCombination;
    bool locked = false;  // picked: the window no longer reacts

    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Close();
    void ClickLock(int num);
    void EnterDeposit();
    bool IsAMatch() const;
    bool CheckSuccess() const;

private:
    void PinReached(int num);
    void PinUp();
    void StopPicks();

    std::vector<Engine::Sequence> picks_;  // one run per push: a later push never stops an earlier one
    MapWindow window_;  // shown over the room as a map is
};
