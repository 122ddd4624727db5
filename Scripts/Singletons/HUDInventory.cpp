// The inventory side of the HUD: the briefcase panel and its click modes, the pointer label, the
// selected-item preview, the pick-up toasts, the flight of a picked object and the way items go in
// and out.
//
// The panel moves through four states:
//   closed   showingInventory, movingInventory, Showing and processing all false;
//   opening  ShowInventory: showingInventory, movingInventory and processing set;
//   open     the backdrop fade has ended: movingInventory and processing clear, Showing set;
//   closing  HideInventory: movingInventory and processing set again. The slide's end clears
//            movingInventory and showingInventory, the backdrop's 0 s fade after it Showing and
//            processing.
// Requests that arrive while it slides are dropped, not queued.
//
// The small panel "PickedItem" is idle, a toast (3 s each, queued in pick order) or the preview of
// the selected item; a toast waits while the preview is up or fading out.

#include <cmath>
#include <exception>

#include "Engine/Camera.h"
#include "Engine/Debug.h"
#include "Engine/Ease.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Resources.h"
#include "Engine/Screen.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/SpriteHelper.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/PrefsTransaction.h"

using Engine::GameObject;
using Engine::Tweens;

namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kTutorialSlideSeconds = 0.1f;
constexpr float kOpenOffset = -1200.0f;
constexpr float kBackdropOpenAlpha = 0.5f;
constexpr float kPreviewFadeSeconds = 0.5f;
constexpr float kToastFadeSeconds = 0.5f;
constexpr float kToastHoldSeconds = 2.0f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kFlightAlpha = 0.3f;
constexpr int kFlightSortingOrder = 10;
constexpr const char* kToastId = "item_sequence_pick";
constexpr const char* kFlightId = "item_move";
constexpr const char* kModeAtlas = "Inventory";  // the common sheet of the mode buttons
constexpr const char* kSlotDragImage = "CLONE";

// Windows that keep the panel shut while they are up.
constexpr const char* kBlockingWindows[] = {"ConfigurationModal", "ControlsUIModal", "PauseModal", "ShopModal"};

std::string ItemAtlas(const std::string& mission) { return "Sprites/Items/" + mission + "Items"; }

Engine::Image* ImageOf(GameObject* object) { return object ? object->GetComponent<Engine::Image>() : nullptr; }

Engine::Image* ChildImage(GameObject* parent, const char* name) {
    return parent ? ImageOf(parent->Find(name)) : nullptr;
}

Engine::Text* ChildText(GameObject* parent, const char* name) {
    GameObject* child = parent ? parent->Find(name) : nullptr;
    return child ? child->GetComponent<Engine::Text>() : nullptr;
}

void SetActive(const Engine::Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetButtonSprite(const Engine::Ref<Engine::Button>& button, const char* sprite) {
    if (Engine::Image* image = button ? button->GetComponent<Engine::Image>() : nullptr)
        image->sprite = SpriteHelper::GetGenericSpriteInAtlas(kModeAtlas, sprite);
}

void ShowMode(HUD& hud, HUD::Action action) {
    const bool view = action == HUD::Action::VIEW;
    SetButtonSprite(hud.viewButton, view ? "view_selected" : "view");
    SetButtonSprite(hud.useButton, view ? "use" : "use_selected");
}

void LogFailure(const std::string& what, const std::string& item, const std::string& why) {
    Engine::Debug::LogError(what + item);
    Engine::Debug::LogError(why);
}

void ShowNextQueued(HUD& hud) {
    if (hud.queuedItems.empty()) return;
    const std::string next = hud.queuedItems.front();
    hud.queuedItems.pop_front();
    hud.ShowPickedItem(next);
}

// Half the size of what an object's clickable area covers, in world units.
Engine::Vector3 HalfWorldSize(const GameObject& object, const Engine::Camera& camera) {
    if (!object.area) return {};
    const Engine::Vector3 a = camera.ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    const Engine::Vector3 b = camera.ScreenToWorldPoint({object.area->width, object.area->height, 0.0f});
    return {std::fabs(b.x - a.x) / 2.0f, std::fabs(b.y - a.y) / 2.0f, 0.0f};
}

}  // namespace

float HUD::InventoryClosedY() {
    // The template places the panel at rest; that is where every slide starts from or returns to.
    if (!inventoryClosedYKnown_ && inventory) {
        inventoryClosedY_ = inventory->transform().localPosition.y;
        inventoryClosedYKnown_ = true;
    }
    return inventoryClosedY_;
}

void HUD::ShowInventory() {
    if (dialogController && (dialogController->ShowingOptions || dialogController->ShowingDialogOnly)) return;
    if (FadingOut || FadingIn || General::ActionsInactive) return;
    if (GameObject::AnyFoundGlobal(kBlockingWindows)) return;
    if (GameObject* map = GameObject::FindGlobal("MapModal")) Engine::Destroy(map);
    Engine::Input::SetMultiTouchEnabled(false);
    if (movingInventory) return;
    if (Showing()) {
        HideInventory(false);
        return;
    }
    if (!initalizingTutorial) SoundsManager::PlayEffect(SoundFx::BriefcaseOpen);
    showingInventory = movingInventory = true;
    Tools::HideBackButton();
    const bool tutorial = IsTutorial();
    if (tutorial && !initalizingTutorial) UpdateTutorial();
    if (Tools::showingSpotlights) Tools::ForceHideSpotlights();
    // Opening closes a shout; a conversation line or menu has refused the opening above.
    if (dialogController && (dialogController->ShowingOptions || dialogController->ShowingDialog))
        dialogController->ClickEmpty();
    ShowMode(*this, Action::USE);
    if (blur) blur->SetEnabled(true);
    selectedAction = Action::USE;
    processing = true;

    const float duration = initalizingTutorial ? 0.0f : tutorial ? kTutorialSlideSeconds : kSlideSeconds;
    auto opened = Engine::BindTo(this, [this] {
        movingInventory = processing = false;
        Showing(true);
    });
    if (Engine::Image* backdrop = ImageOf(inventory.Get()))
        Tweens::FadeImage(backdrop, kBackdropOpenAlpha, duration).OnComplete(opened);
    else
        opened();  // a panel without its backdrop must not stay "moving" for ever
    if (inventory)
        Tweens::MoveAnchoredY(inventory.Get(), InventoryClosedY() + kOpenOffset, duration).SetEase(Engine::Ease::InSine);
    UnselectItem();
}

void HUD::HideInventory(bool pSound) {
    if (FadingOut || FadingIn || movingInventory) return;
    Tools::ShowBackButton();
    Engine::Input::SetMultiTouchEnabled(true);
    if (gridManager) gridManager->selectedItem = nullptr;
    if (GameObject* dragImage = GameObject::FindGlobal(kSlotDragImage)) Engine::Destroy(dragImage);
    if (blur) blur->SetEnabled(false);
    processing = movingInventory = true;

    auto closed = Engine::BindTo(this, [this] {
        Showing(false);
        processing = false;
    });
    auto slid = Engine::BindTo(this, [this, closed] {
        movingInventory = showingInventory = false;
        if (Engine::Image* backdrop = ImageOf(inventory.Get()))
            Tweens::FadeImage(backdrop, 0.0f, 0.0f).OnComplete(closed);
        else
            closed();
    });
    if (inventory)
        Tweens::MoveAnchoredY(inventory.Get(), InventoryClosedY(), kSlideSeconds)
            .SetEase(Engine::Ease::InSine)
            .OnComplete(slid);
    else
        slid();
    if (pSound) SoundsManager::PlayEffect(SoundFx::BriefcaseClose);
    selectedAction = Action::USE;
}

void HUD::ViewItem() {
    if (selectedAction == Action::VIEW || IsTutorial()) return;
    selectedAction = Action::VIEW;
    ShowMode(*this, Action::VIEW);
    UpdateMouseText(Tools::GetString("view_alone"));
}

void HUD::UseItem() {
    if (selectedAction == Action::USE) return;
    ShowMode(*this, Action::USE);
    selectedAction = Action::USE;
    UpdateMouseText(Tools::GetString("use_alone"));
}

void HUD::UpdateMouseText(const std::string& text) {
    if (!mouseText) return;
    mouseText->SetText(text);
    if (mouseTextTut) mouseTextTut->SetText(text);
}

void HUD::CleanCornerText() { UpdateMouseText(""); }

std::string HUD::MouseText() const { return mouseText ? mouseText->text : std::string(); }

void HUD::ShowSelectedItem(const std::string& item) {
    seqPickedItems.Kill();
    showingPickedItem = false;
    Engine::Image* panel = ImageOf(pickedItem.Get());
    Engine::Image* picture = ChildImage(pickedItem.Get(), "Item");
    if (Engine::Text* name = ChildText(pickedItem.Get(), "Name")) name->SetText("");
    SetActive(pickedItem, true);
    SetActive(briefcaseOpen, true);
    // The fade-out of the last preview would take this one down with it when it ends.
    if (panel) Tweens::Kill(panel);
    if (picture) Tweens::Kill(picture);
    fadingOutSelectedItem = false;
    if (picture) {
        picture->sprite = SpriteHelper::GetSpriteInAtlas("Items", item);
        Tweens::FadeImage(picture, 1.0f, kPreviewFadeSeconds);
    }
    if (panel) Tweens::FadeImage(panel, 1.0f, kPreviewFadeSeconds);
}

void HUD::HideSelectedItem() { HideSelectedItem(0.25f); }

void HUD::HideSelectedItem(float speed) {
    SetActive(briefcaseOpen, false);
    fadingOutSelectedItem = true;
    auto faded = Engine::BindTo(this, [this] {
        fadingOutSelectedItem = false;
        SetActive(pickedItem, false);
        ShowNextQueued(*this);
    });
    Engine::Image* picture = ChildImage(pickedItem.Get(), "Item");
    if (Engine::Image* panel = ImageOf(pickedItem.Get())) Tweens::FadeImage(panel, 0.0f, speed);
    if (picture)
        Tweens::FadeImage(picture, 0.0f, speed).OnComplete(faded);
    else
        faded();
}

void HUD::UnselectItem() {
    if (!gridManager || !gridManager->selectedItem) return;
    gridManager->selectedItem = nullptr;
    HideSelectedItem(0.25f);
    CleanCornerText();
}

void HUD::ClearSelectedItem() {
    if (gridManager) gridManager->selectedItem = nullptr;
}

void HUD::ShowPickedItem(const std::string& item) { ShowPickedItem(item, ItemAtlas(currentMission)); }

void HUD::ShowPickedItem(const std::string& item, const std::string& fullUrlAtlas) {
    Engine::Image* panel = ImageOf(pickedItem.Get());
    Engine::Image* picture = ChildImage(pickedItem.Get(), "Item");
    Engine::Text* name = ChildText(pickedItem.Get(), "Name");
    if (gridManager && gridManager->selectedItem && !showingInventory) {
        // The preview owns the panel: this toast waits for its fade-out, earlier ones are dropped.
        seqPickedItems.Kill();
        showingPickedItem = false;  // the killed toast ends nothing itself; left set, it would hold every later one
        queuedItems.clear();
        if (name) name->SetText("");
        gridManager->selectedItem = nullptr;
        queuedItems.push_back(item);
        return;
    }
    if (showingPickedItem || fadingOutSelectedItem) {
        queuedItems.push_back(item);
        return;
    }
    // Checked before any state changes, so a broken panel leaves the toasts idle rather than stuck.
    if (!panel || !picture || !name) {
        LogFailure("ShowPickedItem faild. Item is: ", item,
                   "the toast panel \"PickedItem\" lacks its image, its image \"Item\" or its text \"Name\"");
        return;
    }
    try {
        showingPickedItem = true;
        pickedItem->SetActive(true);
        picture->sprite = SpriteHelper::GetSpriteInAtlasFullURL(fullUrlAtlas, item);
        name->SetText(Tools::GetString(item));
        auto ended = Engine::BindTo(this, [this] {
            showingPickedItem = false;
            SetActive(pickedItem, false);
            ShowNextQueued(*this);
        });
        Engine::Sequence toast = Tweens::NewSequence();
        toast.AppendCallback(Engine::BindTo(this, [this] { SetActive(briefcaseOpen, true); }))
            .Append(Tweens::FadeImage(picture, 1.0f, kToastFadeSeconds))
            .Join(Tweens::FadeImage(panel, 1.0f, kToastFadeSeconds))
            .Join(Tweens::FadeText(name, 1.0f, kToastFadeSeconds))
            .AppendInterval(kToastHoldSeconds)
            .AppendCallback(Engine::BindTo(this, [this] { SetActive(briefcaseOpen, false); }))
            .Append(Tweens::FadeImage(picture, 0.0f, kToastFadeSeconds))
            .Join(Tweens::FadeImage(panel, 0.0f, kToastFadeSeconds))
            .Join(Tweens::FadeText(name, 0.0f, kToastFadeSeconds).OnComplete(ended));
        // The toast goes with the HUD.
        toast.SetId(kToastId).SetTarget(this);
        seqPickedItems = toast;
    } catch (const std::exception& e) {
        seqPickedItems.Kill();
        showingPickedItem = false;
        LogFailure("ShowPickedItem faild. Item is: ", item, e.what());
    }
}

bool HUD::AddItem(const std::string& name, bool showItem, bool playSound, bool move, bool withPref) {
    // An item already held needs no room and is no new pick-up to announce.
    const bool held = ItemsManager::ContainsItem(name);
    if (!held && static_cast<int>(ItemsManager::GetItems().size()) >= ItemsManager::MAX) {
        if (dialogController) dialogController->Shout("briefcase.full");
        return false;
    }
    // The item and its pick-up step are one fact of the save.
    Zeph::PrefsTransaction together;
    if (withPref) Tools::AddProgressPref(PrefsKeys::PickedItem + name, 1.0f);
    if (showItem && !held) {
        if (playSound) SoundsManager::PlayEffect(SoundFx::PickedItem);
        if (move) MoveItem(name, false);
        ShowPickedItem(name);
    }
    CleanCornerText();
    if (gridManager) {
        gridManager->AddItem(name);
    } else {
        // A HUD without its grid still keeps the list, which the next HUD's grid shows.
        Engine::Debug::LogMiss("object", "Inventory/Grid");
        ItemsManager::SaveItem(name);
    }
    return true;
}

void HUD::RemoveItem(const std::string& name) {
    if (gridManager) {
        gridManager->RemoveItem(name);
    } else {
        Engine::Debug::LogMiss("object", "Inventory/Grid");
        ItemsManager::DeleteItem(name);
    }
}

void HUD::MoveItem(const std::string& pName, bool isItem) { MoveItem(pName, isItem, {}, {}); }

void HUD::MoveItem(const std::string& pName, bool isItem, Engine::Vector3 pos, Engine::Vector3 scale) {
    GameObject* source = GameObject::FindGlobal(pName);
    if (!source) {
        // Items made by recipes have no scene object: no flight, and nothing to report.
        Tools::SetObjectActive(pName, "Items");
        source = GameObject::FindGlobal(pName);
    }
    if (!source) return;
    try {
        Engine::Camera* camera = Engine::Camera::main();
        if (!camera) {
            LogFailure("MoveItem failed. Item is: ", pName, "there is no camera to fly it to the screen's corner");
            Tools::InitSpriteFadedOut(source);
            return;
        }
        GameObject* clone = Engine::Instantiate(*source);
        if (!clone) {
            LogFailure("MoveItem failed. Item is: ", pName, "the object could not be copied");
            Tools::InitSpriteFadedOut(source);
            return;
        }
        const Engine::Vector3 corner = camera->ScreenToWorldPoint(
            {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()), 0.0f});
        const Engine::Vector3 half = HalfWorldSize(*source, *camera);
        // The flight is only a picture: nothing on it takes a tap.
        clone->VisitDepthFirst([](GameObject& o) {
            o.area.reset();
            if (auto* interactable = o.GetComponent<Interactable>()) Engine::Destroy(interactable);
        });
        Tools::InitSpriteFadedOut(source);

        auto* renderer = clone->GetComponent<Engine::SpriteRenderer>();
        if (isItem) {
            if (renderer) renderer->sprite = SpriteHelper::GetSpriteInAtlasFullURL(ItemAtlas(currentMission), pName);
            clone->transform().SetPosition(pos);
            clone->transform().localScale = scale;
        }
        if (renderer) renderer->sortingOrder = kFlightSortingOrder;
        Engine::Vector3 at = clone->transform().position();
        at.z = camera->transform().position().z + 1.0f;
        clone->transform().SetPosition(at);

        const Engine::Vector3 target{corner.x + half.x, corner.y + half.y, at.z};
        Engine::Sequence flight = Tweens::NewSequence();
        flight.Append(Tweens::Move(clone, target, kFlightSeconds)
                          .SetEase(Engine::Ease::InSine)
                          .OnComplete(Engine::BindTo(this, [this, landed = Engine::Ref<GameObject>(clone)] {
                              DestroyItem(landed.Get());
                          })));
        if (renderer) flight.Join(Tweens::FadeSprite(renderer, kFlightAlpha, kFlightSeconds));
        flight.SetId(kFlightId);
    } catch (const std::exception& e) {
        LogFailure("MoveItem failed. Item is: ", pName, e.what());
    }
}

void HUD::DestroyItem(GameObject* item) {
    if (item) Engine::Destroy(item);
}

bool HUD::IsDialogShowing() const {
    return dialogController && (dialogController->ShowingOptions || dialogController->ShowingDialog);
}

void HUD::AdvanceDialog() {
    if (IsDialogShowing()) dialogController->ClickEmpty();
}

// Kept apart from IsDialogShowing for its callers; a conversation line counts as much as a shout.
bool HUD::IsDialogShouting() const { return IsDialogShowing(); }

bool HUD::IsDialogConverstationShowing() const {
    return dialogController && (dialogController->ShowingOptions || dialogController->ShowingDialogOnly);
}
