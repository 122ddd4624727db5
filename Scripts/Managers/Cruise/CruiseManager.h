#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/ChapterThreeManager.h"

// The base of the ship's rooms: what several of them do alike on top of chapter three's pattern.
class CruiseManager : public ChapterThreeManager {
public:
    static void Describe(Engine::TypeInfo& t);

    // A scene reference switched on or off; a missing one is ignored.
    static void Show(const Engine::Ref<Engine::GameObject>& object, bool shown);
    // A scene object found by name or path; a missing one is ignored.
    static void Show(const std::string& name, bool shown);
    // The lights [from, to) of a row.
    static void Show(const std::vector<Engine::Ref<Engine::GameObject>>& row, size_t from, size_t to, bool shown);
    // Light on water: of the sprites <prefix>1..3 under `parent` one shows; every 2 s it fades
    // over 2 s into the next, for as long as the room lasts.
    void StartShimmer(const std::string& parent, const std::string& prefix);

    // A cut-scene (taps held with the room base's `HoldActions`, given back by the room's end) or a
    // passing-time panel is on: the room's ways out wait for it.
    static bool InCutScene();

    // The blank third-class card is still needed somewhere: not won yet, or the kettle, the
    // blanket or the hanging sheets not dealt with.
    static bool ThirdClassCardNeeded();
    // A tap on a card reader: the card leaves it only into a briefcase with room, while its
    // sprite `inReader` fades out (`fading` up meanwhile). True when the card was taken.
    bool TakeCardFromReader(const std::string& inReader, bool& fading);

    // ---- cabins, cage and sea ----
    // A won mission whose finish button was never saved (left during the shark meal in an older
    // save) gets it back on entering any room of the ship.
    void Awake() override;
    static void SettleWonMission();
};
