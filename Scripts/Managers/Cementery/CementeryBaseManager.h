#pragma once

#include <string>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The base of every Cemetery room: the start-up every room runs first, the travel map, the body
// seen in the open and the birds.
class CementeryBaseManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void Start() override;
    // The room's start-up; each room calls this base version first.
    virtual void StartUp();

    // Opens the travel map unless it is already open.
    void ShowMap();
    // The bare body was seen on the way: loss 1 at once.
    static void BodyDiscovered();
    // Loss `number` is recorded and the mission ends at once.
    static void LoseNow(int number);

    // The birds of the open-air rooms, start only, at full volume and without a stored level.
    static void StartBirds();
    static void StopBirds();
};
