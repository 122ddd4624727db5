#pragma once

#include <string>

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The baggage claim: six suitcases on the belt, one per colour, and the baggage man who hands out
// the one a ticket's number names and takes suitcases back. A suitcase with the body is never taken.
class AirportClaimsManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> baggageMan;
    std::string returnedBaggage;  // the suitcase handed back, from the offer to the man's answer

    void Start() override;
    void Update() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickBag(int num);
    void ClickBaggageMan();
    void ShowBaggageManOptions();
    void GiveBaggage();
    void ReturnBaggage();
    void ExitBaggageManConversation();
    void ActionReturnBag(const std::string& item);
    void Back();

    static std::string GetBaggageName(int num);

private:
    RoomCharacter man_;
};
