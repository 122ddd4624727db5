#pragma once

#include <string>

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Scripts/Managers/BaseManager.h"
#include "Scripts/Managers/RoomHelpers.h"

// What the five Airport rooms do alike on top of the room helpers: the suitcase ids and the queue,
// the people of the terminal, its ambience and the win.
class AirportState : public RoomHelpers {
public:
    // A suitcase id without "Body" and "NoStickers": its colour, the name of its scene objects.
    static std::string Colour(const std::string& bag);
    static bool Contains(const std::string& text, const char* part);
    // The suitcase standing at queue position n (1 to 4).
    static std::string QueuedBag(int n);
    static std::string PositionKey(int n);

    // The terminal's people idle on track 0 ("idle-1" .. "idle-<idles>") and talk on track 1.
    static void WatchPerson(BaseManager& room, BaseManager::RoomCharacter& person,
                            const Engine::Ref<Engine::SkeletonAnimation>& skeleton, int idles);
    static void StopTalking(const Engine::Ref<Engine::SkeletonAnimation>& skeleton);
    // The terminal's ambience in the four inner rooms, at its full level.
    static void StartTerminalAmbience();
    // "SwitchDoneSuccess" and "Success", with the success music. The switch showed the finish
    // button already; there is no completion line.
    static void Win();
};
