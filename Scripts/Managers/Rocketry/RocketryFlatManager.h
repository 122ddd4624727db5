#pragma once

#include "Engine/Ref.h"
#include "Engine/Sequence.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryManager.h"

// The third-floor flat: the body on the bed, the keys on the TV, the pump and the coat in the
// closet, the window across to the building site. Every loss ends here with the police.
class RocketryFlatManager : public RocketryManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::GameObject> TV;  // the picture, on while the set is

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void OnDestroy() override;

    void ClickWindow();
    void ClickLadder();
    void ClickBed();
    void ClickTV();
    void Back();
    void PickUpDeadBody();
    void PickUpKeys() { PickUpItem(R::Keys, true); }
    void PickUpHandPump() { PickUpItem(R::HandPump, true); }
    void PickUpCoat() { PickUpItem(R::Coat, true); }

private:
    void ThrowBody();
    void LayLadder();
    void RestoreCoat();

    Engine::Sequence throw_;
};
