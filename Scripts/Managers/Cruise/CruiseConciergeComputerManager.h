#pragma once

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"

// The concierge's card encoder: with the blank third-class card in its reader, two typed digits
// become the cabin the card opens. "00", cabins starting with 2 and an empty reader are refused.
class CruiseConciergeComputerManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* EmptyField = "_ _";

    Engine::Ref<Engine::GameObject> createKey;
    Engine::Ref<Engine::GameObject> error1;  // "00"
    Engine::Ref<Engine::GameObject> error2;  // no card in the reader
    Engine::Ref<Engine::GameObject> error3;  // a cabin starting with 2
    Engine::Ref<Engine::GameObject> success;
    Engine::Ref<Engine::Text> number;
    Engine::Ref<Engine::Text> loadingText;
    std::string currentNumber;
    bool fading = false;   // the card leaves the reader
    bool showing = false;  // a result is on the screen; digits wait

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickPad(int num);
    void ClickCardReader();
    void Back();
    void EndLoading();

    // The panel (1 to 3) a typed cabin is refused with; 0 when the card takes it.
    static int ErrorFor(const std::string& cabin, bool cardInReader);
    static std::string UpdateField(const std::string& text, const std::string& value);

private:
    Engine::Routine ShowResult(Engine::GameObject* panel, bool ok);
};
