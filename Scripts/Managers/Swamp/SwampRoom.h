#pragma once

#include <string>

class BaseManager;

// What the cabin and the lake do alike: their items that lie on a shadow (the fishing rod, the
// wheelbarrow), the swaps of one held item for another (the wheelbarrow loaded and emptied, the mop
// bloodied and rinsed) and the state reads both rooms make.
class SwampRoom {
public:
    static bool Flag(const char* key);
    static bool Held(const char* item);
    static void Shout(const char* key);
    // A flag that is also a progress step, set and recorded in one go.
    static void SetProgressFlag(const char* key, float weight);
    // `from` leaves the briefcase and `to` comes in its place, shown and with its sound but without a
    // flight. The removal comes first, so the add always finds room.
    static void Swap(const char* from, const char* to);
    // The item is picked up and only then its shadow fades: a full briefcase leaves both in place.
    // An extra records its pick-up step with weight 0, so the extras never take the progress past
    // its total.
    static bool PickUpShadowed(BaseManager& room, const char* item, const char* shadow, bool extra);
    // The item goes back to its place with its return extra, its shadow fading in under `parent`.
    static void ReturnShadowed(BaseManager& room, const char* item, const char* shadow, const char* parent);
};
