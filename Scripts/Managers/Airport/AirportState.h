#pragma once

#include <string>

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Scripts/Managers/BaseManager.h"

// What the five Airport rooms read and do alike: the mission's flags, the held items, the suitcase
// ids and the queue, the shouts and dialogs, the ambience of the terminal and the win.
class AirportState {
public:
    static bool Flag(const char* key);
    static void SetFlag(const std::string& key, bool value);
    // A flag that is also a progress step, set and recorded in one go.
    static void SetProgressFlag(const char* key, float weight);
    static bool Held(const std::string& item);
    static void Shout(const std::string& key);
    static void ShowDialog(const std::string& key);
    static void ShowOptions(const std::string& key);

    // A suitcase id without "Body" and "NoStickers": its colour, the name of its scene objects.
    static std::string Colour(const std::string& bag);
    static bool Contains(const std::string& text, const char* part);
    // The suitcase standing at queue position n (1 to 4).
    static std::string QueuedBag(int n);
    static std::string PositionKey(int n);

    // "mission.lost.<n>" is pending; each room plays its own music for it.
    static void RecordLoss(int n);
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
