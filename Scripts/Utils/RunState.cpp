/*
 * Puts static switches of several classes back to their starting values in one place, because
 * statics outlive a world within the same process. A new static with a run's lifetime has to be
 * added here, or its old value carries over into the next game.
 */
#include "Scripts/Utils/RunState.h"

#include "Scripts/Constants/General.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/UI/MenuManager.h"
#include "Scripts/Utils/ReportUtils.h"
#include "Scripts/Utils/Tools.h"

void RunState::Reset() {
    General::ShownRateModalInSession = false;
    // The one switch here that starts as true.
    General::InitGameOnceInSession = true;
    General::ActionsInactive = false;
    General::ReturningItem = false;
    General::PickingItem = false;
    General::SelectedMision.clear();
    General::BackToGame = false;
    // The HUD's scene change of its own is cleared by each new HUD; its fades are the run's.
    HUD::FadingIn = HUD::FadingOut = HUD::FadingScene = false;
    HUD::ShowingLost = false;
    Tools::showingSpotlights = false;
    // Emptied together with `showingSpotlights`, so that flag and sequence agree that no reveal is
    // on.
    Tools::seqHotspots = {};
    Interactable::multitouch = false;
    Interactable::click = false;
    GameController::showInterstitialScenes = false;
    GameController::showDelayedLoaderScenes = false;
    GameController::showInterstitialLost = false;
    MenuManager::doShowMoreSeasons = false;
    ReportUtils::selectedMission.clear();
}
