#pragma once

#include <string>

// What the three Diner rooms read and say alike: the mission's flags, the held items, the rules
// several rooms share, and the room's shouts and dialogs.
class DinerState {
public:
    static bool Flag(const char* key);
    static void SetFlag(const char* key, bool value);
    static bool Held(const char* item);
    // The jukebox plays into the open microphone: the speaker outside blares.
    static bool MusicOnSpeaker();
    // The pizza exists: bought and held, or already given to the road crew.
    static bool PizzaBought();
    // The body lies in the truck's back: not carried, not in the hole, not in the trashcan.
    static bool BodyInside();
    static void Shout(const char* key);
    static void ShowDialog(const char* key);
};
