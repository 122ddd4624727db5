#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Mine/MineBaseManager.h"

// The cliff top, a ledge inside the mine: the rope tied here hangs down to the beach, the body
// tied below is pulled up here, and the player climbs down to the cliff foot.
class MineCliffManager : public MineBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool pickingUp = false;  // the pulled-up body fades in

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickRope();
    void ClickCliff();
    void PickUpDeadBody();
    void GoBack();

private:
    void PullBodyUp();
};
