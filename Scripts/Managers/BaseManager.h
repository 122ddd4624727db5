#pragma once

#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Singletons/SoundFx.h"

class Interactable;

// The base of every room manager: one per room scene. Its creation set-up runs for every room and
// is never replaced; a room's own start-up sets `gridManager` from the HUD and then calls
// `RestoreSceneState`. Rooms pick items up, put them back and open conversations through the
// operations here rather than touching the inventory and the dialogs directly.
class BaseManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    static inline bool showingLost = false;  // a finish room plays the police scene of a loss

    Engine::Ref<GridManager> gridManager;  // the HUD's grid; CombineItems does nothing while unset

    // The fixed creation set-up. Rooms that need their own Awake call this first.
    void Awake() override;
    // Stops this room's routines and every tween but the toast, the flight and the pager effect.
    // Rooms that override it call it first.
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

    // Rebuilds the room from the save store; rooms call it from their start-up.
    virtual void RestoreSceneState() {}
    // The room's reaction to the inventory item `item1` used on the scene object `item2`.
    virtual void DoCombination(GridItem* item1, Interactable* item2);

    // Scales the event system's drag threshold by the screen's density. It starts from the
    // unscaled value every time, so neither the repeat after 1 s nor the next room compounds it.
    void UpdateThreshold();
    void CombineItems(GridItem* item1, Interactable* item2);
    static std::string GetCombination(const GridItem* item1, const Interactable* item2);
    void CheckConeAchievement(const std::string& item1, const std::string& item2);
    void CombinationFailed();
    // Whether the item went into the inventory: a full briefcase refuses it (with its shout) and
    // then nothing else changes, so the room leaves the item where it lies.
    bool PickUpItem(const std::string& item, bool disableSpot);
    bool PickUpItem(const std::string& item, bool sound, bool disableSpot);
    // Nothing while an item is being put back.
    bool PickUpItemNoPref(const std::string& item, bool disableSpot);
    void ReturnItem(const std::string& item, bool withProgress);
    void ReturnItem(const std::string& item, SoundFx sound, bool withProgress);
    void ReturnBodyItem(const std::string& item, bool withProgress);
    void TriggerCharacterConversation(const std::string& pName, const std::string& pDialog, const std::string& pOptions);
    void LoadScene(const std::string& name, SoundFx sound);
    void LoadScene(const std::string& name);
    void Shout(const std::string& key);

    // The drag threshold for `dpi` from the event system's own `threshold`: scaled by dpi / 160,
    // never below it; a density that gives no whole number of pixels (NaN, infinite, beyond the
    // int range) leaves it as it is.
    static int ScaledThreshold(int threshold, float dpi);

private:
    bool PickedUp(const std::string& item, bool accepted, bool disableSpot);
    void PutBack(const std::string& item, const std::vector<SoundFx>& clips, bool withProgress);
    void ReturnDone();

    int pendingReturns_ = 0;  // put-back fades of this room still running
};
