#pragma once

#include <string>
#include <vector>

#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The base of every Mine room: the start-up every room runs first, the travel map, the body's
// derived place, the losses that end the mission at once and the cut-scenes that hold the taps.
class MineBaseManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void Start() override;
    // The room's start-up; each room calls this base version first.
    virtual void StartUp();

    // Opens the travel map unless one is open.
    void ShowMap();
    void GoBackToContainer();

    // The body lies in the trunk unless it is carried, tied, on the cliff top or in the wood.
    static bool BodyInTrunk();
    // Loss `number` is recorded and the mission ends at once, with no change of music.
    static void LoseNow(int number);
    // The trunk stands open with the body in it: loss 3 at once (true).
    static bool HasLeftBodyInTrunk();
    // The beach's ambience, start or re-level, without a stored level.
    static void LevelBeachAmbience(float volume);
    static void StopBeachAmbience();
    // A character killed with a weapon: its dead sprite, the loss pending, the thriller, the
    // achievement. The mission goes on until the player leaves.
    void KillCharacter(Engine::SkeletonAnimation* skeleton, const char* living, const char* dead, int loss,
                       const char* character);
};
