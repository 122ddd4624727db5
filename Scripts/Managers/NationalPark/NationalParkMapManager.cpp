/*
 * Runs the travel map window and decides whether the player may go to the place chosen on it. One
 * MapWindow member shows, closes and drops the window, and OnDestroy lowers it however the object
 * goes. GoToScene tests what is carried, the active scene and the loss flag in a fixed order, and
 * the first test that holds settles the tap.
 */
#include "Scripts/Managers/NationalPark/NationalParkMapManager.h"

#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/NationalPark/NationalParkBaseManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(NationalParkMapManager);

void NationalParkMapManager::Describe(Engine::TypeInfo& t) {
    t.Operation("Show", &NationalParkMapManager::Show);
    t.Operation("Close", &NationalParkMapManager::Close);
    t.Operation("Destroy", &NationalParkMapManager::Destroy);
    t.Operation("GoToScene", &NationalParkMapManager::GoToScene);
}

void NationalParkMapManager::Awake() { gameObject()->SetName(General::IngameMissionModal); }

void NationalParkMapManager::OnDestroy() { window_.Lower(this); }

void NationalParkMapManager::Show() { window_.Show(this, Engine::Bind(this, &NationalParkMapManager::Close)); }

// Closing ends in Destroy, so a later showing needs a new map object.
void NationalParkMapManager::Close() {
    MapWindow::SetPanelAlpha(this, 0.0f);
    window_.Close(this);
    Destroy();
}

void NationalParkMapManager::Destroy() {
    window_.Drop(this);
    Engine::Destroy(gameObject());
}

// The order matters: a carried body is refused even when the mission is already lost. The refusals
// only shout, while the lost and travel branches take the map down first. CanoeWheel bars the
// entrance alone, whereas Canoe bars every other place when leaving the camp.
void NationalParkMapManager::GoToScene(const std::string& scene) {
    using Base = NationalParkBaseManager;
    const std::string active = SceneLoader::GetActiveScene();
    if (Base::CarryingBody()) {
        Base::Shout("put.back.body.kayak");
    } else if (active == scene) {
        Base::Shout("already.there");
    } else if (Base::Flag(PrefsKeys::Lost)) {
        Close();
        GameController::Instance()->FinishMission();
    } else if (scene == Scenes::NationalParkEntrance && Base::Held(NationalPark::CanoeWheel)) {
        Base::Shout("canoe.guard");
    } else if (active == Scenes::NationalParkCamp && Base::Held(NationalPark::Canoe)) {
        Base::Shout("canoe.needs.trailer");
    } else {
        Destroy();
        Tools::ShowBackButton();
        Tools::LoadScene(scene, SoundFx::FootstepsSnow);
    }
}
