#pragma once

#include <string>

// Game settings shared by several systems, and the process-wide switches that the game reads and
// writes directly. The switches start at these values in every run and are never saved.
class General {
public:
    static constexpr bool Test = false;
    // The language used when the device's language is none of the supported ones.
    static constexpr const char* DefaultLanguage = "en";
    // Fade durations in seconds: the standard one and the short one.
    static constexpr float FadeSpeed = 0.5f;
    static constexpr float Speed = 0.35f;
    static constexpr float CricketsVolume = 0.2f;
    static constexpr float AirportVolume = 1.0f;
    static constexpr float AmusementParkVolume = 0.2f;
    static constexpr int InitCoins = 10;
    static constexpr int RewardedAdCoins = 1;
    static constexpr int MissionCoins = 15;
    static constexpr int ItemHintCost = 1;
    static constexpr const char* UUID = "UUID";
    // Defaults of the remote parameters of the same names, in whole seconds.
    static constexpr int SceneLoaderWait = 3;
    static constexpr int SceneLoaderTimeTrigger = 60;
    static constexpr int AdsTimeScenes = 240;
    static constexpr int AdsTimeLose = 25;
    // The community invite that the main menu's community button opens.
    static constexpr const char* DiscordUrl = "https://discord.gg/veldrins";
    // The store page of the family's first game, opened by the windows' "more seasons" link.
    static constexpr const char* MoreSeasonsUrl = "https://store.example.com/apps/veldrins.paleharbor.season1";
    // Seconds before an e-mail code may be sent again.
    static constexpr int EmailCodeTimeout = 10;
    // The object name that in-mission windows give themselves, so that others find an open one.
    static constexpr const char* IngameMissionModal = "IngameMissionModal";

    static inline bool ShownRateModalInSession = false;
    // Cleared by the first attempt of the once-per-run collectibles synchronisation.
    static inline bool InitGameOnceInSession = true;

    // Chapter release switches and dates ("YYYY-MM-DD HH:MM:SS"): only the defaults that the remote
    // configuration starts from; the game reads the remote values.
    static inline bool AmusementParkEnabled = false;
    static inline std::string AmusementParkDate = "2022-02-25 15:00:00";
    static inline bool RocketryEnabled = false;
    static inline std::string RocketryDate = "2022-06-27 15:00:00";
    static inline bool BankEnabled = false;
    static inline std::string BankDate = "2022-10-07 15:00:00";

    // Taps on clickable scene objects are ignored while set.
    static inline bool ActionsInactive = false;
    static inline bool ReturningItem = false;
    static inline bool PickingItem = false;
    // A modal window is open: the window stack (Scripts/UI/WindowStack) is not empty. Read-only:
    // windows join and leave the stack; every room change empties it.
    struct ModalFlag {
        static bool Get();
        operator bool() const { return Get(); }
    };
    static inline const ModalFlag ShowingModal{};
    // The mission chosen in the carousel or briefing; empty while none is.
    static inline std::string SelectedMision;
    // The collectibles view left a mission for the account scene, which then returns to the
    // mission's last room instead of the main menu.
    static inline bool BackToGame = false;
};
