#pragma once

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"

// The bow: a shark cage hangs over the water. The body goes in through its door, the blood over
// it, and the controls lower it into the sea. The sheets from the first-class balcony end here.
class CruiseSharksSuperiorManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool moving = false;   // the controls work the cage; once it goes down, until the sea takes over
    bool opening = false;  // the cage door swings

    void Start() override;
    void StartAmbience() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickControls();
    void ClickCageDoor();
    void ClickCage();
    void ClickSheets();
    void Back();
    void LoadSharksScene();

private:
    void PutBodyInCage();
    void PourBlood();
    void RaiseCage();
    void LowerCage();
    static bool BodyInRaisedCage();

    // Top-level objects the cage switches off: found while the scene is fresh.
    Engine::Ref<Engine::GameObject> cageDoor_;
    Engine::Ref<Engine::GameObject> leverUp_;
    Engine::Ref<Engine::GameObject> leverDown_;
};
