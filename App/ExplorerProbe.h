#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class World;
}

namespace App {

class CommandInterpreter;
class SceneView;

// What the explorer reads from a live game: the state as a player and the save store hold it, and
// the actions a player can take in it. Knows the runner's command language, never the terminal.
class ExplorerProbe {
public:
    struct Snapshot {
        std::string scene;
        std::string entries;                        // the save store's raw entries (its export), to restore from
        std::map<std::string, std::string> decoded;  // entry name (or storage key) to its decoded value
        std::vector<std::string> hud;               // what the HUD holds: slots, selection, conversation
        std::vector<std::string> lasting;           // what the player sees that a restore must rebuild
        std::vector<std::string> held;              // the saved inventory, in its order
        std::vector<std::string> slots;             // the ids the briefcase's slots show
        std::string selected;                       // the item in hand, if any
        std::vector<std::string> inRoom;            // names of the room's objects a player sees or taps
        std::vector<std::string> actions;           // runner commands a player could give now
        bool atRest = true;          // no conversation, shout, pager or window on screen
        bool won = false;            // the mission's "Success"
        bool lost = false;           // the mission's "Lost"
        std::string lostKey;         // the mission's "LostKey": which loss
        bool restartOffered = false;  // the police panel takes the tap that restarts the mission
        float progress = 0, progressTotal = 0, extras = 0, extrasTotal = 0;

        // Two states with the same key are one: the scene, the decoded entries, what the HUD holds
        // and what a player can do (a window on screen changes that).
        std::string Key() const;
        // As a worker sends it to the search: every field, in a compact form of its own (the
        // search reads thousands a second). FromBytes throws on bytes that are no snapshot.
        std::string Bytes() const;
        static Snapshot FromBytes(std::string_view bytes);
    };

    // The state of the interpreter's world in `mission`, with the actions it offers.
    static Snapshot Capture(CommandInterpreter& interpreter, const std::string& mission);

    // What a pointer can reach now: active objects with an area on the screen that take the
    // pointer and show somewhere in front (`TapPoint`, where the runner's taps land).
    static std::vector<Engine::GameObject*> Reachable(Engine::World& world);

    // Something on screen that goes by itself (a shout, an item's toast): the player waits it out.
    static bool Passing();
    // The room takes input again: no fade or scene change running and no action held back (a cut
    // scene, an item on its way back), or a conversation on screen takes it.
    static bool TakesInput();
    // What a state is captured at: nothing passing and the room taking input.
    static bool Settled() { return !Passing() && TakesInput(); }

    // A name the runner's commands find `object` by in `view`: its own, or the shortest path that does.
    static std::string CommandName(Engine::GameObject& object, const SceneView& view);

    // The action of a state that does not take input yet: game time passes.
    static constexpr const char* kWait = "wait 1";

    // Whether `action` is the press on the police panel that starts the lost mission over.
    static bool Restarts(const std::string& action);
};

}  // namespace App
