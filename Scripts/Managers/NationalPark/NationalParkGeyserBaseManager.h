#pragma once

#include <string>

#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/NationalPark/NationalParkBaseManager.h"

// The machinery of the three geyser rooms: the periodic eruptions, the body floating in the
// geyser or thrown back out of it, its pick-up and the win in the dormant one.
class NationalParkGeyserBaseManager : public NationalParkBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> body;  // the body thrown out (geysers 1 and 2)
    int geyserNum = 0;
    bool explode = false;
    int delay = 0;
    float time = 0.0f;
    bool exploding = false;
    bool fadingSkeleton = false;
    std::string anim;

    void FixedUpdate() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    // The room's numbers, then its own restore.
    void Configure(int number, bool explodes, int seconds);
    virtual void RestoreScene() {}

    void ClickGeyser();
    void PickUpDeadBody();
    void Back();
    void JumpBody();
    void BodyFallSound();
    void FadeOutBody();

    void UpdateExplosion(float step);
    // Whether an eruption starts at `seconds` counted since the room started.
    static bool EruptionDue(float seconds, int delay, bool exploding);

protected:
    // The body's sprites floating in the geyser, under "Items".
    static Engine::GameObject* FloatingSprite(const std::string& name);
    // Geysers 1 and 2: the body thrown out lies beside the geyser while one of its strings names
    // this room (and none another).
    void RestoreThrownBody();
    void FloatBody(const std::string& item);
    void ExplodeWithBody(bool backpack);
    void DoSuccess();
    // An eruption while one runs starts it over instead of running a second.
    void StartExplosion();
    Engine::Routine Explode();
    bool Throws() const { return geyserNum == 1 || geyserNum == 2; }

private:
    Engine::RoutineHandle explosion_;
};
