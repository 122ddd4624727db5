#pragma once

#include <optional>
#include <string>
#include <vector>

#include "App/CommandInterpreter.h"
#include "Scripts/Singletons/HUD.h"

class GridItem;

namespace Engine {
class GameObject;
}

namespace App {

// Inventory slots in the command language, worked as the player works them: the briefcase opens
// when it is shut, the mode button is pressed and the slot is tapped or dragged. "combine ITEM
// ITEM" drags the first item's slot onto the second's. Each says what came of it: the item
// window's texts, a shout, a window that opened, the items that came and went.
class ItemCommands {
public:
    static void Register(CommandInterpreter& interpreter);

    static constexpr const char* kNothing = "nothing happens";  // what a gesture that changed nothing says

    // A tap on the slot in `mode`, then the game runs on; the text says what came of it.
    static CommandInterpreter::Result ClickSlot(CommandInterpreter& interpreter, GridItem& slot, HUD::Action mode);
    // The item window on screen, as the player reads it; empty when none is open.
    static std::string ItemWindow();

    // The slot of a held item, or null.
    static GridItem* SlotOf(const std::string& item);
    // The held item `name` means: its id, or its display text in any case; empty when none does.
    static std::string HeldItem(const std::string& name);
    // Whether the briefcase is open on screen (or on its way), covering the room.
    static bool BriefcaseOpen();
    // What of the briefcase covers the room while it is open: put away when a held item is taken in hand.
    static std::vector<const Engine::GameObject*> BriefcaseParts();

    // "use ITEM on THING" as the player does it: the item taken in hand from the briefcase, then
    // the thing tapped. The thing is judged first, on the room as it will stand with the briefcase
    // put away, so that a use refused changes nothing.
    static CommandInterpreter::Result Use(CommandInterpreter& interpreter, const std::string& item, const std::string& thing);
    // One held item's slot dragged onto another's.
    static CommandInterpreter::Result Combine(CommandInterpreter& interpreter, const std::string& item, const std::string& onto);
    // A drag that starts at a held item, as dragging it out of the briefcase works: onto another
    // held item it combines them, onto a thing of the room it is used on it. None when `from`
    // names no held item, or a thing on screen that the drag would start at instead.
    static std::optional<CommandInterpreter::Result> DragHeld(CommandInterpreter& interpreter, const std::string& from,
                                                              const std::string& onto);
    // A tap on a held item's slot while the briefcase is open (taking it in hand, or looking at
    // it, as the briefcase's mode has it); none when the briefcase is shut or `name` is no held item.
    static std::optional<CommandInterpreter::Result> TapHeld(CommandInterpreter& interpreter, const std::string& name);
};

}  // namespace App
