#pragma once

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cementery/CementeryBaseManager.h"

// The mausoleum where the body lies, with a carpet and its shadow, a marble tomb and nine
// flickering candles. Reached and left only by the travel map.
class CementeryMausoleumManager : public CementeryBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpDeadBody();
    void PickUpCarpet();
    void Exit();
    // The flames of candle `num` take turns, endlessly.
    void CandlesEffect(int num);

private:
    void Flicker(const std::string& candle, std::vector<Engine::Ref<Engine::GameObject>> frames, int at);
    void PutCarpetBack();
};
