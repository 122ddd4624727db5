#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Scripts/Singletons/SoundFx.h"

// The small reads and writes every room and every mission's modal makes: the current mission's
// flags, the held items, shouts, dialogs and option menus, and a pending loss. The room base
// (`BaseManager`) has them as its own; a mission's shared state and its modals, which are not
// rooms, take them from here.
class RoomHelpers {
public:
    static bool Flag(const std::string& key, bool def = false);
    static void SetFlag(const std::string& key, bool value);
    // A flag that is also a progress step under its own name, set and recorded in one go.
    static void SetProgressFlag(const std::string& key, float weight);
    static bool Held(const std::string& item);
    static bool HeldAny(std::initializer_list<const char*> items);
    // The briefcase holds all it can, and says so.
    static bool BriefcaseFull();
    // `from` leaves the briefcase and `to` comes in its place, shown and with its sound but without
    // a flight. The removal comes first, so the add always finds room.
    static void Exchange(const std::string& from, const std::string& to);
    static void Play(SoundFx clip);
    // One of the three body falls, at random.
    static void PlayBodyFall();
    static void Shout(const std::string& key);
    // A conversation of the mission's script; nothing without the HUD.
    static void ShowDialog(const std::string& key);
    // The option menu `key`, less the options `keysToRemove`; nothing without the HUD.
    static void ShowOptions(const std::string& key, const std::vector<std::string>& keysToRemove = {});
    // "mission.lost.<number>" is pending: the key and the flag, nothing else (no music, no finish).
    static void MarkLost(int number);
    // An active object of that name or path, switched off; none is no fault.
    static void Deactivate(const std::string& name);
};
