#pragma once

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"

// The restaurant: a couple at dinner and a free-sushi table whose dish and spoon chase the band
// off. Boiling water on the sushi makes the couple sick: the nurse comes up from the infirmary and
// the couple's first-class key card lies free. Once the player has been in their cabin the
// restaurant is empty.
class CruiseRestaurantManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> restaurantNurse;
    Engine::Ref<Engine::SkeletonAnimation> restaurantMan;
    Engine::Ref<Engine::SkeletonAnimation> restaurantWoman;
    RoomCharacter nurse;
    RoomCharacter man;
    RoomCharacter woman;
    // The frames of the smoke over the spoilt sushi, in order.
    std::vector<std::string> sprites = {"Smoke1", "Smoke2", "Smoke3", "Smoke4"};
    Engine::Ref<Engine::GameObject> smoke1;
    Engine::Ref<Engine::GameObject> smoke2;
    Engine::Ref<Engine::GameObject> smoke3;
    Engine::Ref<Engine::GameObject> smoke4;

    void StartAmbience() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void Update() override;

    void MiddleCallback();
    void TimePassedEnd();

    void ClickSushiFree();
    void ClickSushiTable();
    void ClickTray();
    void PickUpSpoon();
    void PickUpDish();
    void PickUpRoomKey();
    void ClickNurse();
    void ClickMan();
    void ClickWoman();
    void Back();

    void ShowManOptions();
    void ExitManConversation();
    void ShowWomanOptions();
    void ExitWomanConversation();
    void ExitNurseConversation();

    // The guests as the save has them: dining, sick (the sushi melted) or gone.
    enum class Guests { Dining, Sick, Gone };
    static Guests GuestsNow();

private:
    void PourHotWater();
    void ReturnTableware(const std::string& item);
    void StartSmoke();
    std::vector<Engine::GameObject*> Smokes() const;
};
