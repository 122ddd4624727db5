#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class SoundFx : int;

#include "Engine/Color.h"
#include "Engine/Sequence.h"
#include "Scripts/Constants/General.h"

class VeldrinsUser;

namespace Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Engine

// A flag argument that only a real bool fills, so a captureless lambda (which converts to bool
// through its function pointer) picks the overload taking an action instead.
template <class B>
concept ExactBool = std::same_as<B, bool>;

// The game's toolkit of static operations. Preferences (ToolsPrefs.cpp) come in three scopes:
// global entries, entries of the current mission's dictionary and entries of a named mission's
// dictionary; every write is flushed to disk at once, except the wipe of the whole store.
// Progress, coins and the Mansion clock are in ToolsProgress.cpp, the cloud copy in ToolsCloud.cpp.
// Fades are in ToolsFades.cpp; spotlights and the back button in ToolsSpotlights.cpp; the
// scene-object, text and mission-content helpers in ToolsObjects.cpp.
class Tools {
public:
    using Action = std::function<void()>;

    // Global scope.
    static void SetPrefGlobalBool(const std::string& key, bool value);
    static void SetPrefGlobalInt(const std::string& key, int value);
    static void SetPrefGlobalFloat(const std::string& key, float value);
    static void SetPrefGlobalString(const std::string& key, const std::string& value);
    static bool GetPrefGlobalBool(const std::string& key, bool def);
    static int GetPrefGlobalInt(const std::string& key, int def);
    // A counter read before arithmetic: a stored value outside [min, max] is damage, read as absent
    // (`def`) and logged with the key.
    static int GetPrefGlobalIntInRange(const std::string& key, int min, int max, int def);
    static float GetPrefGlobalFloat(const std::string& key, float def);
    static std::string GetPrefGlobalString(const std::string& key, const std::string& def);
    static std::optional<std::string> GetPrefGlobalString(const std::string& key);
    // The global "CurrentMission", "OilStation" when absent; looked up again at every call.
    static std::string GetCurrentMission();
    static void DeletePrefsGlobalKey(const std::string& key);
    // Whether the storage holds an entry for the key, checked or not.
    static bool ExistsPrefKey(const std::string& key);
    // Deletes the whole store and every other entry of the settings storage; not flushed.
    static void DeleteAll();
    // A text where a boolean belongs is a slip (a missing argument), not a true.
    static void SetPrefGlobalBool(const std::string&, const char*) = delete;
    static bool GetPrefGlobalBool(const std::string&, const char*) = delete;
    static void SetPrefBool(const std::string&, const char*) = delete;
    static bool GetPrefBool(const std::string&, const char*) = delete;

    // Current-mission scope.
    static void SetPrefBool(const std::string& key, bool value);
    static void SetPrefInt(const std::string& key, int value);
    static void SetPrefFloat(const std::string& key, float value);
    static void SetPrefString(const std::string& key, const std::string& value);
    static void SetPrefStringArray(const std::string& key, const std::vector<std::string>& values);
    static void SetPrefIntArray(const std::string& key, const std::vector<int>& values);
    static bool GetPrefBool(const std::string& key, bool def = false);
    static int GetPrefInt(const std::string& key, int def);
    static int GetPrefIntInRange(const std::string& key, int min, int max, int def);
    static float GetPrefFloat(const std::string& key, float def);
    // A position or angle read before use: none when absent, or when what is stored is no number
    // within [min, max] (logged with the key and `taken`, what the caller uses instead).
    static std::optional<float> GetPrefFloatInRange(const std::string& key, float min, float max,
                                                    const std::string& taken);
    // Logs a stored value the game cannot have written, with its key and what is taken instead.
    static void LogOutOfRange(const std::string& where, const std::string& key, const std::string& taken);
    static std::string GetPrefString(const std::string& key, const std::string& def);
    static std::optional<std::string> GetPrefString(const std::string& key);
    // New lists each time; changing one changes nothing until it is stored again.
    static std::vector<std::string> GetPrefStringArray(const std::string& key);
    static std::vector<int> GetPrefIntArray(const std::string& key, const std::vector<int>& def = {});
    // The list cut to its first `max` entries, the most the game ever stores under the key; a
    // longer one is logged with its key. Only the entries kept are decoded.
    static std::vector<int> GetPrefIntArrayUpTo(const std::string& key, size_t max, const std::vector<int>& def = {});
    static bool ShowingFinishMission();
    static void DeletePrefsKey(const std::string& key);
    // Removes the current mission's state dictionary; its progress stays.
    static void DeleteAllPrefs();
    static int GetPrefsMissionCount();

    // Named-mission scope.
    static void SetPrefBool(const std::string& mission, const std::string& key, bool value);
    static void SetPrefInt(const std::string& mission, const std::string& key, int value);
    static void SetPrefString(const std::string& mission, const std::string& key, const std::string& value);
    static void SetPrefIntArray(const std::string& mission, const std::string& key, const std::vector<int>& values);
    static bool GetPrefBool(const std::string& mission, const std::string& key, bool def);
    static int GetPrefInt(const std::string& mission, const std::string& key, int def);
    static std::string GetPrefString(const std::string& mission, const std::string& key, const std::string& def);
    static std::optional<std::string> GetPrefStringByMission(const std::string& mission, const std::string& key);
    static std::vector<std::string> GetPrefStringArray(const std::string& mission, const std::string& key);
    static std::vector<std::string> GetPrefStringArrayUpTo(const std::string& mission, const std::string& key, size_t max);
    static void DeletePrefsKey(const std::string& mission, const std::string& key);
    static void DeleteAllPrefs(const std::string& mission);
    // The mission's state, extras and progress, with one flush at the end.
    static void DeleteAllMissionPrefs(const std::string& mission);
    // "[" + name + ", " + value + "]" per entry of the mission's state, in the dictionary's order.
    static std::vector<std::string> GetPrefsMission(const std::string& mission);
    static int GetPrefsMissionCount(const std::string& mission);

    // Progress of the current mission: named steps with weights, and extras.
    static void AddProgressPref(const std::string& key, float weight);
    static void AddProgressExtraPref(const std::string& key, float weight);
    static void AddReturnProgressPref(const std::string& name);
    // The return extra of an item, granted once until the mission's state is reset.
    static void AddOnceReturnProgressPref(const std::string& name);
    static void RemoveReturnProgressPref(const std::string& name);
    // Removes an entry of the extras (not of the progress).
    static void RemoveProgressPref(const std::string& key);
    static void RemoveMissionProgressPref(const std::string& key);
    static bool ContainsProgressPref(const std::string& key);
    static float GetProgressPref(const std::string& key);
    static float GetProgressExtraPref(const std::string& key);
    // Counts the writes to any mission's progress or extras in this process: what shows the
    // progress in a room looks again only when it moved.
    static unsigned ProgressRevision();

    // Progress of a named mission.
    static std::vector<std::string> GetProgressList(const std::string& mission);
    static std::vector<std::string> GetProgressExtraList(const std::string& mission);
    static float GetProgressCount(const std::string& mission);
    static float GetProgressExtraCount(const std::string& mission);
    static float GetTotalMissionPrefs(const std::string& mission);
    static float GetTotalMissionExrasPrefs(const std::string& mission);
    static int GetMissionPercentage(const std::string& mission);
    // The integer part of count against total, not capped at 100 (the Mansion clock, the runner).
    static int UncappedPercentage(float count, float total);
    static int GetMissionExtrasPercentage(const std::string& mission);
    // The mission's hint keys, the list itself; an empty list for any other name.
    static const std::vector<std::string>& GetHelpValues(const std::string& mission);

    // The Mansion clock follows the Mansion's progress.
    static void UpdateClock();
    // A coin count is a 32-bit integer (sums wrap, and there is no lower bound); anything wider
    // read from a save or the cloud is damage.
    static bool IsCoinCount(int64_t coins) { return coins >= INT32_MIN && coins <= INT32_MAX; }
    static int GetCoins();
    static void UpdateCoins(int coins);

    // The cloud copy of the store: Base64 of a 4-byte little-endian length and a gzip stream.
    static std::string ExportPrefs();
    // Puts "Coins" (10 when absent) and the export into the cloud variables and asks for a save.
    static void SaveToCloud();
    static std::string CompressString(const std::string& text);
    // Imports a cloud copy. A bad copy is logged and changes nothing: false.
    static bool ImportPrefs(const std::string& blob);
    // Throws std::invalid_argument for anything but a well-formed blob, whose declared length
    // (at most 32 MiB) is exactly the inflated size.
    static std::string DecompressString(const std::string& compressedText);
    // The collectibles of both records in currentUser, newUser's first (each number once, where it
    // first appears); currentUser keeps its id, e-mail and sign-in (ToolsUsers.cpp).
    static VeldrinsUser& MergeUsers(VeldrinsUser& currentUser, const VeldrinsUser& newUser);
    // The e-mail account (ToolsUsers.cpp): signed in by e-mail; signing out forgets the sign-in.
    static bool IsEmailLoggedIn();
    static void EmailSignOut();
    // The whole text is an address: local part, "@", a domain ending in a dot and two letters or more.
    static bool IsValidEmailAddress(const std::string& text);
    // Without blanks (spaces, tabs, line breaks) at either end.
    static std::string Trim(const std::string& text);

    // Sound levels (ToolsSounds.cpp). A room's level of a loop is a current-mission number under
    // the clip's name: `def` when absent or when the entry is no number (a flag of the same name).
    static float GetPrefNumber(const std::string& key, float def);
    // Once per mission: one of the two progress tunes, at random.
    static void PlayProgressTune();
    // Once per mission: the shout `shout`, remembered under the current mission's bool `pref`.
    static void ShoutOnlyOnce(const std::string& pref, const std::string& shout);
    // The police sirens and radios of a loss stop (their sources go), if the sound manager exists.
    static void DestroyPoliceSounds();

    // Missions (ToolsMissions.cpp): the catalogue in play order and each mission's first room.
    // A new list each call.
    static std::vector<std::string> GetAllMissions();
    // The first room's scene; "" for a name outside the catalogue.
    static std::string GetStartingMission(const std::string& mission);

    // Scene changes (ToolsScenes.cpp): the one way a room moves to another. Closes the modal
    // flag, resets the cursor, drops the selected item and hands the change to the HUD.
    static void LoadScene(const std::string& scene);  // 0.4 s fade-out, no sound
    static void LoadScene(const std::string& scene, SoundFx sound);
    static void LoadScene(const std::string& scene, float fadeOutTime, SoundFx sound);
    static constexpr float kSceneFadeOutTime = 0.4f;
    static constexpr int BASELINE_HEIGHT = 1200;  // the screen height the layouts are drawn for

    // Fades. Sprites fade their renderer's material colour, UI images their colour, skeletons their
    // overall colour; only the alpha changes. `speed` is a duration in seconds. "By name" finds the
    // first active object; a name that finds nothing does nothing. Where a fade both runs an action
    // and deactivates, the action runs first. An object that must be there and is not, or that
    // lacks what is faded, is logged and left alone.
    static void FadeOutSprite(const std::string& name);  // 0.5 s, then deactivated
    template <ExactBool B>
    static void FadeOutSprite(const std::string& name, B disableOnFade) {
        FadeOutSpriteNamed(name, disableOnFade, General::FadeSpeed, {});
    }
    template <ExactBool B>
    static void FadeOutSprite(const std::string& name, B disableOnFade, float speed) {
        FadeOutSpriteNamed(name, disableOnFade, speed, {});
    }
    static void FadeOutSprite(const std::string& name, float speed);  // then deactivated
    static void FadeOutSprite(const std::string& name, float speed, Action action);  // action, deactivated
    template <ExactBool B>
    static void FadeOutSprite(const std::string& name, B disableOnFade, float speed, Action action) {
        FadeOutSpriteNamed(name, disableOnFade, speed, std::move(action));
    }
    template <ExactBool B>
    static void FadeOutSprite(const std::string& name, B disableOnFade, Action action) {  // 0.35 s
        FadeOutSpriteNamed(name, disableOnFade, General::Speed, std::move(action));
    }
    static void FadeOutSprite(const std::string& name, Action action);  // 0.5 s; stays active
    // The given object stays active.
    static void FadeOutSprite(Engine::GameObject* gameObject, float speed = General::FadeSpeed, Action action = {});
    static void DisableObject(Engine::GameObject* gameObject);  // a destroyed or absent one is ignored
    static void DisableObjectAndExecuteAction(Engine::GameObject* gameObject, const Action& action);

    // With a father: activates `name` under `father`, finds it by name; the first two forms set the
    // alpha to 0 before fading to 1.
    static void FadeInSprite(const std::string& name, const std::string& father, float speed = General::FadeSpeed);
    static void FadeInSprite(const std::string& name, const std::string& father, Action action);
    // The given object, not activated, from its current alpha.
    static void FadeInSprite(Engine::GameObject* obj, float speed = General::FadeSpeed, Action action = {});

    static void SimpleFadeInSprite(const std::string& name, float speed = General::FadeSpeed);
    static void SimpleFadeOutSprite(const std::string& name, float speed = General::FadeSpeed);
    static void SimpleFadeOutSprite(Engine::GameObject* obj, float speed);

    // Alpha to 0 at the next tween update, then the active state; a later fade-in starts from 0.
    static void InitSpriteFadedOut(const std::string& name, bool isActive = false);
    static void InitSpriteFadedOut(Engine::GameObject* val, bool active = false);
    static void InitUIImageFadedOut(const std::string& name);
    static void InitUIImageFadedOut(Engine::GameObject* val, bool active = false);

    static void FadeOutUIImage(Engine::GameObject* obj, float speed, Action action = {});
    static void FadeOutUIImage(const std::string& name, float speed, Action action = {});
    static void FadeInUIImage(Engine::GameObject* obj, float speed, Action action = {});
    static void FadeInUIImage(Engine::GameObject* obj, float intensity, float speed, Action action);
    static void FadeInUIImage(const std::string& name, float speed, Action action = {});  // activates it
    static void FadeInUIImage(const std::string& name, const std::string& father, float speed, Action action = {});

    // Direct children: those without a sprite are deactivated at once, the others fade out and
    // then run `action` (once per faded child) and are deactivated.
    static void FadeOutSpriteWithChildren(const std::string& name, Action action, float speed);
    // Direct children: activated; those with a sprite fade in, `action` once per faded child.
    static void FadeInSpriteWithChildren(const std::string& name, Action action, float speed);
    // The object and its active descendants, depth-first, except names containing `avoid`; nothing
    // is deactivated. `action` goes with the last one listed, and is lost when that one is avoided.
    static void FadeOutSpriteWithChildren(const std::string& name, const std::string& avoid, float speed,
                                          Action action = {});

    // `pSpeed` only chooses: 0 is at once, anything else 0.35 s. At completion the object found by
    // `name` (when given) is deactivated first, then `callback` runs.
    static void FadeOutSkeleton(Engine::SkeletonAnimation* skeleton, float pSpeed, const std::string& name,
                                Action callback);
    static void FadeOutSkeleton(Engine::SkeletonAnimation* skeleton, float pSpeed = 0.1f);
    static void FadeOutSkeleton(Engine::SkeletonAnimation* skeleton, const std::string& name, Action callback = {});
    // Activates `obj` (which must be given), then alpha to 1 in 0 s or 0.35 s.
    static void FadeInSkeleton(Engine::SkeletonAnimation* skeleton, float pSpeed, Engine::GameObject* obj,
                               Action callback);
    static void FadeInSkeleton(Engine::SkeletonAnimation* skeleton, Engine::GameObject* obj, Action callback);
    static void FadeInSkeleton(Engine::SkeletonAnimation* skeleton);  // no activation; 0.5 s

    // Spotlights: the room's markers tagged "Spotlight" light up for 2 s on request.
    static inline bool showingSpotlights = false;  // a reveal is on
    static inline Engine::Sequence seqHotspots;    // the running reveal or hide; empty when none
    static void InitSpotlights();
    // 0.3 s in, 2 s held, 0.3 s out; nothing while the police panel is up.
    static void ShowSpotlights();
    static void HideSpotlights();       // 0.2 s out
    static void ForceHideSpotlights();  // out at once
    static void TurnOffHotspots(const std::vector<Engine::GameObject*>& objects, float speed);
    static void SpotlightEnd();
    static void TurnOffArrows();
    static void DoArrowsEffect();

    // Back button ("BackButton" with its visible child "Back") and buttons.
    static void HideBackButton();
    static void ShowBackButton();
    static void EndBackHide();
    static void HideButton(const std::string& name);  // disabled and invisible
    static void ShowButton(const std::string& name);

    // Scene objects. Switched-off objects are not found by name: reach them through a father.
    // The child `key` of the active object `father`, activated; null when either is missing.
    static Engine::GameObject* SetObjectActive(const std::string& key, const std::string& father);
    static Engine::GameObject* SetObjectActive(const std::string& key);  // under "Items"
    static void SetObjectInactive(const std::string& key);
    static void DisableGrabable(const std::string& pName);
    // Breadth-first, `aParent` itself first, inactive objects included.
    static Engine::GameObject* FindDeepChild(Engine::GameObject* aParent, const std::string& aName);

    // Texts and lists.
    static std::vector<std::string> SplitAll(const std::string& text);  // one text per character
    // "#RRGGBB", "0xRRGGBB" or "RRGGBB", opaque; anything after the sixth digit is ignored.
    static Engine::Color ParseColor(const std::string& hexstring);
    // The source with the first `find` replaced; the source itself when `find` does not occur.
    static std::string ReplaceFirstOccurrence(const std::string& source, const std::string& find,
                                              const std::string& replace);
    static bool IsValidString(const std::optional<std::string>& val);
    static void ShuffleList(std::vector<int>& list);

    // Mission content.
    static bool IsMobile();
    static int GetCantStovesOn();                 // Mansion stove valves on, each on by default
    static std::string GetDefaultBag(int i);      // the Airport belt's bag at position i before any change

    // The end-of-mission report (ToolsReport.cpp): the block the briefing appends to a won
    // mission's text, and the same block in the log with the mission's progress sums.
    static std::string GetReportInformation(const std::string& mission);
    static void LogEndingMissionInformation(const std::string& mission);

    // Analytics, through the remote-configuration manager (made when there is none).
    static void LogAnalyticsEvent(const std::string& pEvent, const std::string& pParameterName,
                                  const std::string& pParameterValue);
    static void LogAnalyticsEvent(const std::string& pEvent);

    // The form behind the fade-outs with a flag.
    static void FadeOutSpriteNamed(const std::string& name, bool disableOnFade, float speed, Action action);

    // UI texts of the current language (ToolsText.cpp): "Not found: " + key for a key the table lacks.
    static std::string GetString(const std::string& key);
    // The text with the parameters in its numbered places {0}, {1}, ...
    static std::string GetString(const std::string& key, const std::vector<std::string>& parameters);
    static std::string GetNaturalString(const std::string& key);  // the same text, for longer prose
    static bool ContainsString(const std::string& key);
    // The stored language ("CurrentLanguage", "en" when absent, not the device's).
    static bool IsArabicLanguage();
    static bool IsKoreanLanguage();
    static bool IsChineseLanguage();
    static bool IsJapaneseLanguage();
    static bool IsVietnameseLanguage();
    static bool IsRussianLanguage();
};
