/*
 * Ties the HUD's briefcase to the command language by handing the interpreter handlers for
 * commands, expectations and the held part of the view. A command first turns typed words into a
 * held item's slot, then leaves the gesture to ItemCommands, whose result becomes the answer. The
 * expectations read the saved item list alone, so they work without a HUD, while the commands and
 * the view check for one first. Nothing is cached between calls: slots and order are read afresh
 * each time.
 */
#include "App/InventoryCommands.h"

#include <algorithm>
#include <climits>

#include "App/CommandInterpreter.h"
#include "App/CommandLine.h"
#include "App/ItemCommands.h"
#include "App/SceneView.h"
#include "Engine/GameObject.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

namespace App {

namespace {

using Result = CommandInterpreter::Result;

GridManager* Grid() { return HUD::Exists() ? HUD::Instance()->gridManager.Get() : nullptr; }

// The held items in the order of their slots; an id stored without a slot comes last.
std::vector<std::string> InSlotOrder() {
    // Each id is paired with its slot's index, and INT_MAX puts an id without a slot behind the
    // real ones.
    std::vector<std::pair<int, std::string>> held;
    for (const std::string& item : ItemsManager::GetItems()) {
        GridItem* slot = ItemCommands::SlotOf(item);
        held.emplace_back(slot ? slot->index : INT_MAX, item);
    }
    // Stable, because ids without a slot tie at INT_MAX and must keep their saved order. Saved A
    // (slot 2), B (none), C (slot 0), D (none) comes out as C, A, B, D.
    std::stable_sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (auto& [index, item] : held) out.push_back(item);
    return out;
}

std::string Listed(const std::vector<std::string>& items) {
    if (items.empty()) return "empty";
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + SceneView::Labelled(item);
    return out;
}

// The slot of the held item `name` means (its id or its display text), or the failure that names
// what the briefcase holds.
GridItem* HeldSlot(const std::string& name, Result& failure) {
    // `failure` is written only on the paths that return null, so callers read it only then.
    if (!HUD::Exists()) {
        failure = Result::Fail("there is no briefcase here");
        return nullptr;
    }
    const std::string item = ItemCommands::HeldItem(name);
    GridItem* slot = item.empty() ? nullptr : ItemCommands::SlotOf(item);
    if (!slot) {
        std::vector<std::string> held;
        for (const std::string& id : InSlotOrder()) {
            const std::string text = SceneView::DisplayText(id);
            held.push_back(text.empty() ? id : text);
        }
        // The guess is made against the names a player reads, with the id standing in for an item
        // that has no display text. Without a near match the whole content is listed instead.
        const std::string near = CommandLine::Closest(name, held);
        failure = Result::Fail("\"" + name + "\" is not in the briefcase (" +
                               (near.empty() ? "it holds: " + Listed(InSlotOrder()) : "did you mean " + near + "?") + ")");
    }
    return slot;
}

// "ITEM on THING", split at the "on" whose left names a held item (an item's name may hold an
// "on" of its own); false when none does.
bool SplitUse(const std::vector<std::string>& args, std::string& item, std::string& thing) {
    // The bounds leave at least one word on both sides of the "on". For "key on ring on door" the
    // first split tries "key"; if that is not held, the second tries "key on ring" and leaves
    // "door" as the thing.
    for (size_t on = 1; on + 1 < args.size(); ++on) {
        if (args[on] != "on") continue;
        item = ItemCommands::HeldItem(CommandLine::Join(args, 0, on));
        thing = CommandLine::Join(args, on + 1);
        if (!item.empty()) return true;
    }
    // For the failure message only: the words before the first "on", as typed, or all of them when
    // there is no "on".
    item = args.empty() ? std::string() : CommandLine::Join(args, 0, std::find(args.begin(), args.end(), "on") - args.begin());
    return false;
}

// Serves both expectations, with `held` as the wanted answer. The argument goes on as typed,
// without the display text lookup that the commands do.
Result ExpectHeld(const std::vector<std::string>& args, bool held) {
    const std::string form = held ? "expect item ITEM" : "expect no item ITEM";
    if (args.size() != 1) return Result::Fail(form + " takes one item id");
    if (ItemsManager::ContainsItem(args[0]) == held) return Result{};
    return Result::Fail("expected \"" + args[0] + "\" " + (held ? "in" : "not in") + " the briefcase, it holds: " +
                        Listed(ItemsManager::GetItems()));
}

}  // namespace

void InventoryCommands::Register(CommandInterpreter& interpreter) {
    interpreter.AddCommand("inventory", "inventory", [&interpreter](const std::vector<std::string>& args) {
        if (!args.empty()) return Result::Fail("inventory takes nothing: it opens or closes the briefcase");
        if (!HUD::Exists()) return Result::Fail("there is no briefcase here");
        HUD::Instance()->ShowInventory();
        interpreter.Settle();
        // Settling runs the game, so the HUD is looked up again before its state is read.
        const bool open = HUD::Exists() && HUD::Instance()->showingInventory;
        return Result::Say(std::string("briefcase ") + (open ? "open" : "closed") + ": " + Listed(InSlotOrder()));
    });
    interpreter.AddCommand("select", "select ITEM", [&interpreter](const std::vector<std::string>& args) {
        if (args.empty()) return Result::Fail("select what? (select ITEM)");
        Result failure;
        GridItem* slot = HeldSlot(CommandLine::Join(args, 0), failure);
        if (!slot) return failure;
        return ItemCommands::ClickSlot(interpreter, *slot, HUD::Action::USE);
    });
    interpreter.AddCommand("use", "use ITEM on OBJECT", [&interpreter](const std::vector<std::string>& args) {
        // The size test must come first: it keeps the search range, which leaves out the first and
        // last word, valid for short input.
        if (args.size() < 3 || std::find(args.begin() + 1, args.end() - 1, "on") == args.end() - 1)
            return Result::Fail("use what on what? (use ITEM on OBJECT)");
        std::string item, thing;
        if (!SplitUse(args, item, thing)) {
            Result failure;
            // Called for its failure text alone; the slot it returns is not used.
            HeldSlot(item, failure);
            return failure;
        }
        return ItemCommands::Use(interpreter, item, thing);
    });
    interpreter.AddCommand("view", "view ITEM", [&interpreter](const std::vector<std::string>& args) {
        if (args.empty()) return Result::Fail("view what? (view ITEM)");
        Result failure;
        GridItem* slot = HeldSlot(CommandLine::Join(args, 0), failure);
        if (!slot) return failure;
        // Read before the click, since the game runs on during it and the slot may not outlive
        // that.
        const std::string name = Tools::GetString(slot->itemName);
        Result viewed = ItemCommands::ClickSlot(interpreter, *slot, HUD::Action::VIEW);
        if (viewed.ok && viewed.message == ItemCommands::kNothing) viewed.message = name + ": (no description)";
        return viewed;
    });
    interpreter.AddExpectation("item", "expect item ITEM", [](const std::vector<std::string>& args) {
        return ExpectHeld(args, true);
    });
    interpreter.AddExpectation("no item", "expect no item ITEM", [](const std::vector<std::string>& args) {
        return ExpectHeld(args, false);
    });
    interpreter.AddViewSource(CommandInterpreter::ViewGroup::Held, [] {
        std::vector<std::string> lines;
        // No HUD gives no lines at all, which differs from a HUD with an empty briefcase ("held:
        // nothing").
        if (!HUD::Exists()) return lines;
        const auto held = InSlotOrder();
        if (held.empty()) lines.push_back("held: nothing");
        for (const std::string& item : held) lines.push_back("held: " + SceneView::Labelled(item));
        if (GridManager* grid = Grid(); grid && grid->selectedItem) lines.push_back("selected: " + SceneView::Labelled(grid->selectedItem->itemName));
        return lines;
    });
}

}  // namespace App
