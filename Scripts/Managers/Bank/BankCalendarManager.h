#pragma once

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Bank/BankBaseManager.h"

// The close-up of the office calendar, whose May and June pages comment on the date clue.
class BankCalendarManager : public BankBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickMay();
    void ClickJune();
    void Back();
};
