#pragma once

#include <string>

#include "App/CommandInterpreter.h"
#include "Scripts/Singletons/HUD.h"

class GridItem;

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
};

}  // namespace App
