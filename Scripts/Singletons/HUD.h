#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Singletons/SoundFx.h"

// The persistent in-mission display. For now only what the scene helpers reach: the conversation
// state, the pointer label, the tutorial test and a plain scene change (sound, fade-out time,
// load); the curtain, the inventory and the advertisement pacing come with the scene core.
class HUD : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);
    // The live HUD, created (surviving scene loads) when there is none.
    static HUD* Instance();
    static bool Exists();

    // Scene-transition phases; clicks and hovering wait while they are set.
    static inline bool FadingIn = false;
    static inline bool FadingOut = false;
    static inline bool FadingScene = false;
    static inline bool ShowingLost = false;  // the police (red) panel is up

    Engine::Ref<DialogController> dialogController;
    Engine::Ref<GridManager> gridManager;  // the inventory panel's grid
    bool showingInventory = false;
    std::string mouseText;  // the pointer label

    void Awake() override;
    void OnDestroy() override;

    // The OilStation tutorial runs: its first room is showing and the mission has not stopped it.
    bool IsTutorial() const;
    void UpdateMouseText(const std::string& text);
    void HideInventory(bool sound);
    void UnselectItem();
    // Plays `sound` (unless None) and loads `aLevelName` once `aFadeOutTime` seconds of game time
    // have passed; a request while another change is fading out is dropped.
    void LoadScene(const std::string& aLevelName, float aFadeOutTime, SoundFx sound);

private:
    Engine::Routine FadeOutAndLoad(std::string scene, float seconds);
    static void ClearTransitionFlags();

    static Engine::Ref<HUD> instance_;
};
