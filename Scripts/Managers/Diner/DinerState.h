#pragma once

#include "Scripts/Managers/RoomHelpers.h"

// The rules several of the three Diner rooms share, on top of the room helpers.
class DinerState : public RoomHelpers {
public:
    // The jukebox plays into the open microphone: the speaker outside blares.
    static bool MusicOnSpeaker();
    // The pizza exists: bought and held, or already given to the road crew.
    static bool PizzaBought();
    // The body lies in the truck's back: not carried, not in the hole, not in the trashcan.
    static bool BodyInside();
};
