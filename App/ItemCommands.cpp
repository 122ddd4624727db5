/*
 * Works inventory slots through pointer input instead of changing the inventory directly. A
 * gesture goes through fixed steps: Ready opens the briefcase and sets the mode, SlotPoint finds
 * where to touch, an Outcome notes the items held before, the tap or drag is queued, and a short
 * advance lets it land. The outcome is read then, and only afterwards does the game settle. Use
 * builds on ClickSlot and adds the tap in the room. Running the game can remove slots and even the
 * HUD, so pointers are fetched again after it.
 */
#include "App/ItemCommands.h"

#include <algorithm>
#include <optional>

#include "App/CommandLine.h"
#include "App/SceneView.h"
#include "App/TapPoint.h"
#include "Engine/GameObject.h"
#include "Engine/PointerInput.h"
#include "Engine/World.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Model/ItemsModal.h"
#include "Scripts/Utils/Tools.h"

namespace App {

namespace {

using Result = CommandInterpreter::Result;
using Items = std::vector<std::string>;

// Windows an inventory slot may open.
constexpr const char* kWindows[] = {"GenericUIModal", "PaperModal", "SoundRecorderModal", "ModalCard",
                                    "Flyer", "IngameMissionModal", "Pager"};

// Frames enough for a queued tap or drag to reach the slot, before a shout's time runs out.
constexpr float kGestureSeconds = 0.3f;

// Whether something the player can tap or drop on goes by `name` in `view`.
bool Reachable(const SceneView& view, const std::string& name) {
    // A lookup that ends in an error counts as well: only a name that gives neither an entry nor
    // an error is left for the briefcase to claim.
    const SceneView::Lookup found = view.Find(name, true);
    return found.entry || !found.error.empty();
}

// Items as the view shows them: "Iron rod [IronRod], Barrel".
std::string Joined(const Items& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + SceneView::Labelled(item);
    return out;
}

// Keeps the order of `a` and compares by presence, not by number: {A, A} minus {A} is empty.
Items Minus(const Items& a, const Items& b) {
    Items out;
    for (const std::string& item : a)
        if (std::find(b.begin(), b.end(), item) == b.end()) out.push_back(item);
    return out;
}

// Where a tap on the slot lands; `refusal` says why none can.
std::optional<Engine::Vector2> SlotPoint(const GridItem& slot, std::string& refusal) {
    const Engine::GameObject& object = *slot.gameObject();
    // Without an area there is no place to aim at, so this is settled before TapPoint is asked.
    // `refusal` stays as it was when a point is found.
    if (!object.area) {
        refusal = "the slot of \"" + slot.itemName + "\" is not on screen";
        return std::nullopt;
    }
    const TapPoint::Found found = TapPoint::Of(object);
    if (!found.point) refusal = TapPoint::Refusal(found, "the slot of " + slot.itemName);
    return found.point;
}

// The briefcase open and in `mode`, as the player leaves it before touching a slot; a failure text otherwise.
std::string Ready(CommandInterpreter& interpreter, HUD::Action mode) {
    // The caller must know that a HUD exists, as it is used here unchecked. Both callers have that
    // from a slot they found or from a check of their own.
    HUD* hud = HUD::Instance();
    // ShowInventory also closes an open briefcase, so it is called only when the briefcase is not
    // showing.
    if (!hud->Showing()) {
        hud->ShowInventory();
        interpreter.Settle();
    }
    if (!HUD::Exists() || !HUD::Instance()->Showing()) return "the briefcase does not open now";
    hud = HUD::Instance();
    if (mode == HUD::Action::VIEW)
        hud->ViewItem();
    else
        hud->UseItem();
    // Checked by the HUD's state, because a tap in the wrong mode would do something else with the
    // item.
    if (hud->selectedAction != mode) return "the briefcase does not switch to that mode now";
    return {};
}

// What the gesture left, read before the game runs on (a shout goes after 1.5 s).
struct Outcome {
    // Taken when the object is made, so an Outcome has to be created before the gesture is queued;
    // made later, it would miss the change.
    Items before = ItemsManager::GetItems();
    std::vector<std::string> notes;

    void Read() {
        HUD* hud = HUD::Exists() ? HUD::Instance() : nullptr;
        const Items after = ItemsManager::GetItems();
        // Combining A and B into C leaves before {A, B} and after {C}, told as "gone: A, B" and
        // "new: C".
        if (Items gone = Minus(before, after); !gone.empty()) notes.push_back("gone: " + Joined(gone));
        if (Items added = Minus(after, before); !added.empty()) notes.push_back("new: " + Joined(added));
        if (hud && hud->dialogController && hud->dialogController->Shouting)
            notes.push_back("shout: " + hud->dialogController->shoutText);
        if (std::string window = ItemCommands::ItemWindow(); !window.empty()) notes.push_back(window);
        // A window the slot opened, by its title (the item window is told above).
        if (Engine::GameObject::AnyFoundGlobal(kWindows)) {
            const SceneView view = SceneView::Of(Engine::World::Current());
            if (!view.window.empty() && view.window != ItemsModal::ObjectName) notes.push_back("window: " + view.windowTitle);
        }
        GridManager* grid = hud ? hud->gridManager.Get() : nullptr;
        if (grid && grid->selectedItem) notes.push_back("selected: " + SceneView::Labelled(grid->selectedItem->itemName));
    }
    std::string Text() const {
        std::string out;
        for (const std::string& note : notes) out += (out.empty() ? "" : ", ") + note;
        // The "view" command compares its message with this constant to tell that no note was
        // made, so the text must stay exactly that.
        return notes.empty() ? ItemCommands::kNothing : out;
    }
};

std::string Label(const Engine::Ref<Engine::Text>& text) { return text ? text->text : std::string(); }

// Empty for a button that is missing or inactive. The leading blank lets the caller append the
// result as it is.
std::string Button(const Engine::Ref<Engine::Button>& button, const Engine::Ref<Engine::Text>& label) {
    if (!button || !button->isActiveAndEnabled()) return {};
    return " [" + Label(label) + "]";
}

}  // namespace

// With title T, body B and one active button OK this gives "item window: T: B [OK]". A missing
// text reads as empty.
std::string ItemCommands::ItemWindow() {
    Engine::GameObject* object = Engine::GameObject::FindGlobal(ItemsModal::ObjectName);
    auto* modal = object ? object->GetComponent<ItemsModal>() : nullptr;
    if (!modal) return {};
    return "item window: " + Label(modal->title) + ": " + Label(modal->body) +
           Button(modal->buttonPos, modal->butPositiveText) + Button(modal->buttonNeg, modal->butNegativeText);
}

// Null when the HUD, its grid or the item's slot is missing, so this one test covers all three for
// callers.
GridItem* ItemCommands::SlotOf(const std::string& item) {
    GridManager* grid = HUD::Exists() ? HUD::Instance()->gridManager.Get() : nullptr;
    Engine::GameObject* slot = grid ? grid->GetGridItem(item) : nullptr;
    return slot ? slot->GetComponent<GridItem>() : nullptr;
}

// Two passes, so that an exact id wins over another item's display text, even when that item comes
// earlier in the list.
std::string ItemCommands::HeldItem(const std::string& name) {
    const Items held = ItemsManager::GetItems();
    for (const std::string& item : held)
        if (item == name) return item;
    for (const std::string& item : held)
        if (const std::string text = SceneView::DisplayText(item); !text.empty() && CommandLine::Lower(text) == CommandLine::Lower(name))
            return item;
    return {};
}

bool ItemCommands::BriefcaseOpen() { return HUD::Exists() && HUD::Instance()->showingInventory; }

std::vector<const Engine::GameObject*> ItemCommands::BriefcaseParts() {
    std::vector<const Engine::GameObject*> parts;
    if (!HUD::Exists()) return parts;
    HUD* hud = HUD::Instance();
    if (hud->blur) parts.push_back(hud->blur->gameObject());
    for (const Engine::Ref<Engine::GameObject>& part : {hud->inventory, hud->briefcaseOpen})
        if (part) parts.push_back(part.Get());
    return parts;
}

Result ItemCommands::Use(CommandInterpreter& interpreter, const std::string& item, const std::string& thing) {
    GridItem* slot = SlotOf(item);
    if (!slot) return Result::Fail("\"" + item + "\" is not in the briefcase");
    Result refusal;
    // While the briefcase is open its parts are passed along, so the thing is judged as if they
    // did not cover it. This comes before any click, while a refusal can still leave the briefcase
    // untouched.
    const Engine::Ref<Engine::GameObject> target =
        interpreter.Aim(thing, BriefcaseOpen() ? BriefcaseParts() : std::vector<const Engine::GameObject*>{}, refusal);
    if (!target) return refusal;
    // Looks everything up on each call, because it is asked both before and after the click has
    // run the game.
    auto inHand = [&item] {
        GridManager* grid = HUD::Exists() ? HUD::Instance()->gridManager.Get() : nullptr;
        return grid && grid->selectedItem && grid->selectedItem->itemName == item;
    };
    // Already in hand, the item is used with a tap alone, as the player would.
    if (!inHand() || BriefcaseOpen()) {
        // An open briefcase takes this path even with the item already in hand, since it still
        // covers the room.
        Result clicked = ClickSlot(interpreter, *slot, HUD::Action::USE);
        if (!clicked.ok) return clicked;
        // A click can succeed without selecting the item, for instance by opening a window, so the
        // selection itself is checked and the click's text explains the refusal.
        if (!inHand()) return Result::Refuse("\"" + item + "\" was not taken in hand: " + clicked.message);
    }
    // The click ran the game, which may have destroyed the thing aimed at; the reference is tested
    // again before it is dereferenced.
    if (!target) return Result::Fail("\"" + thing + "\" went away as " + item + " was taken in hand");
    return interpreter.TapAndSettle(*target, thing);
}

Result ItemCommands::Combine(CommandInterpreter& interpreter, const std::string& item, const std::string& onto) {
    if (!HUD::Exists()) return Result::Fail("there is no briefcase here");
    // Both ids are checked before Ready, so that a wrong one does not open the briefcase.
    for (const std::string& held : {item, onto})
        if (!SlotOf(held)) return Result::Fail("\"" + held + "\" is not in the briefcase");
    if (std::string refused = Ready(interpreter, HUD::Action::USE); !refused.empty()) return Result::Refuse(refused);
    GridItem* from = SlotOf(item);
    GridItem* to = SlotOf(onto);
    if (!from || !to) return Result::Fail("the items left the briefcase");
    std::string refusal;
    const auto start = SlotPoint(*from, refusal);
    // The drop point is sought only once the start is found, which keeps the start's reason in
    // `refusal`.
    const auto drop = start ? SlotPoint(*to, refusal) : std::nullopt;
    if (!start || !drop) return Result::Refuse(refusal);
    Outcome outcome;
    Engine::PointerInput::DragBetween(*start, *drop);
    interpreter.Advance(kGestureSeconds);
    outcome.Read();
    interpreter.Settle();
    return Result::Say(outcome.Text());
}

// An empty optional hands the drag back to the caller; a Result, even a failed one, means it was
// dealt with here.
std::optional<Result> ItemCommands::DragHeld(CommandInterpreter& interpreter, const std::string& from,
                                             const std::string& onto) {
    const std::string item = HeldItem(from);
    if (item.empty()) return std::nullopt;
    const SceneView view = SceneView::Of(interpreter.world());
    if (Reachable(view, from)) return std::nullopt;
    // Onto a held item while the briefcase shows them, or when the room has no such thing.
    if (const std::string other = HeldItem(onto); !other.empty() && (BriefcaseOpen() || !Reachable(view, onto)))
        return Combine(interpreter, item, other);
    // With the briefcase shut, a name that fits both a held item and a thing in the room comes
    // here and means the thing.
    return Use(interpreter, item, onto);
}

std::optional<Result> ItemCommands::TapHeld(CommandInterpreter& interpreter, const std::string& name) {
    if (!BriefcaseOpen()) return std::nullopt;
    const std::string item = HeldItem(name);
    // A name the view can reach is left to the ordinary tap, even if a held item shares it.
    GridItem* slot = item.empty() || Reachable(SceneView::Of(interpreter.world()), name) ? nullptr : SlotOf(item);
    if (!slot) return std::nullopt;
    // Passing the current mode keeps Ready from switching it, so the tap does what the open
    // briefcase is set to.
    return ClickSlot(interpreter, *slot, HUD::Instance()->selectedAction);
}

Result ItemCommands::ClickSlot(CommandInterpreter& interpreter, GridItem& slot, HUD::Action mode) {
    // Copied first: Ready may run the game, after which `slot` may be gone. From there on only the
    // slot found again by id is used.
    const std::string item = slot.itemName;
    if (std::string refused = Ready(interpreter, mode); !refused.empty()) return Result::Refuse(refused);
    GridItem* target = SlotOf(item);
    if (!target) return Result::Fail("\"" + item + "\" left the briefcase");
    std::string refusal;
    const auto point = SlotPoint(*target, refusal);
    if (!point) return Result::Refuse(refusal);
    Outcome outcome;
    Engine::PointerInput::TapAt(*point);
    interpreter.Advance(kGestureSeconds);
    // Must stand between the short advance and Settle: earlier the tap has not reached the slot,
    // later a shout may be over.
    outcome.Read();
    interpreter.Settle();
    return Result::Say(outcome.Text());
}

void ItemCommands::Register(CommandInterpreter& interpreter) {
    interpreter.AddCommand("combine", "combine ITEM ITEM", [&interpreter](const std::vector<std::string>& args) {
        if (args.size() != 2) return Result::Fail("combine takes two item ids: the one dragged and the one it goes onto");
        // The arguments go on as typed, without HeldItem, so display texts are not resolved here.
        return Combine(interpreter, args[0], args[1]);
    });
}

}  // namespace App
