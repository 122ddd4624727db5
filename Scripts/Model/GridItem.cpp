/*
 * Runs one slot of the inventory grid: clicks, hovering and dragging, plus the item window and the
 * hint sold from it. A click views the item or uses it; use first tries the items with a behaviour
 * of their own, and otherwise selects a first item and combines it with a second. The selected
 * slot, the hovered slot and the drag flag live in the GridManager the slots share, so the enter
 * and exit events of one slot decide where the drag of another ends. GridManager::DoCombination
 * does the combining. The hint path leads from the item window through a purchase window, paid by
 * coins or a rewarded ad, to the pager.
 */
#include "Scripts/Model/GridItem.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "Engine/Canvas.h"
#include "Engine/Debug.h"
#include "Engine/Operations.h"
#include "Engine/Resources.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Airport.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Items/Cemetery.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Items/Mansion.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Items/OilStation.h"
#include "Scripts/Constants/Items/AmusementPark.h"
#include "Scripts/Constants/Items/Rocketry.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysAirport.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Prefs/PrefsKeysCemetery.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Prefs/PrefsKeysNationalPark.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Constants/Prefs/PrefsKeysRocketry.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Dialog/Shout.h"
#include "Scripts/Help/Pager.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Managers/Bank/PaperModal.h"
#include "Scripts/Managers/Cruise/SoundRecorderModal.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Model/ItemsModal.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/GenericModal.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(GridItem);

namespace {

using Engine::GameObject;

constexpr float kHoverScale = 1.1f;
constexpr float kPreviewFadeOut = 0.25f;
constexpr float kRewardedPause = 0.5f;
constexpr int kHintSortingOrder = 15;
constexpr int kChemicalLights = 7;  // the lights to place; the text counts those still missing
constexpr const char* kPaperModal = "PaperModal";
constexpr const char* kPapersTemplate = "Prefabs/Bank/Papers";

std::string Lower(std::string text) {
    // The character goes in as unsigned char because std::tolower is undefined for negative values
    // other than EOF. Work is byte by byte.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of blanks only becomes empty. Past this test the search from the end must find a
    // character, so the length below cannot underflow.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void ShoutKey(const std::string& key) { GameController::Instance()->Shout(key); }

bool Flag(const std::string& key) { return Tools::GetPrefBool(key); }
void ClearFlag(const std::string& key) { Tools::SetPrefBool(key, false); }

// Added by a click on an item: no toast, no sound, no flight; with or without its progress step.
void AddQuietly(HUD& hud, const std::string& item, bool withPref) { hud.AddItem(item, false, false, false, withPref); }

// The descriptions come with the mission's scripts; without them the window stays shut. Counted,
// so that a strict run finds a description the script lacks.
void NoDescription(const std::string& key) {
    Engine::Debug::LogWarning("no item description \"" + key + "\" in the loaded scripts");
    Engine::Debug::LogMiss("item description", key);
}

// A one-button notice over the game.
void ShowResultModal(const std::string& title, const std::string& body) {
    if (GenericUIModal* modal = GenericUIModal::Create()) modal->Show(title, body, Tools::GetString("Ok"), std::nullopt, {}, {});
}

// A mission window opened from the inventory: nothing while a window of that name is up with a
// generic window showing; otherwise the panel closes and `show` opens the new window.
void OpenViewer(HUD& hud, const char* objectName, const char* templatePath, const std::function<void(GameObject&)>& show) {
    if (GameObject::FindGlobal(objectName) && GenericModal::Showing) return;
    hud.HideInventory(true);
    // By now the panel is closed. If the template does not load, no window opens, but the mouse
    // text is still cleared.
    auto file = Engine::Resources::Load(templatePath);
    if (GameObject* window = file ? Engine::Instantiate(file) : nullptr) show(*window);
    hud.UpdateMouseText("");
}

// A picture window of its own name (the card, the flyer).
void OpenGenericViewer(HUD& hud, const char* name, const char* templatePath) {
    OpenViewer(hud, name, templatePath, [name](GameObject& window) {
        // OpenViewer searches by this same name on the next click, so the window has to carry it
        // for the guard against a second copy to work.
        window.SetName(name);
        if (auto* modal = window.GetComponent<GenericModal>())
            modal->Show();
        else
            Engine::Debug::LogError(std::string(name) + ": the window has no GenericModal");
    });
}

// A map window whose manager comes with its mission; reached by its type's name.
void OpenMap(HUD& hud, const char* templatePath, const char* managerType) {
    // The manager is called by type and operation name, so this file needs none of their headers;
    // the strings must match the registered names.
    OpenViewer(hud, General::IngameMissionModal, templatePath,
               [managerType](GameObject& window) { Engine::Operations::Call(&window, managerType, "Show"); });
}

}  // namespace

void GridItem::Describe(Engine::TypeInfo& t) {
    t.Field("empty", &GridItem::empty);
    t.Field("selected", &GridItem::selected);
    t.Field("itemName", &GridItem::itemName);
    t.Field("index", &GridItem::index);
    t.Field("imageItem", &GridItem::imageItem);
    t.Field("imageEmpty", &GridItem::imageEmpty);
    t.Field("imageText", &GridItem::imageText);
    t.Field("container", &GridItem::container);
    t.Field("clickDisabled", &GridItem::clickDisabled);
    t.Field("notAnItem", &GridItem::notAnItem);
    t.Operation("SetName", &GridItem::SetName);
    // ShowItemModal has two overloads, so its address would be ambiguous here; ShowOwnItemModal
    // stands in under the plain name.
    t.Operation("ShowItemModal", &GridItem::ShowOwnItemModal);
    t.Operation("ShowHintsModal", &GridItem::ShowHintsModal);
    t.Operation("ShowPager", &GridItem::ShowPager);
    t.Operation("OpenStore", &GridItem::OpenStore);
}

void GridItem::Start() { Grid(); }

GridManager* GridItem::Grid() {
    // Looked up on first need: a slot made this frame hears pointer events before its Start.
    // The HUD names its grid: a search of its whole tree for every slot it makes costs more.
    if (!gridManager && HUD::Exists()) {
        HUD* hud = HUD::Instance();
        gridManager = hud->gridManager ? hud->gridManager.Get() : hud->gameObject()->GetComponentInChildren<GridManager>(true);
    }
    // The slot's own parent is the fallback. If that has no GridManager either, the result is
    // null, which callers must check; nothing is cached then, and the next call searches again.
    if (!gridManager && gameObject()->parent()) gridManager = gameObject()->parent()->GetComponent<GridManager>();
    return gridManager.Get();
}

void GridItem::SetScale(float scale) {
    if (container) container->transform().localScale = {scale, scale, 1.0f};
}

std::optional<std::string> GridItem::FirstLine(const std::string& key) {
    std::shared_ptr<::Shout> record = LocalizationManager::GetInstance().GetShout(key);
    // Each test guards the next dereference, so their order matters. A missing line gives nullopt,
    // while a line whose text is empty is still returned, and callers can tell the two apart.
    if (!record || record->lines.empty() || !record->lines.front() || !record->lines.front()->value) return std::nullopt;
    return *record->lines.front()->value;
}

// An itemName of "Rope" gives "view.item.hint.rope". The same string is the script key of the hint
// and the preference that records it as bought, so changing its form would lose the purchases
// already stored.
std::string GridItem::GetItemHintName() const { return "view.item.hint." + Lower(itemName); }

// Clicks.

void GridItem::OnPointerClick(Engine::PointerEventData& data) {
    if (!HUD::Exists()) return;
    HUD& hud = *HUD::Instance();
    if (hud.movingInventory) return;
    if (data.button == Engine::PointerButton::Secondary || data.button == Engine::PointerButton::Middle) return;
    // Tested before clickDisabled, so an empty slot closes the panel even while its clicks are
    // disabled.
    if (empty) {
        hud.HideInventory(true);
        return;
    }
    // True from OnBeginDrag to the end of OnEndDrag, so a click that arrives during a drag does
    // not also use the item.
    if (clickDisabled) return;
    // Comes before the tutorial test, so a click in the drag step still moves the dialogue on
    // although it uses nothing.
    hud.AdvanceDialog();
    // The tutorial's drag step combines by dragging only.
    if (hud.IsTutorialDragActivated()) return;
    if (hud.selectedAction == HUD::Action::VIEW)
        View(hud);
    else
        Use(hud);
}

bool GridItem::RoomForOneMore() const {
    // One free place is enough for a split too, since it removes one item and adds two: with MAX -
    // 1 items held, the count goes to MAX - 2 and then to MAX.
    if (static_cast<int>(ItemsManager::GetItems().size()) < ItemsManager::MAX) return true;
    ShoutKey("briefcase.full");
    return false;
}

void GridItem::UnloadCanoe(const char* body, const char* flag) {
    // Returns before anything changes, so with a full briefcase the flag stays set and the body
    // remains in the canoe for a later click.
    if (!RoomForOneMore()) return;
    SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::BodyFall1, SoundFx::BodyFall2});
    AddQuietly(*HUD::Instance(), body, false);
    ClearFlag(flag);
}

void GridItem::OpenPapers(HUD& hud) {
    hud.HideInventory(true);
    // Finds the window by the name it is given below, so a second click, from Use or from View,
    // opens no second copy. The panel has been closed by then either way.
    if (GameObject::FindGlobal(kPaperModal)) return;
    auto* papers = InstantiateTemplate<PaperModal>(kPapersTemplate);
    if (!papers) return;
    papers->gameObject()->SetName(kPaperModal);
    papers->Show(Engine::BindTo(papers, [paper = Engine::Ref<PaperModal>(papers)] { paper->Close(); }));
}

// The first matching branch wins, and a branch whose extra condition fails lets the item fall
// through to the last one. Shredded papers with the puzzle done, or a paddle before the success
// flag is set, are thus selected and combined like ordinary items.
void GridItem::Use(HUD& hud) {
    const std::string mission = Tools::GetCurrentMission();
    const std::string scene = SceneLoader::GetActiveScene();
    const std::string name = itemName;  // a split destroys this slot's object at the end of the frame

    if (name == Common::Pager) {
        hud.HideInventory(true);
        GameController::Instance()->ShowAdsModal(false);
    } else if (name == Bank::ShreddedPapers && mission == Missions::Bank && !Flag(PrefsKeysBank::PaperPuzzleDone)) {
        OpenPapers(hud);
    } else if (name == NationalPark::Paddle && Flag(PrefsKeys::Success)) {
        // Asked before the sound and the removal, so a full briefcase leaves the paddle whole.
        if (!RoomForOneMore()) return;
        SoundsManager::PlayEffect(SoundFx::Textile1);
        hud.RemoveItem(name);
        AddQuietly(hud, NationalPark::Rake, true);
        AddQuietly(hud, NationalPark::Plate, true);
        ClearFlag(PrefsKeysNationalPark::RakeUsed);
    } else if (name == NationalPark::CanoeWheel) {
        // One body a click, the heaviest load first; the canoe stays in the briefcase.
        if (Flag(PrefsKeysNationalPark::BodyBackpackRocksInCanoe))
            UnloadCanoe(NationalPark::DeadBodyBackpackRocks, PrefsKeysNationalPark::BodyBackpackRocksInCanoe);
        else if (Flag(PrefsKeysNationalPark::BodyBackpackInCanoe))
            UnloadCanoe(NationalPark::DeadBodyBackpack, PrefsKeysNationalPark::BodyBackpackInCanoe);
        else if (Flag(PrefsKeysNationalPark::BodyInCanoe))
            UnloadCanoe(Common::DeadBody, PrefsKeysNationalPark::BodyInCanoe);
        else if (scene == Scenes::NationalParkCamp) {
            // Reached only when none of the three load flags is set, so a canoe that still carries
            // a body is not taken apart.
            if (!RoomForOneMore()) return;
            hud.RemoveItem(name);
            AddQuietly(hud, NationalPark::Canoe, false);
            AddQuietly(hud, NationalPark::CartWheel, false);
        } else {
            ShoutKey("should.disarm.trailer.on.camp");
        }
    } else if (name == Cruise::RoomServiceBody && mission == Missions::Cruise) {
        if (scene == Scenes::CruiseFirstClassRoom || scene == Scenes::CruiseThirdClassRoom ||
            scene == Scenes::CruiseSharksSuperior) {
            if (!RoomForOneMore()) return;
            hud.RemoveItem(name);
            AddQuietly(hud, Cruise::RoomService, false);
            AddQuietly(hud, Common::DeadBody, false);
            ClearFlag(PrefsKeysCruise::BodyInServiceCart);
        } else {
            ShoutKey("get.body.out.of.cart.forbidden");
        }
    } else if (name == Cemetery::DeadBodyTrashcan) {
        // The water flag matters in zone B only; in other scenes the bin can be emptied without
        // it.
        if (scene == Scenes::CemeteryZoneB && !Flag(PrefsKeysCemetery::WaterZoneB)) {
            ShoutKey("people.right.there");
        } else {
            if (!RoomForOneMore()) return;
            ClearFlag(PrefsKeysCemetery::DeadBodyInTrashcan);
            SoundsManager::PlayEffect(SoundFx::BodyFall2);
            hud.RemoveItem(name);
            AddQuietly(hud, Common::DeadBody, false);
            AddQuietly(hud, Cemetery::GarbageBin, false);
        }
    } else {
        GridManager* grid = Grid();
        GridItem* first = grid ? grid->selectedItem.Get() : nullptr;
        // Items are compared by name, not by slot: clicking the selected item again, or another
        // slot with the same item, selects it and does not try to combine it with itself.
        if (!first || first->itemName == name)
            Select(hud);
        else
            Combine(hud, *first);
    }
}

void GridItem::Select(HUD& hud) {
    if (hud.IsTutorial()) hud.UpdateTutorial();
    hud.queuedItems.clear();
    hud.ShowSelectedItem(itemName);
    hud.HideInventory(true);
    selected = true;
    SoundsManager::PlayEffect(SoundFx::MouseOver);
    SetScale(kHoverScale);
    hud.UpdateMouseText(Tools::GetString("use_in", {Tools::GetString(itemName)}));
    // Makes this slot the first half of a pair. The next use of a slot with another name finds it
    // here and goes to Combine, and OnPointerEnter uses it to word its text. Without a grid the
    // slot only looks selected.
    if (GridManager* grid = Grid()) grid->selectedItem = this;
}

void GridItem::Combine(HUD& hud, GridItem& first) {
    GridManager* grid = Grid();
    // True means the pair was handled, and nothing more is done here. Only a refusal reaches the
    // clean-up below; without a grid the click ends silently.
    if (!grid || grid->DoCombination(&first, this)) return;
    ShoutKey("does.not.work");
    hud.UpdateMouseText("");
    SetScale(1.0f);
    // After a refused click the selection is dropped, so the next click starts a new pair.
    grid->selectedItem = nullptr;
    hud.HideSelectedItem(kPreviewFadeOut);
}

void GridItem::DescribeWith(const std::string& key, const std::vector<std::string>& parameters) {
    std::optional<std::string> line = FirstLine(key);
    if (!line) {
        NoDescription(key);
        return;
    }
    // Without parameters the line is shown as it stands and does not pass through Format.
    ShowItemModal(parameters.empty() ? *line : LocalizationManager::Format(*line, parameters));
}

// Branches that open a viewer return early, because OpenViewer clears the mouse text itself. The
// others, OpenPapers included, fall through to the shared clearing at the end.
void GridItem::View(HUD& hud) {
    const std::string mission = Tools::GetCurrentMission();
    const std::string own = "view.item." + Lower(itemName);

    if (itemName == OilStation::Barrel) {
        const bool stone = Flag(PrefsKeysOileStation::StoneInBarrel);
        const bool body = Flag(PrefsKeysOileStation::BodyInBarrel);
        // Both flags together must be tested first, or a barrel with stone and body would be
        // described as holding only the body. Stone alone gives the block text, and neither flag
        // the empty one.
        DescribeWith(stone && body ? "view.item.barrel.complete"
                     : body        ? "view.item.barrel.body"
                     : stone       ? "view.item.barrel.block"
                                   : "view.item.barrel.empty");
    } else if (itemName == Airport::Ticket && mission == Missions::Airport) {
        // A ticket number that was never stored shows as -1, the default passed here.
        DescribeWith("view.item.ticket", {Tools::GetString("AirportName") +
                                          std::to_string(Tools::GetPrefInt(PrefsKeysAirport::TicketNumber, -1))});
    } else if (itemName == Mansion::Invitation) {
        OpenGenericViewer(hud, "ModalCard", "Prefabs/Mansion/ModalCard");
        return;
    } else if (itemName == AmusementPark::Flyer) {
        OpenGenericViewer(hud, "Flyer", "Prefabs/AmusementPark/Flyer");
        return;
    } else if (itemName == Rocketry::ChemicalLights) {
        // Counts the stored positions: with 3 lights placed the text says 7 - 3 = 4 are missing.
        const int placed = static_cast<int>(
            Tools::GetPrefIntArrayUpTo(PrefsKeysRocketry::LightsInPosition, PrefsKeysRocketry::MaxLights).size());
        DescribeWith(own, {std::to_string(kChemicalLights - placed)});
    } else if (itemName == Rocketry::Boat) {
        DescribeWith(Flag(PrefsKeysRocketry::BoatFixed) ? "boat.fixed" : own);
    } else if (itemName == NationalPark::Map && mission == Missions::NationalPark) {
        OpenMap(hud, "Prefabs/NationalPark/MapModal", "NationalParkMapManager");
        return;
    } else if (itemName == Cemetery::Map && mission == Missions::Cemetery) {
        OpenMap(hud, "Prefabs/Cemetery/MapModal", "CementeryMapManager");
        return;
    } else if (itemName == Cruise::SoundRecorder && mission == Missions::Cruise) {
        OpenViewer(hud, "SoundRecorder", "Prefabs/Cruise/SoundRecorderModal", [](GameObject& window) {
            if (auto* recorder = window.GetComponent<SoundRecorderModal>()) recorder->Show({});
        });
        return;
    } else if (itemName == Bank::ShreddedPapers && mission == Missions::Bank) {
        // The counterpart of the test in Use: until the puzzle is done, viewing the papers opens
        // it as well, and afterwards they have a plain description.
        if (Flag(PrefsKeysBank::PaperPuzzleDone)) {
            DescribeWith(own);
        } else {
            OpenPapers(hud);
        }
    } else if (itemName == Mine::Map && mission == Missions::Mine) {
        OpenMap(hud, "Prefabs/Mine/MapModal", "MineMapManager");
        return;
    } else {
        ShowItemModal();
    }
    hud.UpdateMouseText("");
}

// Hovering.

void GridItem::OnPointerEnter(Engine::PointerEventData&) {
    if (empty || !HUD::Exists()) return;
    HUD& hud = *HUD::Instance();
    SetScale(kHoverScale);
    GridManager* grid = Grid();
    // During a drag this is the dragged slot, since OnBeginDrag selects it, so the text for two
    // items appears while dragging as well.
    GridItem* first = grid ? grid->selectedItem.Get() : nullptr;
    const std::string name = Tools::GetString(itemName);
    if (!first) {
        hud.UpdateMouseText(Tools::GetString(hud.selectedAction == HUD::Action::USE ? "use" : "view", {name}));
    } else if (first->itemName != itemName) {
        hud.UpdateMouseText(Tools::GetString("use_in_other", {Tools::GetString(first->itemName), name}));
        // Set only when a different item is selected. A drop on an empty slot, or on one with the
        // same item, therefore finds no target in OnEndDrag.
        grid->overItem = this;
    } else {
        hud.UpdateMouseText(Tools::GetString("use", {name}));
    }
}

void GridItem::OnPointerExit(Engine::PointerEventData&) {
    if (empty || !HUD::Exists()) return;
    HUD& hud = *HUD::Instance();
    SetScale(1.0f);
    GridManager* grid = Grid();
    if (!grid) return;
    // A drag that has left this slot must not end on it.
    grid->overItem = nullptr;
    // With nothing selected the corner text goes away; with a selection in use mode it returns to
    // the wording for the first item. In view mode a selection leaves the text alone.
    if (!grid->selectedItem)
        hud.CleanCornerText();
    else if (hud.selectedAction == HUD::Action::USE)
        hud.UpdateMouseText(Tools::GetString("use_in", {Tools::GetString(grid->selectedItem->itemName)}));
}

// Dragging.

void GridItem::OnBeginDrag(Engine::PointerEventData& data) {
    if (!HUD::Exists()) return;
    HUD& hud = *HUD::Instance();
    if (hud.selectedAction != HUD::Action::USE || hud.movingInventory) return;
    hud.AdvanceDialog();
    // Checked after the dialogue has advanced, so even a drag that starts on an empty slot moves
    // it on.
    if (!data.IsPrimary() || empty || notAnItem) return;
    GridManager* grid = Grid();
    if (!grid) return;
    // Marks a drag that was accepted. OnDrag and OnEndDrag do nothing without it, so the later
    // events of a refused drag leave the grid's shared state alone.
    dragging_ = true;
    clickDisabled = true;
    CreateDraggingItem(data.position);
    grid->draggingItem = true;
    grid->selectedItem = this;
}

void GridItem::CreateDraggingItem(Engine::Vector2 pointer) {
    // Without a picture there is nothing to follow the pointer, but the drag itself goes on and
    // can still end in a combination.
    if (!imageItem) return;
    // Under the grid's parent, so that it draws above every slot.
    GameObject* parent = gameObject()->parent() ? gameObject()->parent()->parent() : nullptr;
    GameObject* clone = Engine::Instantiate(*imageItem->gameObject(), parent);
    if (!clone) return;
    clone->SetName(kDragImageName);
    // Only a picture: the slots under the pointer must keep hearing it.
    clone->VisitDepthFirst([](GameObject& o) {
        o.area.reset();
        if (auto* image = o.GetComponent<Engine::Image>()) image->raycastTarget = false;
    });
    if (auto* image = clone->GetComponent<Engine::Image>()) image->sprite = imageItem->sprite;
    // The pointer has only x and y; z is taken from the slot's own picture so that the copy keeps
    // its depth.
    clone->transform().SetPosition({pointer.x, pointer.y, imageItem->transform().position().z});
    draggingItem = clone;
}

void GridItem::OnDrag(Engine::PointerEventData& data) {
    if (!dragging_ || !draggingItem || !imageItem) return;
    draggingItem->transform().SetPosition({data.position.x, data.position.y, imageItem->transform().position().z});
}

void GridItem::OnEndDrag(Engine::PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    GridManager* grid = Grid();
    if (grid) grid->draggingItem = false;
    // The kept reference is used first; the search by name is the fallback for when it no longer
    // leads to an object.
    if (draggingItem)
        Engine::Destroy(draggingItem.Get());
    else if (GameObject* clone = GameObject::FindGlobal(kDragImageName))
        Engine::Destroy(clone);
    draggingItem = nullptr;
    HUD* hud = HUD::Exists() ? HUD::Instance() : nullptr;
    // Dragging A over B: OnBeginDrag selected A, and entering B, whose name differs, stored B as
    // the hovered slot, so A is combined with B. If either is null, the drop counts as one
    // outside.
    if (grid && grid->selectedItem && grid->overItem) {
        if (hud) hud->UpdateMouseText("");
        if (!grid->DoCombination(grid->selectedItem.Get(), grid->overItem.Get())) {
            ShoutKey("does.not.work");
            SetScale(1.0f);
        }
        // Cleared after success and refusal alike, so a drop on another item always ends the
        // selection.
        grid->selectedItem = nullptr;
    } else {
        // Dropped elsewhere: the dragged item stays the selected one, so a click on another slot combines.
        SetScale(1.0f);
        if (hud) hud->UpdateMouseText("");
    }
    // Undoes what OnBeginDrag set. The early return at the top skips this only for a drag that was
    // not accepted and so never disabled clicks.
    clickDisabled = false;
}

// The item window and the hint.

void GridItem::ShowItemModal() {
    // A slot without an item is passed over silently, whereas an item without a description is
    // logged and counted.
    if (itemName.empty()) return;
    std::optional<std::string> line = FirstLine("view.item." + Lower(itemName));
    if (!line) {
        NoDescription("view.item." + Lower(itemName));
        return;
    }
    ShowItemModal(*line);
}

void GridItem::ShowItemModal(const std::string& content) {
    auto* modal = InstantiateTemplate<ItemsModal>(kItemModalTemplate);
    if (!modal) return;
    // Set per mission by ShowPager. Once it is true the button leads straight to the pager, so the
    // same hint is not charged twice.
    const bool bought = Tools::GetPrefBool(Tools::GetCurrentMission(), GetItemHintName(), false);
    ItemsModal::Action positive = bought ? ItemsModal::Action(Engine::Bind(this, &GridItem::ShowPager))
                                         : ItemsModal::Action(Engine::Bind(this, &GridItem::ShowHintsModal));
    // Japanese text is shown without the added quotation marks.
    const std::string body = Tools::IsJapaneseLanguage() ? Trim(content) : Trim("\"" + content + "\"");
    modal->Show(itemName, Tools::GetString(itemName), body, Tools::GetString("view_hint"), Tools::GetString("Close"),
                std::move(positive), {});
}

void GridItem::ShowHintsModal() {
    GenericUIModal* modal = GenericUIModal::Create();
    if (!modal) return;
    if (auto* canvas = modal->GetComponent<Engine::Canvas>()) canvas->sortingOrder = kHintSortingOrder;
    const int coins = Tools::GetCoins();
    const std::string title = Tools::GetString("buy_hint_title");
    if (coins >= 1) {
        modal->Show(title,
                    Tools::GetString("item_coin_get_hint", {std::to_string(coins), std::to_string(General::ItemHintCost)}),
                    Tools::GetString("yes"), Tools::GetString("no"), Engine::BindTo(this, [this] {
                        // The price is taken first; ShowPager then records the hint as bought, and
                        // the next look at this item skips the purchase window.
                        Tools::UpdateCoins(-General::ItemHintCost);
                        ShowPager();
                    }),
                    {});
    } else {
        // The shop opens once this window has closed, so that its close does not end the shop's modal state.
        modal->Show(title, Tools::GetString("buy_hint_no_coins"), Tools::GetString("yes"), Tools::GetString("store"),
                    Engine::Bind(this, &GridItem::WatchRewarded),
                    Engine::BindTo(this, [this] { Invoke("OpenStore", 0.0f); }));
    }
}

// Also reached by name through Invoke in ShowHintsModal, so the name registered in Describe has to
// stay the same as the string there.
void GridItem::OpenStore() {
    if (HUD::Exists()) HUD::Instance()->ClickStore();
}

void GridItem::WatchRewarded() {
    // Stays true until ProcessRewarded runs, so it covers the pause after the ad as well as the ad
    // itself.
    showingRewarded = true;
    AdsManager* ads = AdsManager::Instance();
    ads->ShowingAd = true;
    // The callback only starts a routine; the result is dealt with in ProcessRewarded, not inside
    // the ad's own call.
    ads->ShowRewardedAd(Engine::BindTo(this, [this](bool success) { StartRoutine(WaitAndResume(success)); }));
}

Engine::Routine GridItem::WaitAndResume(bool success) {
    // One frame and then half a second pass before a window opens on the result.
    co_await Engine::NextFrame();
    co_await Engine::WaitForSeconds(kRewardedPause);
    ProcessRewarded(success);
}

void GridItem::ProcessRewarded(bool success) {
    showingRewarded = false;
    // A watched ad pays for the hint in full, so no coins are taken on this path. A failed one
    // records nothing, and the hint can be asked for again.
    if (success)
        ShowPager();
    else
        ShowResultModal(Tools::GetString("PurchaseFailedTitle"), Tools::GetString("PurchaseFailedBody"));
}

void GridItem::ShowPager() {
    Tools::SetPrefGlobalBool(PrefsKeys::PagerUsed, true);
    // Written before the pager is created, so the hint counts as bought even if no pager can be
    // made, and the item window will offer it again without payment. Coins, ad and a repeated view
    // all end here; writing true again on a repeat changes nothing.
    Tools::SetPrefBool(Tools::GetCurrentMission(), GetItemHintName(), true);
    Pager* pager = Pager::Create();
    if (!pager) return;
    // A hint missing from the script is shown below as empty text and, unlike a missing
    // description, is not logged here.
    pager->DisableMoreHints();
    // The hint line as the script has it; a tap closes the pager.
    pager->Show(true, false, FirstLine(GetItemHintName()).value_or(""));
}
