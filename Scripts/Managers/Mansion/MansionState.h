#pragma once

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Scripts/Managers/RoomHelpers.h"

// What the nine Mansion rooms do alike on top of the room helpers: the body, the losses, the party
// music, the stove's valves, the gauges and the vents.
class MansionState : public RoomHelpers {
public:
    // The body in any of its forms is in the briefcase.
    static bool BodyCarried();

    // "mission.lost.<n>" is pending, without music (only the chef's death plays the thriller);
    // nothing once the mission is won (false).
    static bool RecordLoss(int n);
    // The loss and the finish in one go (the hall's door rules).
    static void LoseNow(int n);

    // Valve `pipe` (1 the hall, 2 the lounge, 3 the kitchen, 4 the locked room) lets heat through.
    // Before the stove is first lit the flag is absent: the close-up and the gauges read it as
    // open, the vents and the melting as closed.
    static std::string ValveKey(int pipe);
    static bool ValveOpen(int pipe, bool absentOpen);
    // The gauge needles (pipe order) turned to the heat's share over `seconds`.
    static void SetGauges(const std::vector<Engine::Ref<Engine::GameObject>>& needles, float seconds);
    // A room's vent: both animations blow while its valve is open.
    static void StartVent(const Engine::Ref<Engine::SkeletonAnimation>& wind1,
                          const Engine::Ref<Engine::SkeletonAnimation>& wind2, int pipe, const std::string& animation);
    static void VentRemark(int pipe);

    // The party music at `volume` (re-levelled when it plays); the hall and the lounge store it.
    static void PartyMusic(float volume, bool store);
    static void StopPartyMusic();
    static void TalkStop(const Engine::Ref<Engine::SkeletonAnimation>& skeleton);
    static Engine::GameObject* ObjectOf(const Engine::Ref<Engine::SkeletonAnimation>& skeleton);
};
