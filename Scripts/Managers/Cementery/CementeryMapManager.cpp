/*
 * Shows the travel map as a window and takes the player to the chosen scene, unless a loss is due
 * first. GoToScene checks a recorded loss, then the carried body, then the open coffin, and loads
 * the scene only if none applies. Each of those paths goes through Close, which closes the window
 * and then destroys the map object.
 */
#include "Scripts/Managers/Cementery/CementeryMapManager.h"

#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCemetery.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Cementery/CementeryBaseManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CementeryMapManager);

void CementeryMapManager::Describe(Engine::TypeInfo& t) {
    t.Operation("Show", &CementeryMapManager::Show);
    t.Operation("Close", &CementeryMapManager::Close);
    t.Operation("Destroy", &CementeryMapManager::Destroy);
    t.Operation("GoToScene", &CementeryMapManager::GoToScene);
}

void CementeryMapManager::Awake() { gameObject()->SetName(General::IngameMissionModal); }

void CementeryMapManager::OnDestroy() { window_.Lower(this); }

void CementeryMapManager::Show() {
    // The back key closes the map through its own close, like every other way out.
    window_.Show(this, Engine::Bind(this, &CementeryMapManager::Close));
}

void CementeryMapManager::Close() {
    window_.Close(this);
    Destroy();
}

void CementeryMapManager::Destroy() {
    window_.Drop(this);
    Engine::Destroy(gameObject());
}

void CementeryMapManager::GoToScene(const std::string& scene) {
    using Base = CementeryBaseManager;
    // Choosing the current scene only gives a message; the map stays open for another choice.
    if (SceneLoader::GetActiveScene() == scene) {
        Base::Shout("already.there");
        return;
    }
    // Every way out closes the window first, the losses too.
    if (Base::Flag(PrefsKeys::Lost)) {
        Close();
        GameController::Instance()->FinishMission();
        return;
    }
    // The mausoleum is the one destination that silences the birds; for the others the loop is
    // left as it is.
    if (scene == Scenes::CemeteryMausoleum) Base::StopBirds();
    // The order decides the loss: carrying the body with the coffin open gives loss 1, not 4.
    if (Base::Held(Common::DeadBody)) {
        Close();
        Base::LoseNow(1);
    } else if (Base::Flag(PrefsKeysCemetery::CoffinOpen)) {
        Close();
        Base::LoseNow(4);
    } else {
        Close();
        Tools::LoadScene(scene, SoundFx::FootstepsSnow);
    }
}
