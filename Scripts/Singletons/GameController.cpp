/*
 * Turns each frame's keys and touches into hint requests, the spotlight reveal, item actions and
 * tap marks, and runs the pause. A single persistent controller is kept in instance_: Instance()
 * makes it on demand, while Awake registers it and brings up the HUD and the localization. Update
 * polls the input and ends with the pending hint announcement. ShowPauseModal stops time and
 * sounds and hands its window EndPauseModal, which starts them again.
 */
#include "Scripts/Singletons/GameController.h"

#include "Engine/Canvas.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Resources.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/PauseModal.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/Tools.h"

using Engine::GameObject;
using Engine::Input;
using Engine::KeyCode;

ENGINE_REGISTER_COMPONENT(GameController);

Engine::Ref<GameController> GameController::instance_;

namespace {

constexpr const char* kTapMarkTemplate = "Prefabs/Common/TapMark";
constexpr int kTapMarkSortingOrder = 10;
constexpr float kTapMarkSeconds = 0.5f;

bool Present(const char* name) { return GameObject::FindGlobal(name) != nullptr; }

// The pause leaves the sounds paused while one of these windows is open over it.
bool SettingsWindowOpen() { return Present("ControlsUIModal") || Present("ConfigurationModal"); }

bool InventoryOpen() { return HUD::Instance()->showingInventory; }

}  // namespace

void GameController::Describe(Engine::TypeInfo& t) {
    t.Field("newHint", &GameController::newHint);
    t.Field("moreAds", &GameController::moreAds);
    t.Operation("DefaultHit", &GameController::DefaultHit);
    t.Operation("ShowPauseModal", &GameController::ShowPauseModal);
    t.Operation("EndPauseModal", &GameController::EndPauseModal);
    DescribeMission(t);
}

GameController* GameController::Instance() {
    if (!instance_) {
        if (GameController* made = InstantiateTemplate<GameController>("Prefabs/GameController")) {
            made->gameObject()->SetName("GameController");
            // Covers a template whose Awake has not registered it yet; without this the fallback
            // below would add a second controller.
            if (!instance_) instance_ = made;
        }
        if (!instance_) GameObject::Create("GameController")->AddComponent<GameController>();
    }
    return instance_.Get();
}

// Asks without the side effect of Instance(), which would create a controller.
bool GameController::Exists() { return static_cast<bool>(instance_); }

void GameController::Awake() {
    if (!instance_) {
        // Registered before Initialize, so that anything started there that asks for Instance()
        // gets this controller and does not build another.
        instance_ = this;
        Initialize();
        Engine::DontDestroyOnLoad(gameObject());
    } else if (instance_.Get() != this) {
        Engine::Destroy(gameObject());
    }
}

void GameController::Initialize() {
    HUD::Instance();
    LocalizationManager::GetInstance();
}

void GameController::Update() {
    if ((Input::GetKeyUp(KeyCode::S) || Input::touchCount() > 1) && !Tools::showingSpotlights && !InventoryOpen() &&
        !HUD::Instance()->IsTutorial())
        Tools::ShowSpotlights();

    if (Input::GetKeyUp(KeyCode::H) && !HUD::Instance()->IsTutorial()) ShowAdsModal(false);

    if ((Input::GetKeyUp(KeyCode::V) || Input::GetKeyUp(KeyCode::C)) && InventoryOpen()) {
        // When both keys are released in the same frame, viewing wins and the item is not used.
        if (Input::GetKeyUp(KeyCode::V))
            HUD::Instance()->ViewItem();
        else
            HUD::Instance()->UseItem();
    }

    // The check has to run each frame, tap or not, because it also clears Interactable::click.
    if (CheckForSingleTouch()) ShowTapMark();

    CheckNewHint();
}

void GameController::OnDestroy() {
    // A pause never outlives the controller.
    Engine::Time::SetTimeScale(1.0f);
}

// True only in the frame where a lone finger lifts and the gesture was not a two-finger one. With
// no touch, or with two or more, it stops after clearing the click flag.
bool GameController::CheckForSingleTouch() {
    Interactable::click = false;
    if (Input::touchCount() != 1) return false;
    const Engine::Touch touch = Input::GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Ended && !Interactable::multitouch) return true;
    // The first finger of a new gesture after a two-finger press puts the reveal away.
    if (touch.phase == Engine::TouchPhase::Began && Interactable::multitouch && Tools::showingSpotlights)
        Tools::ForceHideSpotlights();
    return false;
}

void GameController::ShowTapMark() {
    if (InventoryOpen() || General::ShowingModal || Present("ConfigurationModal")) return;
    auto file = Engine::Resources::Load(kTapMarkTemplate);
    GameObject* mark = file ? Engine::Instantiate(file) : nullptr;
    if (!mark) {
        Engine::Debug::LogMiss("template", kTapMarkTemplate);
        return;
    }
    mark->SetName("TapMark");
    if (auto* canvas = mark->GetComponent<Engine::Canvas>()) canvas->sortingOrder = kTapMarkSortingOrder;
    if (GameObject* dot = mark->Find("Mark")) {
        const Engine::Vector2 at = Input::mousePosition();
        dot->transform().SetPosition({at.x, at.y, 0.0f});
        // The fade and the delayed destruction below share the same 0.5 seconds, so the mark goes
        // just as it has become invisible. Change both together.
        Tools::FadeOutUIImage(dot, kTapMarkSeconds);
    } else {
        Engine::Debug::LogMiss("tap mark child", std::string(kTapMarkTemplate) + "/Mark");
    }
    Engine::Destroy(mark, kTapMarkSeconds);
}

void GameController::Shout(const std::string& key) { Shout(key, {}); }

void GameController::Shout(const std::string& key, const std::vector<std::string>& pars) {
    // With no dialog controller in the HUD the shout is dropped silently.
    if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->Shout(key, pars);
}

void GameController::DefaultHit() {
    DialogController* dialog = HUD::Instance()->dialogController.Get();
    if (dialog && (dialog->ShowingOptions || dialog->ShowingDialog)) dialog->ClickEmpty();
}

// Works as a toggle: a second request while the window is open ends the pause and closes it.
void GameController::ShowPauseModal() {
    if (GameObject* open = GameObject::FindGlobal(PauseModal::ObjectName)) {
        EndPauseModal();
        if (auto* modal = open->GetComponent<PauseModal>()) modal->Close();
        return;
    }
    if (GameObject* itemView = GameObject::FindGlobal("ItemsModal")) Engine::Destroy(itemView);
    // Without its window the pause could never be ended: the game goes on instead.
    PauseModal* modal = PauseModal::Create();
    if (!modal) return;
    // Time stops only once the window exists, and every way out of the pause has to go through
    // EndPauseModal or set the scale back to 1 itself.
    Engine::Time::SetTimeScale(0.0f);
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PauseAllAudios();
    modal->Show(Engine::Bind(this, &GameController::EndPauseModal));
}

void GameController::EndPauseModal() {
    // Time runs again even when a settings window keeps the sounds paused.
    Engine::Time::SetTimeScale(1.0f);
    if (SettingsWindowOpen()) return;
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->ResumeAllAudios();
}

void GameController::CheckNewHint() {
    if (!newHint) return;
    // Cleared first, so the effect plays once for each time the flag is set and not on every
    // frame.
    newHint = false;
    HUD::Instance()->PagerIconEffect();
}

void GameController::Destroy() {
    if (instance_) Engine::Destroy(instance_->gameObject());
}
