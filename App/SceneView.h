#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Ref.h"

namespace Engine {
class GameObject;
class World;
}

namespace App {

// What a player could see and reach in the current scene, as a model: the entries a pointer can
// reach (taps and controls, each at a point nothing else covers), the sprites and texts that
// show, and the topmost full-screen window. Nothing under a full-screen window is in it, except
// the window and what lies above it; hidden and faded-out objects never are. The terminal view
// renders it (Lines); commands resolve names against it (Find), so that they act only on what
// the view shows.
class SceneView {
public:
    enum class Kind { Tap, Button, Toggle, Slider, Dropdown, Field, Sprite, Text };
    struct Entry {
        Kind kind = Kind::Tap;
        Engine::Ref<Engine::GameObject> object;
        std::string path;     // from its root: "Items/Barrel"
        std::string name;     // what commands call it: its name, or the shortest path that tells it apart
        std::string display;  // its display text from the text tables (a text: what it says), without markup; may be empty
        std::string rich;     // the same as written, with the markup the terminal renders ("<B>...</B>")
        std::string state;    // a control's value: "on", "0.5 (0 to 1)", ...
        bool interactable = true;
        bool inWindow = false;  // part of the open window
        bool conversation = false;  // part of the conversation on screen, which the dialog lines show
        // A second control of the open window with the name and text of one in front of it (the
        // recorder's close under its tuner's): the player sees one, so it is not listed and
        // answers to its path alone ("Panel/CloseButton").
        bool twin = false;

        bool Reachable() const { return kind <= Kind::Field; }
        // "Iron rod [IronRod]", or the name alone when it has no display text of its own.
        std::string Label() const;
    };
    struct Lookup {
        const Entry* entry = nullptr;
        std::string error;  // set when the name fits several entries
    };

    static SceneView Of(Engine::World& world);
    // The view as it would be with the subtrees of `lifted` put away (the room under the open
    // briefcase), for judging a command before the gesture that puts them away.
    static SceneView Beneath(Engine::World& world, const std::vector<const Engine::GameObject*>& lifted);

    std::string scene;
    std::string title;   // the room's mission as the text tables name it; empty outside a mission
    std::string window;  // the topmost full-screen window's name; empty when none is open
    // The window as the player reads it: the title it shows, else the view's name for it, else
    // `window` ("Pause", "Sound recorder").
    std::string windowTitle;
    Engine::Ref<Engine::GameObject> windowObject;
    std::vector<Entry> entries;  // in drawing order

    // The entry `name` means: a name or path as the view shows it (or any end of its path), or
    // its display text. Several entries fitting a bare name is an error naming them.
    Lookup Find(const std::string& name, bool reachableOnly) const;
    // The object the runner's commands mean by `name`: the view's entry, else the object of that
    // name or path anywhere; null (with `error` set when the name fits several) when none. With
    // `reachableOnly`, only what can be tapped counts for the name's fit (a sprite only seen that
    // shares it makes it no less clear).
    Engine::GameObject* Resolve(const std::string& name, std::string& error, bool reachableOnly = false) const;
    // What Of(world).Resolve(name, error) gives, without making the entries the name cannot fit
    // by name or path (each tap's lookup).
    static Engine::GameObject* ResolveIn(Engine::World& world, const std::string& name, std::string& error,
                                         bool reachableOnly = false);
    // Whether `name` fits any entry (an ambiguous name fits).
    bool Shows(const std::string& name) const;
    // The full-screen panel in front of `object` when one covers it (for objects without an
    // area, which no raycast finds); null otherwise.
    Engine::GameObject* CoverOver(const Engine::GameObject& object) const;
    // What covers a tap, in the player's words: the view's name for it as a cover ("the open
    // briefcase"), "the conversation", the window "TITLE" it belongs to, else its display text
    // quoted.
    static std::string CoverName(Engine::GameObject& cover);
    // Every name the view gives, for completion.
    std::vector<std::string> Names() const;

    // The lines of the view, in its groups: the room, what can be tapped and what shows, then the
    // open window with its texts and buttons.
    std::vector<std::string> RoomLines() const;
    std::vector<std::string> WindowLines() const;

    // The text table's entry for `key`, empty when it has none (counting no miss): the display
    // text of an item id or an object's name.
    static std::string DisplayText(const std::string& key);
    // "Iron rod [IronRod]": the display text with the id the commands take; the id alone without one.
    static std::string Labelled(const std::string& id);

    // The display text the view gives `object` as a control or tap of `scene`, without markup,
    // whether or not it shows now (a button's label when it has one); empty when it has none.
    static std::string ControlText(Engine::GameObject& object, const std::string& scene);
    // The mission whose room `scene` is; empty outside the missions.
    static std::string MissionOf(const std::string& scene);

    // RoomLines then WindowLines.
    static std::vector<std::string> Describe(Engine::World& world);

private:
    // The view, or with `nameEnd` given only its entries whose object's name ends so, without
    // their display texts and states.
    static SceneView Make(Engine::World& world, std::string_view nameEnd,
                          const std::vector<const Engine::GameObject*>& lifted = {});

    Engine::Ref<Engine::GameObject> cover_;          // the topmost full-screen panel that takes rays
    std::vector<const Engine::GameObject*> under_;  // the objects ranked below it, sorted
};

}  // namespace App
