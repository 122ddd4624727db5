#pragma once

namespace App {

class CommandInterpreter;

// The briefcase in the command language: "inventory" opens or closes the panel and lists what it
// holds in slot order; "select ITEM" and "view ITEM" do what a click on the item's slot does in
// USE and VIEW mode; "use ITEM on OBJECT" selects the item and taps the object; "expect item
// ITEM" and "expect no item ITEM" check the saved inventory. The terminal view gains the held
// items and the selected one.
class InventoryCommands {
public:
    static void Register(CommandInterpreter& interpreter);
};

}  // namespace App
