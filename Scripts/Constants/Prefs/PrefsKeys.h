#pragma once

// Save-store keys shared by all missions.
class PrefsKeys {
public:
    static constexpr const char* CurrentMission = "CurrentMission";
    static constexpr const char* Coins = "Coins";
    static constexpr const char* HintDepth = "hint_depth";
    static constexpr const char* ShowingFinishMission = "ShowingFinishMission";
    static constexpr const char* PickedItem = "picked_item_";  // followed by an item id
};
