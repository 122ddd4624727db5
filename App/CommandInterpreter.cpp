/*
 * Turns a line of text into an action on the running game and an answer in words. Run looks up the
 * first word among the registered handlers, drains the cues left from before, calls the handler,
 * then collects the new cues and, when answering, compares a snapshot taken before with one taken
 * after. Handlers that act find their object through the scene view, send pointer or key input,
 * and then let frames run so that the game reacts. Commands that only read leave recentCues_
 * alone, so several "expect" lines can check the same earlier command. A step or an "expect
 * refused" runs another command inside itself through Execute, so Run must stay re-entrant.
 */
#include "App/CommandInterpreter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <sstream>
#include <thread>

#include "App/CommandHelp.h"
#include "App/CommandLine.h"
#include "App/DialogCommands.h"
#include "App/DisplayNames.h"
#include "App/InventoryCommands.h"
#include "App/ItemCommands.h"
#include "App/OnlineCommands.h"
#include "App/PrefCommands.h"
#include "App/RichText.h"
#include "App/ScreenCommands.h"
#include "App/SceneView.h"
#include "App/TapPoint.h"
#include "Engine/AudioSystem.h"
#include "Engine/Button.h"
#include "Engine/Services/Services.h"
#include "Engine/Services/IAdvertising.h"
#include "Engine/Debug.h"
#include "Engine/Dropdown.h"
#include "Engine/EventSystem.h"
#include "Engine/InputField.h"
#include "Engine/GameObject.h"
#include "Engine/InputState.h"
#include "Engine/KeyCode.h"
#include "Engine/PointerInput.h"
#include "Engine/Slider.h"
#include "Engine/Text.h"
#include "Engine/Toggle.h"
#include "Engine/World.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Constants/General.h"

namespace App {

namespace {

using Result = CommandInterpreter::Result;

Result Fail(std::string message) { return Result::Fail(std::move(message)); }
Result Say(std::string message) { return Result::Say(std::move(message)); }

// Commands that only read: they run no frame, so the cues and what was shown stay those of the
// command before.
bool ReadsOnly(const std::string& command) {
    // The name must already be in lower case. Anything that starts with "expect" counts, and that
    // covers "expect refused" too: the command inside it goes through its own Run, which takes the
    // cues and sets recentCues_ for it.
    return command == "look" || command == "help" || command == "quit" || command == "pref" ||
           command.rfind("expect", 0) == 0;
}

// A word that names no command (or expectation), with the nearest one when it is near.
template <class Table>
std::string Unknown(const char* kind, const std::string& word, const Table& table, const char* help) {
    // Two-word names such as "no item" are left out of the candidates, because the word given is a
    // single one. For "lok" with "look" found near, the answer reads: unknown command "lok": did
    // you mean look?
    std::vector<std::string> names;
    for (auto& [name, entry] : table)
        if (name.find(' ') == std::string::npos) names.push_back(name);
    const std::string near = CommandLine::Closest(word, names);
    const std::string unknown = std::string("unknown ") + kind + " \"" + word + "\"";
    return unknown + (near.empty() ? std::string(" (try ") + help + ")" : ": did you mean " + near + "?");
}

// Shouts the game answers a use or a pick-up with when it will not have it.
constexpr const char* kRefusalShouts[] = {"does.not.work", "briefcase.full"};

// Words back into a command line: a word with blanks in quotes, as it was given.
std::string Rejoined(const std::vector<std::string>& words, size_t from) {
    // Needed because step and "expect refused" receive words already split but run their inner
    // command from a line. The words tap and Iron rod become: tap "Iron rod", which keeps the name
    // one word when the line is split again.
    std::string line;
    for (size_t i = from; i < words.size(); ++i) {
        if (i > from) line += ' ';
        line += words[i].find_first_of(" \t") == std::string::npos ? words[i] : "\"" + words[i] + "\"";
    }
    return line;
}

// Default stream format, so at most six significant digits and no trailing zeros: 2.0 gives "2", a
// third gives "0.333333".
std::string Seconds(double s) {
    std::ostringstream out;
    out << s;
    return out.str();
}

// Any object of the loaded scenes by name or path, active or not (for "expect inactive").
Engine::GameObject* FindAny(Engine::World& world, const std::string& nameOrPath) {
    // Splits at the first slash: "Canvas/Panel/Ok" looks for an object named "Canvas" and then for
    // "Panel/Ok" below it. Without a slash the whole text is the name.
    const size_t slash = nameOrPath.find('/');
    const std::string first = nameOrPath.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : nameOrPath.substr(slash + 1);
    Engine::GameObject* found = nullptr;
    for (Engine::Scene* scene : world.LoadedScenes())
        for (auto* root : scene->GetRootGameObjects())
            root->VisitDepthFirst([&](Engine::GameObject& o) {
                // The visit cannot be stopped, so later objects return at once after a hit, and
                // the first match in depth-first order wins. An object with the right first name
                // but no such path below leaves `found` null, and the search goes on to the next
                // one of that name.
                if (found || o.name() != first) return;
                found = rest.empty() ? &o : o.Find(rest);
            });
    return found;
}

// An item as the view shows it: "Iron rod [IronRod]".
std::string ItemName(const std::string& id) { return SceneView::Labelled(id); }

// The room as the player knows it: the mission room's name, else the screen's, else the scene's.
std::string RoomOf(const SceneView& view) {
    if (!view.title.empty()) return view.title;
    const std::string name = DisplayNames::Current().Plain(view.scene);
    return name.empty() ? view.scene : name;
}

// The id of the item in hand; empty when there is no HUD, no grid or nothing selected, so Snapshot
// can compare it without asking which of these it was.
std::string Selected() {
    GridManager* grid = HUD::Exists() ? HUD::Instance()->gridManager.Get() : nullptr;
    return grid && grid->selectedItem ? grid->selectedItem->itemName : std::string();
}

// What the player can tell of the game before a command, to say afterwards what came of it.
struct Snapshot {
    // `window` holds the title the player reads, not the window's name, as it goes straight into
    // "opened ..." and "closed ...". `view` holds the printed lines, there to notice changes that
    // none of the other fields tell of.
    std::string scene, window, selected;
    std::vector<std::string> items, view;

    static Snapshot Take(CommandInterpreter& interpreter) {
        const SceneView view = SceneView::Of(interpreter.world());
        return {view.scene, view.window.empty() ? std::string() : view.windowTitle, Selected(), ItemsManager::GetItems(),
                interpreter.View()};
    }

    // What changed since `before`, in the player's words; "nothing happens" when nothing did.
    static std::vector<std::string> Happened(const Snapshot& before, const Snapshot& after,
                                             const std::vector<std::string>& cues,
                                             const std::function<std::string()>& room) {
        // The lines come in a fixed order: shouts, items gained, items lost, selection, window,
        // scene.
        std::vector<std::string> lines;
        for (const std::string& cue : cues) {
            // A shout's cue is "shout KEY: TEXT"; the player reads the text.
            if (cue.rfind("shout ", 0) == 0 && cue.find(": ") != std::string::npos)
                lines.push_back(cue.substr(cue.find(": ") + 2));
        }
        auto has = [](const std::vector<std::string>& list, const std::string& item) {
            return std::find(list.begin(), list.end(), item) != list.end();
        };
        // Membership decides, not the count: an id that is in both lists gives no line, even if it
        // is there a different number of times.
        for (const std::string& item : after.items)
            if (!has(before.items, item)) lines.push_back("picked up " + ItemName(item));
        for (const std::string& item : before.items)
            if (!has(after.items, item)) lines.push_back(ItemName(item) + " left the briefcase");
        if (after.selected != before.selected) {
            // An item that was used up already has its "left the briefcase" line, so "put away" is
            // said just of one still owned. Going from item A to item B, both kept, gives "put
            // away" for A and then "selected" for B.
            if (!before.selected.empty() && has(after.items, before.selected))
                lines.push_back("put away " + ItemName(before.selected));
            if (!after.selected.empty()) lines.push_back("selected " + ItemName(after.selected));
        }
        // One window replacing another gives two lines, the closing first.
        if (after.window != before.window) {
            if (!before.window.empty()) lines.push_back("closed " + before.window);
            if (!after.window.empty()) lines.push_back("opened " + after.window);
        }
        // The name comes from a callback so that the extra look at the scene is paid for just when
        // the scene did change.
        if (after.scene != before.scene) lines.push_back("went to " + room());
        // All three conditions are needed. A sound gives no line of its own, yet it proves that
        // something happened, and a changed view may show what the other comparisons missed. Then
        // the list stays empty instead of claiming that nothing happened.
        if (lines.empty() && cues.empty() && after.view == before.view) lines.push_back(ItemCommands::kNothing);
        return lines;
    }
};

// Whether the scene object a tap on `target` reaches ignores taps now.
bool IgnoresTaps(const Engine::GameObject& target) {
    // Starts at the target and climbs its parents; the nearest Interactable decides and those
    // above it are not asked. An object with none on the way up, such as a plain UI control, is
    // never reported as ignoring taps.
    for (const Engine::GameObject* o = &target; o; o = o->parent())
        if (const auto* i = o->GetComponent<Interactable>()) return i->HeldBack();
    return false;
}

// The control of a `set` command, or null.
Engine::Selectable* ValueControl(Engine::GameObject& o) {
    // The order of these tests must match SetControl. Were an object to carry two of these
    // components, `set` would otherwise check whether one can be changed and then change the
    // other.
    if (auto* s = o.GetComponent<Engine::Slider>()) return s;
    if (auto* t = o.GetComponent<Engine::Toggle>()) return t;
    if (auto* d = o.GetComponent<Engine::Dropdown>()) return d;
    return o.GetComponent<Engine::InputField>();
}

// Sets a slider, toggle or drop-down as the player would; an error text when `value` does not fit.
std::string SetControl(Engine::GameObject& o, const std::string& value) {
    // An empty string means success. The value is checked before the control is touched, so an
    // error leaves the control as it was.
    if (auto* s = o.GetComponent<Engine::Slider>()) {
        auto v = CommandLine::ParseNumber(value);
        if (!v) return "a slider takes a number";
        s->SetValue(*v);
    } else if (auto* t = o.GetComponent<Engine::Toggle>()) {
        if (value != "on" && value != "off") return "a toggle takes on or off";
        t->SetIsOn(value == "on");
    } else if (auto* d = o.GetComponent<Engine::Dropdown>()) {
        // An option's text is tried before its number. With the options "10" and "20", the value
        // "10" picks the first by its text, while "1" matches no text and picks the second by its
        // index.
        for (size_t i = 0; i < d->options.size(); ++i)
            if (d->options[i] == value) {
                d->SetValue(static_cast<int>(i));
                return {};
            }
        // The number must be whole and lie from 0 to one less than the count: with three options
        // 0, 1 and 2 pass, 1.5 and 3 do not. With no options every value is refused.
        auto v = CommandLine::ParseNumber(value);
        if (!v || *v != std::floor(*v) || *v < 0 || *v >= static_cast<float>(d->options.size()))
            return "a drop-down takes one of its options or its number, from 0";
        d->SetValue(static_cast<int>(*v));
    } else if (auto* f = o.GetComponent<Engine::InputField>()) {
        f->SetText(value);  // as typed
    }
    return {};
}

}  // namespace

// The handlers and the first cue source capture `this`, so the interpreter has to stay at one
// address for as long as they may be called. Sounds are registered before advertising and
// therefore come first in an answer's cues.
CommandInterpreter::CommandInterpreter(Engine::World& world) : world_(world) {
    AddBuiltins();
    AddExpectations();
    AddCueSource([this] {
        std::vector<std::string> lines;
        // "expect sound" takes this text apart again: the 7 characters of "sound: " in front and "
        // (loop)" behind. A change to the format has to be made there as well.
        for (auto& cue : world_.Service<Engine::AudioSystem>().TakeCues())
            lines.push_back("sound: " + cue.clip + (cue.loop ? " (loop)" : ""));
        return lines;
    });
    AddCueSource([] { return Engine::Services::Advertising().TakeCues(); });
}

// A name registered again replaces the earlier handler. Names must be in lower case, because Run
// lowers the first word before it looks it up. The handler receives the words after the name.
void CommandInterpreter::AddCommand(const std::string& name, const std::string& usage, Handler handler) {
    commands_[name] = {usage, std::move(handler)};
}

// `what` is one or two words in lower case, the two joined by a single blank; Expect builds its
// lookup key in that form and tries no longer one.
void CommandInterpreter::AddExpectation(const std::string& what, const std::string& usage, Handler handler) {
    expectations_[what] = {usage, std::move(handler)};
}

// An empty topic gives the player's list and any other text the script list; the help command
// itself lets just "scripts" through.
std::string CommandInterpreter::Help(const std::string& topic) const {
    auto row = [](const std::string& usage, const std::string& description) {
        // Descriptions start at column 26 where the usage leaves room. "look" with its indent
        // takes 6 characters and gets 20 blanks; "step SECONDS [COMMAND...]" takes 27 and gets the
        // minimum of 2.
        constexpr size_t kColumn = 26;
        std::string line = "  " + usage;
        if (!description.empty()) line += std::string(line.size() < kColumn ? kColumn - line.size() : 2, ' ') + description;
        return line + "\n";
    };
    if (topic.empty()) {
        std::string out = "commands:\n";
        // Walks the help table and not commands_, to keep the order written there. The script half
        // below does the reverse, so a command without a description is still listed with its
        // usage.
        for (const CommandHelp::Line& l : CommandHelp::PlayerCommands())
            if (auto it = commands_.find(l.name); it != commands_.end()) out += row(it->second.usage, l.description);
        out += "  (a NAME as the view gives it in [brackets], or the text it shows; Tab completes names)\n";
        return out;
    }
    std::string out = "script commands:\n";
    for (auto& [name, c] : commands_)
        if (!CommandHelp::IsPlayers(name)) out += row(c.usage, CommandHelp::Describe(CommandHelp::ScriptCommands(), name));
    out += "expectations:\n";
    for (auto& [name, c] : expectations_) out += row(c.usage, CommandHelp::Describe(CommandHelp::Expectations(), name));
    out += "  (# starts a comment)\n";
    return out;
}

// `before` is what stands ahead of the word being completed. Candidates are returned whole, not
// filtered by what has been typed of that word.
std::vector<std::string> CommandInterpreter::Completions(const std::string& before) {
    const auto words = CommandLine::Split(before);
    std::vector<std::string> out;
    if (words.empty()) {
        for (auto& [name, c] : commands_) out.push_back(name);
        return out;
    }
    if (words[0] == "help" && words.size() == 1) return {"scripts"};
    // Two-word forms are left out here, as a completion fills in one word; "no" is registered on
    // its own and so is offered.
    if (words[0] == "expect" && words.size() == 1) {
        for (auto& [name, c] : expectations_)
            if (name.find(' ') == std::string::npos) out.push_back(name);
        return out;
    }
    // Past the first word the same list serves all commands: names in the view, items owned, and
    // the joining words "on" and "to" that a command with two names needs.
    out = SceneView::Of(world_).Names();
    for (const std::string& item : ItemsManager::GetItems()) out.push_back(item);
    for (const char* word : {"on", "to"}) out.push_back(word);
    return out;
}

// Sources are asked in the order they were added, once per TakeCues.
void CommandInterpreter::AddCueSource(std::function<std::vector<std::string>()> source) {
    cueSources_.push_back(std::move(source));
}

// Sources added without a group print after all the grouped ones, at the very end of the view.
void CommandInterpreter::AddViewSource(std::function<std::vector<std::string>()> source) {
    viewSources_.push_back(std::move(source));
}

void CommandInterpreter::AddViewSource(ViewGroup group, std::function<std::vector<std::string>()> source) {
    (group == ViewGroup::Held ? heldSources_ : group == ViewGroup::Window ? windowSources_ : conversationSources_)
        .push_back(std::move(source));
}

std::vector<std::string> CommandInterpreter::ViewSources(
    const std::vector<std::function<std::vector<std::string>()>>& sources) {
    std::vector<std::string> lines;
    for (auto& source : sources)
        for (auto& line : source()) lines.push_back(line);
    return lines;
}

// The order is room, held item, window with its extra lines, conversation if asked for, then the
// ungrouped sources. It runs no frame, so two calls around an action can be compared to see
// whether the player would notice a difference, as Snapshot and TapAndSettle do.
std::vector<std::string> CommandInterpreter::View(bool conversation) {
    const SceneView view = SceneView::Of(world_);
    std::vector<std::string> lines = view.RoomLines();
    auto add = [&lines](const std::vector<std::string>& more) { lines.insert(lines.end(), more.begin(), more.end()); };
    add(ViewSources(heldSources_));
    add(view.WindowLines());
    add(ViewSources(windowSources_));
    if (conversation) add(ViewSources(conversationSources_));
    add(ViewSources(viewSources_));
    // Markup is rendered in one place at the end, so sources can hand over raw game text.
    for (std::string& line : lines) line = RichText::Render(line, attributes_);
    return lines;
}

void CommandInterpreter::Render(Result& result) const {
    result.message = RichText::Render(result.message, attributes_);
    for (std::string& line : result.happened) line = RichText::Render(line, attributes_);
    for (std::string& line : result.cues) line = RichText::Render(line, attributes_);
}

// An empty line counts as reading, since Run returns for it before it touches any cue or frame.
bool CommandInterpreter::Reads(const std::string& line) {
    const auto words = CommandLine::Split(line);
    return words.empty() || ReadsOnly(CommandLine::Lower(words[0]));
}

CommandInterpreter::Result CommandInterpreter::Execute(const std::string& line) {
    return Run(CommandLine::Split(line));
}

// Handles one command from lookup to rendered answer. It can be entered again from inside a
// handler, so the inner call's answer comes back here as `result` and is added to, not replaced.
CommandInterpreter::Result CommandInterpreter::Run(const std::vector<std::string>& words) {
    if (words.empty()) return {};
    const std::string command = CommandLine::Lower(words[0]);
    auto it = commands_.find(command);
    if (it == commands_.end()) return Fail(Unknown("command", words[0], commands_, "help"));
    const bool reads = ReadsOnly(command);
    std::optional<Snapshot> before;
    // The snapshot must come before the handler runs. It builds the whole view, so it is skipped
    // when no account is wanted or the command changes nothing.
    if (answering_ && !reads) before = Snapshot::Take(*this);
    // What was heard before this command (while the game loaded) is no part of what it did.
    if (!reads) TakeCues();
    Result result = it->second.handler(std::vector<std::string>(words.begin() + 1, words.end()));
    // A kept view serves one command; the next one must look at the scene afresh.
    kept_.reset();
    if (!reads) {
        // Appends, because `result` may already carry cues. In "step 2 tap Door" the inner Run
        // took those of the tap, and this adds the ones heard in the rest of the two seconds.
        for (auto& cue : TakeCues()) result.cues.push_back(cue);
        // Saved before Render below, so that expectations compare the cues as their sources wrote
        // them.
        recentCues_ = result.cues;
    }
    // A handler that gave its own message or account has the last word; the comparison fills in
    // just for a silent success. For a command inside a step, the inner Run has already written
    // the account.
    if (before && result.ok && result.message.empty() && result.happened.empty())
        result.happened = Snapshot::Happened(*before, Snapshot::Take(*this), result.cues, [this] { return RoomName(); });
    Render(result);
    return result;
}

// With naming_ on, the scene's name follows where it differs: the title "Library" in scene "Room3"
// gives "Library (Room3)".
std::string CommandInterpreter::RoomName() {
    const SceneView view = SceneView::Of(world_);
    return RoomOf(view) + (naming_ && RoomOf(view) != view.scene ? " (" + view.scene + ")" : "");
}

// Empty means not busy. The pending load is asked first because HeldBack says no while a dialog
// shows, and a room about to be replaced would then pass as ready.
std::string CommandInterpreter::Busy() {
    if (world_.LoadPending()) return "the room is changing";
    if (!HeldBack()) return {};
    return HUD::FadingIn || HUD::FadingOut || HUD::FadingScene ? "the room is changing" : "a scene is playing";
}

// A dialog line or an option menu waits for the player, so it counts as not held back, whatever
// flags are set beneath it. This test has to come before the flags.
bool CommandInterpreter::HeldBack() {
    DialogController* d = HUD::Exists() ? HUD::Instance()->dialogController.Get() : nullptr;
    if (d && (d->ShowingDialog || d->ShowingOptions)) return false;
    return HUD::FadingIn || HUD::FadingOut || HUD::FadingScene || General::ActionsInactive || General::ReturningItem;
}

// Cues from before the first command become the recent ones, so a script may open with "expect
// sound" or "look" and still find what was heard while loading.
std::vector<std::string> CommandInterpreter::Begin() {
    recentCues_ = TakeCues();
    for (std::string& cue : recentCues_) cue = RichText::Render(cue, attributes_);
    return recentCues_;
}

std::vector<std::string> CommandInterpreter::TakeCues() {
    std::vector<std::string> cues;
    for (auto& source : cueSources_)
        for (auto& cue : source()) cues.push_back(cue);
    return cues;
}

// Counts whole frames and ignores the time scale, unlike Step. The 1e-4 absorbs rounding: a
// quotient of 3.00005 gives 3 frames, not 4, while 3.2 gives 4. Zero seconds still run one frame.
void CommandInterpreter::Advance(float seconds) {
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-4)));
    for (int i = 0; i < frames; ++i) world_.Frame(kFrameSeconds);
}

// Runs until the game clock has moved by exactly `seconds`, within 1e-9. Zero or a negative amount
// runs no frame and succeeds. False means that the clock stands still and the end cannot be
// reached.
bool CommandInterpreter::Step(double seconds) {
    const double end = world_.clock().time + seconds;
    // Game time moves by the frame's time times the time scale; the last frame takes what is left.
    while (end - world_.clock().time > 1e-9) {
        const float scale = world_.clock().timeScale;
        // Read anew before each frame, as the game may pause itself midway. It also guards the
        // division below.
        if (scale <= 0.0f) return false;
        const double left = end - world_.clock().time;
        // Game time left is turned into frame time: with 0.01 left at a scale of 2, a frame of
        // 0.005 moves the clock by the full 0.01.
        const double dt = std::min<double>(kFrameSeconds, left / scale);
        world_.Frame(static_cast<float>(dt));
        // A remainder too small for a float becomes a frame of no length, which would leave the
        // clock where it is and the loop without an end.
        if (static_cast<float>(dt) <= 0.0f) break;
    }
    return true;
}

// Lets a handler that already built a view lend it to the Resolve calls that follow in the same
// command. The frame count is stored with it because the view describes just that frame.
void CommandInterpreter::KeepView(SceneView view) {
    kept_ = std::move(view);
    keptFrame_ = world_.clock().frameCount;
}

// Null has two meanings. With `error` set, the name fits several objects; with `error` still
// empty, there is none. Callers must pass an empty `error` and test it before the pointer.
Engine::GameObject* CommandInterpreter::Resolve(const std::string& name, std::string& error) {
    std::string ambiguous;
    if (kept_ && keptFrame_ != world_.clock().frameCount) kept_.reset();
    // A name is ambiguous only among what the commands can act on: a sprite only seen may share it.
    Engine::GameObject* o = kept_ ? kept_->Resolve(name, ambiguous, true) : SceneView::ResolveIn(world_, name, ambiguous, true);
    if (!ambiguous.empty()) {
        error = ambiguous;
        return nullptr;
    }
    if (!o) Engine::Debug::LogMiss("object", name);
    return o;
}

// Suggests from reachable entries alone, so the hint does not lead to something a command could
// not act on. Both the text shown and the name are candidates, as either may be typed.
std::string CommandInterpreter::NoSuch(const std::string& said, const std::string& name) {
    std::vector<std::string> names;
    for (const SceneView::Entry& e : SceneView::Of(world_).entries) {
        if (!e.Reachable()) continue;
        if (!e.display.empty()) names.push_back(e.display);
        names.push_back(e.name);
    }
    const std::string near = CommandLine::Closest(name, names);
    return near.empty() ? said : said + ": did you mean " + near + "?";
}

// Finds and checks a target without tapping it; the caller acts. `refusal` is written when null is
// returned and left alone otherwise. The checks run from the name to its reach to whether the room
// takes taps, so the answer names the first obstacle.
Engine::GameObject* CommandInterpreter::Aim(const std::string& name, const std::vector<const Engine::GameObject*>& lifted,
                                            Result& refusal) {
    // Declared ahead of the view and alive until the function returns, so that the view and the
    // tap point are both worked out under it, with the same `lifted` objects.
    const Engine::EventSystem::Batch rays(world_.eventSystem(), lifted);
    std::string error;
    const SceneView view = lifted.empty() ? SceneView::Of(world_) : SceneView::Beneath(world_, lifted);
    Engine::GameObject* target = view.Resolve(name, error, true);
    if (!error.empty()) {
        refusal = Fail(error);
        return nullptr;
    }
    if (!target) {
        Engine::Debug::LogMiss("object", name);
        refusal = Say(NoSuch("there is no \"" + name + "\" to tap", name));
        return nullptr;
    }
    // Wanted by Unreachable but not passed on: here it matters just whether a point exists.
    std::optional<Engine::Vector2> point;
    if (auto refused = Unreachable(*target, name, &view, point)) {
        refusal = *refused;
        return nullptr;
    }
    if (IgnoresTaps(*target)) {
        refusal = Result::Refuse("the room is busy: \"" + name + "\" takes no taps now");
        return nullptr;
    }
    return target;
}

// Nothing returned means the target can be tapped. `point` is then set for an object with an area
// and stays empty for one without, which tells TapAndSettle how to send the tap. A null `view`
// makes it build a fresh one where needed.
std::optional<CommandInterpreter::Result> CommandInterpreter::Unreachable(Engine::GameObject& target, const std::string& name,
                                                                          const SceneView* view,
                                                                          std::optional<Engine::Vector2>& point) {
    if (!target.area) {
        // No raycast finds it, so only a full-screen panel in front can cover it.
        if (Engine::GameObject* cover = (view ? *view : SceneView::Of(world_)).CoverOver(target))
            return Result::Refuse(TapPoint::Refusal({.point = std::nullopt, .covers = {cover}, .onScreen = true}, name));
        // Asked after the cover, so an object behind a panel is reported as covered even if it
        // would take no taps anyway.
        if (!Engine::PointerInput::TakesPointer(target)) return Result::Refuse("\"" + name + "\" does not take taps");
        return std::nullopt;
    }
    // With an area, the search for a free point answers both questions at once: the point to tap,
    // or what covers the object and whether it is on screen.
    const TapPoint::Found at = TapPoint::Of(target);
    if (!at.point) return Result::Refuse(TapPoint::Refusal(at, name));
    point = at.point;
    return std::nullopt;
}

CommandInterpreter::Result CommandInterpreter::TapAndSettle(Engine::GameObject& target, const std::string& name) {
    std::optional<Engine::Vector2> point;
    if (auto refused = Unreachable(target, name, nullptr, point)) return *refused;
    // A scene object ignores taps while the room holds its actions: the game would not have it.
    // Inside a step the frames that would tell come later: no judgement there.
    const auto busyView = !stepping_ && IgnoresTaps(target) ? std::optional(View()) : std::nullopt;
    // With a point, the tap goes to that place on the screen and the game finds what lies there;
    // without one, it is handed to the object directly.
    if (point)
        Engine::PointerInput::TapAt(*point);
    else
        Engine::PointerInput::Tap(target);
    Settle();
    // The tap was sent all the same, and an identical view afterwards is the evidence that the
    // room ignored it. If anything visible changed, the answer is an ordinary success.
    if (busyView && *busyView == View()) return Result::Refuse("the room is busy: \"" + name + "\" takes no taps now");
    return Result{};
}

// Lets the game react after input. How long depends on the mode: two frames inside a step, paced
// by the wall clock in real time, and otherwise as fast as possible until nothing more is due
// soon.
void CommandInterpreter::Settle() {
    // A couple of frames always, so that input and Start take effect.
    world_.Frame(kFrameSeconds);
    world_.Frame(kFrameSeconds);
    // A step counts its time exactly, so it runs the remaining frames itself; waiting for quiet
    // here could use up more than the script asked for.
    if (stepping_) return;
    if (realTime_) {
        // What the command set going shows in its answer, as it plays at the frame rate; the
        // game waits for nothing longer than that.
        using Clock = std::chrono::steady_clock;
        const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kAnswerSeconds));
        auto next = Clock::now() + frame;
        // Ends at the first of these: no work due and no start pending, game time stopped, or the
        // next frame falling after the deadline. A stopped game is left at once, because its
        // pending work would not come any nearer.
        while ((world_.HasWorkDueWithin(kAnswerSeconds) || world_.HasPendingStarts()) && world_.clock().timeScale > 0.0f &&
               next <= end) {
            std::this_thread::sleep_until(next);
            world_.Frame(kFrameSeconds);
            // Moves on by a fixed frame from the planned time, not from now, so one slow frame
            // does not delay those after it.
            next += frame;
        }
        return;
    }
    // Unscaled time is used for the cap because scaled time stands still while the game is paused,
    // and the loop might then never end.
    const double start = world_.clock().unscaledTime;
    // A scene that came in during the last frame starts at the next one: that is work due too.
    while ((world_.HasWorkDueWithin(kQuietSeconds) || world_.HasPendingStarts()) &&
           world_.clock().unscaledTime - start < kSettleCapSeconds)
        world_.Frame(kFrameSeconds);
}

CommandInterpreter::Result CommandInterpreter::Expect(const std::vector<std::string>& args) {
    if (args.empty()) return Fail("expect what? " + Help("scripts"));
    // Two-word forms first ("no item", "no shout"); the form's words in any case.
    const std::string what = CommandLine::Lower(args[0]);
    // "expect no item Rod" finds "no item" and passes on the one word Rod. "expect no Rod" finds
    // no such pair and falls back to "no", whose handler lists the valid forms.
    auto it = args.size() > 1 ? expectations_.find(what + " " + CommandLine::Lower(args[1])) : expectations_.end();
    const size_t skip = it != expectations_.end() ? 2 : 1;
    if (it == expectations_.end()) it = expectations_.find(what);
    if (it == expectations_.end()) return Fail(Unknown("expectation", args[0], expectations_, "help scripts"));
    return it->second.handler(std::vector<std::string>(args.begin() + static_cast<long>(skip), args.end()));
}

// Registers the commands defined here and then lets the other groups register theirs. A group that
// adds a name already used here takes it over.
void CommandInterpreter::AddBuiltins() {
    AddCommand("help", "help [scripts]", [this](const std::vector<std::string>& args) {
        if (args.size() > 1 || (args.size() == 1 && args[0] != "scripts")) return Fail("help takes nothing, or scripts");
        return Say(Help(args.empty() ? "" : "scripts"));
    });
    // Just sets the flag; leaving the game is up to whoever reads the result.
    AddCommand("quit", "quit", [](const auto&) {
        Result r;
        r.quit = true;
        return r;
    });
    // Repeats the recent cues after the view. As look itself reads only, they are those of the
    // last command that acted, however often it is given.
    AddCommand("look", "look", [this](const auto&) {
        std::string out;
        for (auto& l : View()) out += l + "\n";
        for (auto& c : recentCues_) out += c + "\n";
        return Say(out);
    });
    AddCommand("tap", "tap OBJECT", [this](const std::vector<std::string>& args) {
        if (args.empty()) return Fail("tap what?");
        const std::string name = CommandLine::Join(args, 0);
        // Held items get the first chance at the name, before the scene is searched; an empty
        // optional means the name was not theirs.
        if (auto slot = ItemCommands::TapHeld(*this, name)) return *slot;
        std::string error;
        Engine::GameObject* target = Resolve(name, error);
        if (!error.empty()) return Fail(error);
        if (!target) return Say(NoSuch("there is no \"" + name + "\" to tap", name));
        return TapAndSettle(*target, name);
    });
    AddCommand("press", "press BUTTON", [this](const std::vector<std::string>& args) {
        if (args.empty()) return Fail("press what?");
        const std::string name = CommandLine::Join(args, 0);
        std::string error;
        Engine::GameObject* target = Resolve(name, error);
        if (!error.empty()) return Fail(error);
        Engine::Selectable* control = nullptr;
        if (target) control = target->GetComponent<Engine::Button>();
        if (target && !control) control = target->GetComponent<Engine::Toggle>();
        // A missing object, one without a button or toggle, and a control that is switched off all
        // get the same answer. One that shows but is disabled comes later and counts as a refusal
        // by the game.
        if (!control || !control->isActiveAndEnabled()) {
            Engine::Debug::LogMiss("button", name);
            return Say(NoSuch("there is no button \"" + name + "\"", name));
        }
        if (!control->IsInteractable()) return Result::Refuse("\"" + name + "\" cannot be pressed now");
        return TapAndSettle(*target, name);
    });
    AddCommand("drag", "drag OBJECT to OBJECT", [this](const std::vector<std::string>& args) {
        // The first "to" after word 0 divides the names, since word 0 must belong to the thing
        // dragged. For Iron rod to Door it stops at index 2, giving "Iron rod" and "Door". A name
        // that holds the word "to" has to be quoted.
        size_t to = 1;
        while (to + 1 < args.size() && args[to] != "to") ++to;
        // The size is tested first, which keeps args[to] within bounds when fewer than two words
        // were given.
        if (args.size() < 3 || args[to] != "to") return Fail("drag what to what? (drag OBJECT to OBJECT)");
        const std::string fromName = CommandLine::Join(args, 0, to), toName = CommandLine::Join(args, to + 1);
        if (auto held = ItemCommands::DragHeld(*this, fromName, toName)) return *held;
        std::string error;
        Engine::GameObject* from = Resolve(fromName, error);
        // Looked up just when the first was found, so that an error from the first name is not
        // overwritten by the second.
        Engine::GameObject* onto = from ? Resolve(toName, error) : nullptr;
        if (!error.empty()) return Fail(error);
        if (!from) return Say(NoSuch("there is no \"" + fromName + "\" to drag", fromName));
        if (!onto) return Say(NoSuch("there is no \"" + toName + "\" to drag onto", toName));
        for (auto* o : {from, onto})
            if (!o->area) return Say("\"" + o->name() + "\" has no area to drag");
        // Both ends are worked out before any input is sent, so a covered target is refused
        // without half a drag having happened.
        const TapPoint::Found start = TapPoint::Of(*from), drop = TapPoint::Of(*onto);
        if (!start.point) return Result::Refuse(TapPoint::Refusal(start, fromName));
        if (!drop.point) return Result::Refuse(TapPoint::Refusal(drop, toName));
        Engine::PointerInput::DragBetween(*start.point, *drop.point);
        Settle();
        return Result{};
    });
    AddCommand("set", "set CONTROL VALUE", [this](const std::vector<std::string>& args) {
        if (args.size() < 2) return Fail("set takes a slider, toggle or drop-down and a value");
        // The last word is the value and all before it the name: "set Music volume 0.5" sets
        // "Music volume" to 0.5. A value with blanks must be quoted to stay one word.
        const std::string name = CommandLine::Join(args, 0, args.size() - 1);
        std::string error;
        Engine::GameObject* target = Resolve(name, error);
        if (!error.empty()) return Fail(error);
        Engine::Selectable* control = target ? ValueControl(*target) : nullptr;
        if (!control || !control->isActiveAndEnabled()) {
            Engine::Debug::LogMiss("control", name);
            return Say(NoSuch("there is no slider, toggle or drop-down \"" + name + "\"", name));
        }
        if (!control->IsInteractable()) return Result::Refuse("\"" + name + "\" cannot be changed now");
        if (auto error = SetControl(*target, args.back()); !error.empty()) return Fail(error);
        Settle();
        return Result{};
    });
    AddCommand("key", "key KEY", [this](const std::vector<std::string>& args) {
        if (args.size() != 1) return Fail("key takes one key name, such as Escape or M");
        auto key = Engine::ParseKeyCode(args[0]);
        if (!key) return Fail("unknown key \"" + args[0] + "\"");
        // The press is queued and takes effect in the frames that Settle runs, so the order of the
        // two matters.
        world_.input().QueueKeyPress(*key);
        Settle();
        return Result{};
    });
    AddCommand("wait", "wait SECONDS", [this](const std::vector<std::string>& args) {
        auto seconds = args.size() == 1 ? CommandLine::ParseNumber(args[0]) : std::nullopt;
        if (!seconds || *seconds < 0 || *seconds > 3600) return Fail("wait takes a number of seconds (0 to 3600)");
        // Whole frames and no settling afterwards: work due just after that time is left for the
        // next command.
        Advance(*seconds);
        return Result{};
    });
    AddCommand("step", "step SECONDS [COMMAND...]", [this](const std::vector<std::string>& args) {
        auto seconds = args.empty() ? std::nullopt : CommandLine::ParseNumber(args[0]);
        if (!seconds || *seconds < 0 || *seconds > 3600)
            return Fail("step takes a number of seconds (0 to 3600), then optionally a command");
        // stepping_ is a single flag, which an inner step would clear while the outer one still
        // relies on it.
        if (stepping_) return Fail("step cannot be given to step");
        // The command's gesture takes the frames it needs and no more; its time counts.
        const double start = world_.clock().time;
        Result result;
        if (args.size() > 1) {
            // Set for the inner command alone: Settle then stops after two frames, and
            // TapAndSettle gives no verdict about a busy room, as the telling frames are yet to
            // come.
            stepping_ = true;
            result = Execute(Rejoined(args, 1));
            stepping_ = false;
            if (!result.ok) return result;
        }
        // Measured in game time, like the amount asked for, so a time scale other than 1 is
        // already in it.
        const double spent = world_.clock().time - start;
        // Allows for rounding. An overrun below 1e-6 makes the remainder passed to Step slightly
        // negative, and Step then runs nothing and succeeds.
        if (spent > *seconds + 1e-6)
            return Fail("the command alone took " + Seconds(spent) + " s of game time, more than " + args[0]);
        if (!Step(*seconds - spent)) return Result::Refuse("game time stands still (the time scale is 0)");
        return result;
    });
    AddCommand("expect", "expect WHAT ...", [this](const auto& args) { return Expect(args); });
    PrefCommands::Register(*this);
    OnlineCommands::Register(*this);
    InventoryCommands::Register(*this);
    DialogCommands::Register(*this);
    ItemCommands::Register(*this);
    ScreenCommands::Register(*this);
}

// A met expectation returns an empty Result; a failed one says what was wanted and what was seen.
// Apart from "refused", those added here judge the scene or the recent cues without running a
// frame.
void CommandInterpreter::AddExpectations() {
    AddExpectation("scene", "expect scene NAME", [this](const std::vector<std::string>& args) {
        const std::string want = CommandLine::Join(args, 0);
        const std::string seen = world_.ActiveScene().name();
        if (seen == want) return Result{};
        return Fail("expected scene \"" + want + "\", saw \"" + seen + "\"");
    });
    AddExpectation("active", "expect active OBJECT", [this](const std::vector<std::string>& args) {
        const std::string name = CommandLine::Join(args, 0);
        if (Engine::GameObject::FindGlobal(name)) return Result{};
        // Runs just after the check has failed, to tell an inactive object from a missing one in
        // the message.
        Engine::GameObject* any = FindAny(world_, name);
        return Fail("expected \"" + name + "\" to be active, " + (any ? "it is inactive" : "there is no such object"));
    });
    AddExpectation("inactive", "expect inactive OBJECT", [this](const std::vector<std::string>& args) {
        const std::string name = CommandLine::Join(args, 0);
        // The first object of that name is the one judged, so where names repeat a path gives a
        // firmer check.
        Engine::GameObject* any = FindAny(world_, name);
        if (!any) return Fail("expected \"" + name + "\" to be inactive, there is no such object");
        if (!any->activeInHierarchy()) return Result{};
        return Fail("expected \"" + name + "\" to be inactive, it is active");
    });
    AddExpectation("absent", "expect absent OBJECT", [this](const std::vector<std::string>& args) {
        if (args.empty()) return Fail("expect absent takes an object's name or path");
        const std::string name = CommandLine::Join(args, 0);
        const SceneView view = SceneView::Of(world_);
        // Success rests on Shows alone. The lookup below serves the message: it has an entry when
        // one thing matches, and otherwise its error text is used.
        if (!view.Shows(name)) return Result{};
        const SceneView::Lookup found = view.Find(name, false);
        return Fail("expected \"" + name + "\" to be absent from the view, " +
                    (found.entry ? "it shows: " + found.entry->Label() : found.error));
    });
    AddExpectation("text", "expect text WORDS", [this](const std::vector<std::string>& args) {
        if (args.empty()) return Fail("expect text takes the words to find");
        const std::string words = CommandLine::Join(args, 0);
        auto lower = CommandLine::Lower;
        const SceneView view = SceneView::Of(world_);
        std::string texts;
        for (const SceneView::Entry& e : view.entries) {
            // Texts, labels of controls and the words of a choice: what the player reads.
            const bool labelled = e.kind == SceneView::Kind::Button || e.kind == SceneView::Kind::Toggle;
            // An entry counts if it is a text, carries a Text component, or is a button or toggle
            // with a label. Others are skipped, so that an object's own name cannot pass for words
            // on screen.
            const bool reads = e.kind == SceneView::Kind::Text || (e.object && e.object->GetComponent<Engine::Text>());
            if (!reads && !(labelled && !e.display.empty())) continue;
            // Case is ignored and part of a text is enough: "open door" fits "Open Door now". The
            // words must stand together in one entry, not be spread over two.
            if (lower(e.display).find(lower(words)) != std::string::npos) return Result{};
            texts += (texts.empty() ? "" : ", ") + ("\"" + e.display + "\"");
        }
        return Fail("expected a text with \"" + words + "\" on screen, the texts are: " + (texts.empty() ? "none" : texts));
    });
    AddExpectation("sound", "expect sound CLIP", [this](const std::vector<std::string>& args) {
        if (args.size() != 1) return Fail("expect sound takes one clip name");
        std::string heard;
        for (const std::string& cue : recentCues_) {
            if (cue.rfind("sound: ", 0) != 0) continue;
            // Cuts the clip out of the cue: "sound: Door/Creak (loop)" gives "Door/Creak".
            const std::string clip = cue.substr(7, cue.find(" (loop)") == std::string::npos ? std::string::npos
                                                                                            : cue.find(" (loop)") - 7);
            // Accepts the full path or its last parts after a slash: "Creak" fits "Door/Creak",
            // but "reak" does not.
            if (clip == args[0] || clip.ends_with("/" + args[0])) return Result{};
            heard += (heard.empty() ? "" : ", ") + clip;
        }
        return Fail("expected the sound \"" + args[0] + "\" since the last command, heard: " +
                    (heard.empty() ? "none" : heard));
    });
    AddExpectation("window", "expect window NAME", [this](const std::vector<std::string>& args) {
        const std::string want = CommandLine::Join(args, 0);
        if (want.empty()) return Fail("expect window takes a window's name");
        // Compares the window's name, which can differ from the title that "opened ..." prints in
        // an answer.
        const std::string seen = SceneView::Of(world_).window;
        if (seen == want) return Result{};
        return Fail("expected the window \"" + want + "\" on top, " + (seen.empty() ? "none is open" : "saw \"" + seen + "\""));
    });
    AddExpectation("no window", "expect no window", [this](const std::vector<std::string>& args) {
        if (!args.empty()) return Fail("expect no window takes nothing");
        const std::string seen = SceneView::Of(world_).window;
        if (seen.empty()) return Result{};
        return Fail("expected no window, \"" + seen + "\" is open");
    });
    // Reached when the word after "no" forms no known pair. It cannot succeed; it is there to list
    // the valid forms.
    AddExpectation("no", "expect no item ITEM | no shout | no window", [](const std::vector<std::string>&) {
        return Fail("expect no what? (expect no item ITEM, expect no shout, expect no window)");
    });
    AddExpectation("refused", "expect refused COMMAND...", [this](const std::vector<std::string>& args) {
        if (args.empty()) return Fail("expect refused takes a command");
        const std::string line = Rejoined(args, 0);
        // Runs the command for real, effects included. Its own Run sets recentCues_, so a
        // following "expect shout" looks at what this command caused.
        Result result = Execute(line);
        bool refusalShout = false;
        // The game may turn a command down with a shout while the command itself succeeds. The
        // colon in the comparison ends the key, so a longer key that starts the same way does not
        // match.
        for (const std::string& cue : result.cues)
            for (const char* key : kRefusalShouts)
                if (cue.rfind(std::string("shout ") + key + ":", 0) == 0) refusalShout = true;
        // Turns the refusal into a success but keeps message and cues, so the reason still shows.
        // A shout counts just if the command itself was ok.
        if (result.refused || (result.ok && refusalShout)) {
            result.ok = true;
            result.refused = false;
            return result;
        }
        // A mistyped command or an unclear name is no refusal by the game, so it fails the script
        // instead of passing unnoticed.
        if (!result.ok) return Fail("expected the game to refuse \"" + line + "\", the command itself failed: " + result.message);
        std::string said = result.message;
        for (const std::string& h : result.happened) said += (said.empty() ? "" : "; ") + h;
        return Fail("expected the game to refuse \"" + line + "\", it took it" + (said.empty() ? "" : ": " + said));
    });
}

}  // namespace App
