#pragma once

#include <string>
#include <vector>

#include "Engine/Routine.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// What the SkyTower rooms do alike: exchanges in the briefcase, the losses that end the mission at
// once, the way into the lift, the wind and the city loops, and the disguised body thrown over an
// edge (the terrace and the platform).
class SkyTowerRoom : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    // `out` leave the briefcase and `in` come in (with toast and sound unless `quietly`), only
    // when all of it fits: else "briefcase.full" and nothing changes. The room changes on true.
    static bool Swap(const std::vector<std::string>& out, const std::vector<std::string>& in, bool quietly);
    // Loss `number` is recorded and the mission ends at once.
    static void LoseNow(int number);

    // A room's own loop, started when it is silent; no level is stored.
    static void StartLoop(MusicFx clip, bool loop = true);
    static void StopLoop(MusicFx clip);
    static void FadeInOut(const std::string& in, const std::string& out, const std::string& parent);

    // The origin is stored before the lift loads, so its back button returns there.
    void EnterElevator(const char* fromScene);

    // The disguised body over the edge: the chair and the glasses come back first (nothing
    // changes when the briefcase could not take them), then loss 2, and the finish button once
    // the crash is heard. False when nothing was thrown.
    bool ThrowBody(float firstWait, bool fromTerrace);

protected:
    // The police scene of the two finish rooms: only the thrillers stop.
    void PoliceScene(const std::vector<PoliceStep>& steps);

private:
    Engine::Routine ThrowRoutine(float firstWait, bool fromTerrace);
};
