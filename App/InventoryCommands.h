#pragma once

namespace App {

class CommandInterpreter;

// The briefcase in the command language: "inventory" opens or closes the panel and lists what it
// holds in slot order; "select ITEM" and "view ITEM" tap the item's slot in USE and VIEW mode
// and say what came of it; "use ITEM on OBJECT" selects the item so and taps the object; "expect item
// ITEM" and "expect no item ITEM" check the saved inventory. The terminal view gains the held
// items and the selected one.
class InventoryCommands {
public:
    static void Register(CommandInterpreter& interpreter);
};

}  // namespace App
