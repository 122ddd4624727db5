#pragma once

#include <string>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/AmusementPark/AmusementParkManager.h"

// Inside the storage building: the see-saw that weighs the body against the stand's weights, the
// shelves with the caustic soda and the oil can, the bucket and the paint.
class AmusementParkDepositInteriorManager : public AmusementParkManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartAmbience() override {}
    bool PlaysProgressTune() const override { return true; }
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickSeeSaw();
    void PickUpWeight();
    void PickUpBody();
    void PickUpSoda();
    void PickUpBucket();
    void PickUpOil();
    void Back();

    // The see-saw's tilt for a total of weights against the body (1 without it).
    static int PositionFor(int total, bool body);
    static int GetWeightFromItem(const std::string& item) { return WeightOf(item); }
    // The id of the 10 kg weight that comes back, by those already held.
    static std::string NextWeight10();

private:
    static int Position();
    static int Total();
    static bool BodyOn();
    // Everything the see-saw shows for position p, total w and the body.
    static void Show(int p, int w, bool body);
    void MoveSeeSaw(int p, int w);
    void PutWeightOn(const std::string& item);
    void PutBodyOn();
    void AddWeight10();
    void PutBack(const std::string& item, const char* shadow);
};
