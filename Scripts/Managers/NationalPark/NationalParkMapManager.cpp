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

void NationalParkMapManager::OnDestroy() {
    if (!flagsRaised_) return;
    flagsRaised_ = false;
    WindowStack::Close(this);
    Tools::ShowBackButton();
}

void NationalParkMapManager::Show() {
    Tools::HideBackButton();
    WindowStack::Open(this, Engine::Bind(this, &NationalParkMapManager::Close));
    if (Engine::GameObject* panel = gameObject()->Find("Panel"))
        if (auto* image = panel->GetComponent<Engine::Image>()) {
            Engine::Color c = image->color;
            c.a = 0.5f;
            image->color = c;
        }
    flagsRaised_ = true;
}

void NationalParkMapManager::Close() {
    Tools::ShowBackButton();
    if (Engine::GameObject* panel = gameObject()->Find("Panel"))
        if (auto* image = panel->GetComponent<Engine::Image>()) {
            Engine::Color c = image->color;
            c.a = 0.0f;
            image->color = c;
        }
    if (HUD::Exists() && HUD::Instance()->IsDialogShowing())
        if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->ClickEmpty();
    Destroy();
}

void NationalParkMapManager::Destroy() {
    if (flagsRaised_) {
        flagsRaised_ = false;
        WindowStack::Close(this);
    }
    Engine::Destroy(gameObject());
}

void NationalParkMapManager::GoToScene(const std::string& scene) {
    using Base = NationalParkBaseManager;
    const std::string active = SceneLoader::GetActiveScene();
    if (Base::CarryingBody()) {
        Base::ShoutKey("put.back.body.kayak");
    } else if (active == scene) {
        Base::ShoutKey("already.there");
    } else if (Base::Flag(PrefsKeys::Lost)) {
        Close();
        GameController::Instance()->FinishMission();
    } else if (scene == Scenes::NationalParkEntrance && Base::Held(NationalPark::CanoeWheel)) {
        Base::ShoutKey("canoe.guard");
    } else if (active == Scenes::NationalParkCamp && Base::Held(NationalPark::Canoe)) {
        Base::ShoutKey("canoe.needs.trailer");
    } else {
        Destroy();
        Tools::ShowBackButton();
        Tools::LoadScene(scene, SoundFx::FootstepsSnow);
    }
}
