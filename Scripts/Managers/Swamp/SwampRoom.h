#pragma once

#include "Scripts/Managers/RoomHelpers.h"

class BaseManager;

// What the cabin and the lake do alike on top of the room helpers: their items that lie on a
// shadow (the fishing rod, the wheelbarrow).
class SwampRoom : public RoomHelpers {
public:
    // The item is picked up and only then its shadow fades: a full briefcase leaves both in place.
    // An extra records its pick-up step with weight 0, so the extras never take the progress past
    // its total.
    static bool PickUpShadowed(BaseManager& room, const char* item, const char* shadow, bool extra);
    // The item goes back to its place with its return extra, its shadow fading in under `parent`.
    static void ReturnShadowed(BaseManager& room, const char* item, const char* shadow, const char* parent);
};
