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

GridItem* SlotOf(const std::string& item) {
    GridManager* grid = Grid();
    Engine::GameObject* slot = grid ? grid->GetGridItem(item) : nullptr;
    return slot ? slot->GetComponent<GridItem>() : nullptr;
}

// The held items in the order of their slots; an id stored without a slot comes last.
std::vector<std::string> InSlotOrder() {
    std::vector<std::pair<int, std::string>> held;
    for (const std::string& item : ItemsManager::GetItems()) {
        GridItem* slot = SlotOf(item);
        held.emplace_back(slot ? slot->index : INT_MAX, item);
    }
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

// The slot of a held item, or the failure that names what the briefcase holds.
GridItem* HeldSlot(const std::string& item, Result& failure) {
    if (!HUD::Exists()) {
        failure = Result::Fail("there is no briefcase here");
        return nullptr;
    }
    GridItem* slot = SlotOf(item);
    if (!slot) failure = Result::Fail("\"" + item + "\" is not in the briefcase (it holds: " + Listed(InSlotOrder()) + ")");
    return slot;
}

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
        const bool open = HUD::Exists() && HUD::Instance()->showingInventory;
        return Result::Say(std::string("briefcase ") + (open ? "open" : "closed") + ": " + Listed(InSlotOrder()));
    });
    interpreter.AddCommand("select", "select ITEM", [&interpreter](const std::vector<std::string>& args) {
        if (args.size() != 1) return Result::Fail("select takes one item id");
        Result failure;
        GridItem* slot = HeldSlot(args[0], failure);
        if (!slot) return failure;
        return ItemCommands::ClickSlot(interpreter, *slot, HUD::Action::USE);
    });
    interpreter.AddCommand("use", "use ITEM on OBJECT", [&interpreter](const std::vector<std::string>& args) {
        if (args.size() < 3 || args[1] != "on") return Result::Fail("use what on what? (use ITEM on OBJECT)");
        Result failure;
        GridItem* slot = HeldSlot(args[0], failure);
        if (!slot) return failure;
        Result clicked = ItemCommands::ClickSlot(interpreter, *slot, HUD::Action::USE);
        if (!clicked.ok) return clicked;
        GridManager* grid = Grid();
        if (!grid || !grid->selectedItem || grid->selectedItem->itemName != args[0])
            return Result::Refuse("\"" + args[0] + "\" was not selected: " + clicked.message);
        return interpreter.Execute("tap " + CommandLine::Join(args, 2));
    });
    interpreter.AddCommand("view", "view ITEM", [&interpreter](const std::vector<std::string>& args) {
        if (args.size() != 1) return Result::Fail("view takes one item id");
        Result failure;
        GridItem* slot = HeldSlot(args[0], failure);
        if (!slot) return failure;
        const std::string name = Tools::GetString(args[0]);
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
        if (!HUD::Exists()) return lines;
        const auto held = InSlotOrder();
        if (held.empty()) lines.push_back("held: nothing");
        for (const std::string& item : held) lines.push_back("held: " + SceneView::Labelled(item));
        if (GridManager* grid = Grid(); grid && grid->selectedItem) lines.push_back("selected: " + SceneView::Labelled(grid->selectedItem->itemName));
        return lines;
    });
}

}  // namespace App
