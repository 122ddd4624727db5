#pragma once

#include <string>
#include <vector>

#include "Engine/Routine.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// A room for tests only (scenes "TestRoom" and "TestRoomNext" under tests/Assets/Scenes): items to
// pick up and put back, a barrel that the iron rod opens, a guard to talk to, an exit, and
// operations that hand callbacks to persistent objects, so that tests can leave the room while
// they are under way.
class TestRoomManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    static inline int lateCalls = 0;                 // callbacks of this room that ran
    static inline std::vector<std::string> combined;  // the keys that reached DoCombination

    std::string nextScene;  // where the exit leads

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUp(const std::string& item);
    void PutBack(const std::string& item);
    void PutBackBody(const std::string& item);
    void TalkToGuard();
    void Leave();

    // Each calls Late after 1 s, through a different owner.
    void FadeHudWithRoomAction();   // a Tools fade of a HUD image
    void TweenHudSurvivingRooms();  // a HUD tween whose id survives a change of room
    void InvokeLater();             // a delayed call of the room
    void RoutineLater();            // a routine of the room
    void HudRoutineLater();         // a routine of the HUD
    void Late() { ++lateCalls; }

private:
    Engine::Routine LateRoutine();
};
