#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"
#include "Scripts/Singletons/MusicFx.h"
#include "Scripts/Singletons/SoundFx.h"

// The base of the rooms of the last four missions. Every such room starts the same way (grid,
// ambience, progress tune, restore, a first-visit shout), rebuilds its look from the save store
// with the same few steps, answers an item used on its objects through one ordered chain, leaves
// through exits that end a pending loss first, and animates its talking characters alike. A room
// overrides the hooks of the start-up and `RestoreSceneState`/`DoCombination`; everything else is
// called from here.
class ChapterThreeManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    // The name of the character addressed last; empty while no conversation runs.
    std::string currentTalker;

    // Grid, `StartAmbience`, the progress tune when `PlaysProgressTune`, `RestoreSceneState`, then
    // `AfterRestore`. Rooms override the hooks, not this.
    void Start() override;

    // ---- start-up hooks ----
    virtual void StartAmbience() {}
    virtual bool PlaysProgressTune() const { return false; }
    virtual void AfterRestore() {}  // once-per-mission shouts (Tools::ShoutOnlyOnce)

    // ---- ambience ----
    // The amusement park's outdoor loop: started silent from a random point and raised to the
    // park's level over 3 s, only while no regular music (park loop, thrillers, success or
    // progress tunes) plays.
    static void StartParkAmbience();
    // A room's own track, looping, when no source of it exists; `randomStart` starts it anywhere.
    static void StartTrack(MusicFx clip, float volume, bool randomStart);
    static void StopTrack(MusicFx clip);

    // ---- restore ----
    // The item's sprite and marker hidden when it is held or `gone` says it was used or moved.
    static void HideIfGone(const std::string& item, bool gone = false);
    // The body lies elsewhere: held, or any of the mission's location flags set.
    static bool BodyElsewhere(const std::vector<std::string>& locationFlags);
    static void HideBodyIfElsewhere(const std::vector<std::string>& locationFlags);
    // Two sprites for one piece of scenery: the one that does not match `state` is hidden.
    static void ShowState(bool state, const std::string& whenTrue, const std::string& whenFalse);
    // A character the story removed: off with its marker (name + "Spot").
    static void RemoveCharacter(const std::string& name);

    // ---- item use ----
    // One link of a room's chain: the key a_b or b_a runs the action.
    struct Use {
        std::string a;
        std::string b;
        std::function<void()> action;
    };
    // The first link that matches the combination key runs; with none, "does.not.work".
    static void RunChain(const std::string& key, const std::vector<Use>& chain);
    // After the win the body goes back where it lies in this room, without credit.
    bool PutBodyBackAfterWin(const GridItem* item);

    // ---- leaving ----
    // While a loss is pending every way out leads to the finish room.
    void GoTo(const std::string& scene, SoundFx sound);
    void GoTo(const std::string& scene);
    // The same, with writes that belong to the arrival (`LoadSceneArriving`).
    void GoTo(const std::string& scene, SoundFx sound, std::function<void()> arrival);
    // A door into a room with an ambience of its own ends this room's track first.
    void GoThroughDoor(const std::string& scene, SoundFx sound, MusicFx ambience);

    // ---- losses, police, win ----
    // Recorded and ended at once. False (and nothing recorded) once the mission is won.
    static bool LoseAtOnce(int number);
    // Recorded with the thriller; the ambience fades (or stops), and the finish button shows.
    static bool LoseWithFinishButton(int number, MusicFx ambience, bool fadeAmbience);
    // A heavy thing used on a person: the skeleton fades out, the kill flag
    // ("Achievement<character>Dead") and the achievement are fed, the loss is recorded. No button:
    // the room's exits end the mission.
    static bool LoseByKill(Engine::SkeletonAnimation* skeleton, const std::string& character, int number);
    // The body into a garbage container ("Garbage<mission>"): fed, then lost with the button.
    static bool LoseByGarbage(const std::string& mission, int number, MusicFx ambience);
    // The finish room: "Cop1", "Cop2" and "Evidence" under "Police" hidden, and with a loss
    // pending the police line and scene.
    using BaseManager::CheckLost;
    void CheckLost();
    // BaseManager::Win: thrillers off, loss cleared, "Success", success music, finish button, shout.
    using BaseManager::Win;

    // ---- characters ----
    // Idles "idle-1" .. "idle-<idles>" (both ends drawn) on track 0; lips on `talkTrack`.
    void SetUpCharacter(RoomCharacter& character, int idles, int talkTrack);
    // Per frame: the lips move for the room's only character (`sole`) or the one addressed; a
    // character that talks on track 0 idles only while silent.
    void AnimateCharacter(RoomCharacter& character, const std::string& name, float dt, bool sole);
    // First tap: its first dialog; later taps: its option list.
    void TalkTo(const std::string& name, const std::string& dialog, const std::string& options);
    // "talk-stop" on its lip track; no one is addressed any more.
    void EndConversation(RoomCharacter& character);

    // ---- time passing ----
    // The "minutes_later" cut; both steps are bound to this room, so a room gone first hears nothing.
    void ShowTimePassed(int minutes, std::function<void()> middle, std::function<void()> end, int seconds);
    static std::string MinutesLater(int minutes);
};
