#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Model/CollectibleDudoVevare.h"
#include "Scripts/Managers/RoomHelpers.h"
#include "Scripts/Singletons/MusicFx.h"
#include "Scripts/Singletons/SoundFx.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

class Interactable;

// The base of every room manager: one per room scene. Its creation set-up runs for every room and
// is never replaced; a room's own start-up sets `gridManager` from the HUD and then calls
// `RestoreSceneState`. Rooms pick items up, put them back and open conversations through the
// operations here rather than touching the inventory and the dialogs directly. The small reads,
// writes, shouts and dialogs every room makes are the room helpers it is made of.
class BaseManager : public Engine::Behaviour, public RoomHelpers {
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
    bool CheckConeAchievement(const std::string& item1, const std::string& item2);  // true: it shouted
    void CombinationFailed();
    // Whether the item went into the inventory: a full briefcase refuses it (with its shout) and
    // then nothing else changes, so the room leaves the item where it lies.
    bool PickUpItem(const std::string& item, bool disableSpot);
    bool PickUpItem(const std::string& item, bool sound, bool disableSpot);
    // Nothing while an item is being put back.
    bool PickUpItemNoPref(const std::string& item, bool disableSpot);
    // An optional item: its pick-up step is recorded with weight 0, so extras never add to the
    // mission's progress.
    bool PickUpExtraItem(const std::string& item, bool disableSpot);
    void ReturnItem(const std::string& item, bool withProgress);
    void ReturnItem(const std::string& item, SoundFx sound, bool withProgress);
    void ReturnBodyItem(const std::string& item, bool withProgress);
    void TriggerCharacterConversation(const std::string& pName, const std::string& pDialog, const std::string& pOptions);
    void LoadScene(const std::string& name, SoundFx sound);
    void LoadScene(const std::string& name);
    // A journey whose arrival changes the save: `arrival` makes those writes when `scene` has
    // arrived, right after it is recorded as the last room played. A quit during the fade thus
    // resumes in the room left with its save as it was. A change the HUD drops (another one is
    // closing its curtain) writes nothing.
    static void LoadSceneArriving(const std::string& scene, SoundFx sound, std::function<void()> arrival);

    // The drag threshold for `dpi` from the event system's own `threshold`: scaled by dpi / 160,
    // never below it; a density that gives no whole number of pixels (NaN, infinite, beyond the
    // int range) leaves it as it is.
    static int ScaledThreshold(int threshold, float dpi);

    // ---- what every room does alike (BaseManagerConventions.cpp) ----

    // A sprite of the police scene and the wait before it fades in.
    struct PoliceStep {
        std::string sprite;  // empty: only the wait (and the radio)
        float waitBefore = 1.0f;  // 0: together with the sprite before
        bool radio = false;  // the police radio comes with this sprite
    };
    // A character's idles and lip-sync, per frame.
    struct RoomCharacter {
        Engine::Ref<Engine::SkeletonAnimation> skeleton;
        int idles = 2;        // "idle-1" .. "idle-<idles - 1>" are drawn at random
        int talkTrack = 0;    // 1 where the idles run on track 0 at the same time
        float timer = 0.0f;
        bool animating = false;
        bool stopAnimation = false;  // the player talks to the character
        bool lipSync = true;         // moves its lips to other characters' lines
    };

    // Ambience, start only: plays the clip looping when it is silent and stores its level.
    template <class E>
    static void StartAmbience(E clip, float volume) {
        SoundsManager* sounds = SoundsManager::Instance();
        if (!sounds || sounds->IsPlaying(clip)) return;
        PlayLooping(*sounds, clip, volume);
        Tools::SetPrefFloat(ClipName(clip), volume);
    }
    // Ambience, start or re-level: a playing clip glides to the volume in 0.5 s.
    template <class E>
    static void LevelAmbience(E clip, float volume, bool storeVolume) {
        SoundsManager* sounds = SoundsManager::Instance();
        if (!sounds) return;
        if (sounds->IsPlaying(clip))
            sounds->ChangeSmoothVolume(ClipName(clip), volume, 0.5f);
        else
            PlayLooping(*sounds, clip, volume);
        if (storeVolume) Tools::SetPrefFloat(ClipName(clip), volume);
    }

    // An item that is held, used or moved: hidden at once, its marker off.
    static void HideItem(const std::string& item);
    // After the win one of the room's own items dropped anywhere goes back with its extra.
    bool PutBackAfterWin(const GridItem* item, const std::vector<std::string>& roomItems);
    // "mission.lost.<number>" is pending; the thriller plays. Nothing once the mission is won
    // (false): a loss after the win would turn into a success at the finish.
    static bool RecordLoss(int number, bool stopProgressTune);
    // A later action undid the pending loss.
    static void UndoLoss();
    // The mission is won: thriller off, loss cleared, success music, the finish button, the shout.
    static void Win();
    // The same, with the completion line shown only while the bool `shownOncePref` is unset.
    static void Win(const std::string& shownOncePref);
    // The finish room's police scene: the sprites hidden at once, and with a loss pending the
    // police line and the routine. `extraClips` are stopped besides the thrillers. A loss pending
    // that the finish never took up (the room left, or the game quit, first) goes through
    // `GameController::FinishMission`, so that the scene ends with the restart offer.
    void CheckLost(const std::vector<PoliceStep>& steps, const std::vector<MusicFx>& extraClips = {});
    // A character hands `item` over (sound and toast): false when the briefcase refused it, with
    // its shout; the room changes its state only on true.
    static bool HandOutItem(const std::string& item);
    // `item` leaves the briefcase and `into` come in its place (a split or an exchange), only when
    // all of them fit: else "briefcase.full" and nothing changes. The room changes its state on true.
    static bool SplitItem(const std::string& item, const std::vector<std::string>& into);
    // Whether `into` fit once `item` ("" for none) has left: else "briefcase.full". A room that
    // changes its state before several adds asks this first.
    static bool Fits(const std::string& item, const std::vector<std::string>& into);
    static void RecordKill(const std::string& character);
    static void RecordGarbage(const std::string& mission);

    // Collectibles: the remote switch "WithCollectables" and this game's list of found ones.
    static bool CollectablesOn();
    static bool HasCollectible(CollectibleDudoVevare c);
    static void AddCollectible(int number);  // the collectible's value + 1, once
    // True when the tap found the collectible now (the modal opens); the room swaps its sprites.
    bool FindCollectible(CollectibleDudoVevare c);

    // Clears the animating flag when an idle completes; rooms call it at restore.
    void WatchCharacter(RoomCharacter& character);
    void UpdateCharacter(RoomCharacter& character, float dt);
    void TalkToCharacter(RoomCharacter& character, const std::string& name, const std::string& dialog,
                         const std::string& options);
    // A pending loss ends the mission at once (a way out, a tap on a character): true when it did.
    static bool FinishIfLost();
    // A cut-scene holds every tap of the room until it releases them; a room left first gives
    // them back as it goes (OnDestroy), so they are never lost for good.
    void HoldActions();
    void ReleaseActions();

private:
    bool holdingActions_ = false;

    template <class E>
    static void PlayLooping(SoundsManager& sounds, E clip, float volume) {
        if constexpr (std::is_same_v<E, MusicFx>)
            sounds.PlayMusic(clip, volume, true);
        else
            sounds.PlaySound(clip, volume, true);
    }
    Engine::Routine PoliceRoutine(std::vector<PoliceStep> steps);

    bool PickedUp(const std::string& item, bool accepted, bool disableSpot);
    void PutBack(const std::string& item, const std::vector<SoundFx>& clips, bool withProgress);
    void ReturnDone();

    int pendingReturns_ = 0;  // put-back fades of this room still running
};
