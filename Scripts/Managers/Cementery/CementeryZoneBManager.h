#pragma once

#include <array>

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cementery/CementeryBaseZoneManager.h"

// Burial zone B, where the mission is won: four mourners and a priest stand around a closed
// coffin until the sprinklers drive them away. The coffin is pried open with the pointed bar, the
// body laid in, and the lid closed. The mission's tie lies in the empty open coffin.
class CementeryZoneBManager : public CementeryBaseZoneManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> person1;
    Engine::Ref<Engine::SkeletonAnimation> person2;
    Engine::Ref<Engine::SkeletonAnimation> person3;
    Engine::Ref<Engine::SkeletonAnimation> person4;
    Engine::Ref<Engine::SkeletonAnimation> priest;
    bool opening = false;  // the lid moves; taps on the coffin wait

    void StartUp() override;
    void Update() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickCoffin();
    // Takes the tie from the empty open coffin.
    void PickUpItem();
    void ClickDeadBody();
    void Back();

    // The tie can be found: collectibles are on and it is not owned yet.
    static bool TieOnOffer();

private:
    // The idle order of the funeral: person 1, 2, 3, the priest, person 4.
    std::array<RoomCharacter, 5> funeral_;
    bool funeralThere_ = false;
    bool tieTaken_ = false;  // the tie was taken during this visit
    void OpenLid();
    void CloseLid();
    void LayBodyIn();
};
