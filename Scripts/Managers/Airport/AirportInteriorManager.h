#pragma once

#include <array>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The terminal hall: four travellers queue with their suitcases. Here the one switch of a carried
// body suitcase against a queued one wins or loses the mission, and alcohol cleans a queued
// suitcase's stickers. The coffee machine serves a coffee for a coin.
class AirportInteriorManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> person1;
    Engine::Ref<Engine::SkeletonAnimation> person2;
    Engine::Ref<Engine::SkeletonAnimation> person3;
    Engine::Ref<Engine::SkeletonAnimation> person4;
    std::string currentTalker;  // the traveller in conversation, or empty

    void Start() override;
    void Update() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickPerson1() { ClickPerson(1); }
    void ClickPerson2() { ClickPerson(2); }
    void ClickPerson3() { ClickPerson(3); }
    void ClickPerson4() { ClickPerson(4); }
    void ShowPerson1Options() { ShowPersonOptions(1); }
    void ShowPerson2Options() { ShowPersonOptions(2); }
    void ShowPerson3Options() { ShowPersonOptions(3); }
    void ShowPerson4Options() { ShowPersonOptions(4); }
    void ExitPerson1Conversation() { ExitPersonConversation(1); }
    void ExitPerson2Conversation() { ExitPersonConversation(2); }
    void ExitPerson3Conversation() { ExitPersonConversation(3); }
    void ExitPerson4Conversation() { ExitPersonConversation(4); }
    void ClickBag();
    void PickUpCoffee();
    void Back();
    void ToCheckin();
    void ToClaims();

    void MakeSwitch(const std::string& item, int n);
    void CleanBagWithAlcohol(int n);

private:
    void ClickPerson(int n);
    void ShowPersonOptions(int n);
    void ExitPersonConversation(int n);
    // A pending loss ends the mission on the way out; loss 3 still lets the player walk about
    // inside the terminal, but never out of it.
    bool FinishIfLostOnWay(bool leavingTerminal);
    void UseCoin();
    void SwitchFaded();

    std::array<RoomCharacter, 4> people_;
    // The switch, for its fade's end.
    Engine::Ref<Engine::GameObject> bagToOut_;
    std::string switchedIn_;
    bool same_ = false;
};
