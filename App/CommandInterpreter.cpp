#include "App/CommandInterpreter.h"

#include <cmath>

#include "App/CommandLine.h"
#include "App/DialogCommands.h"
#include "App/InventoryCommands.h"
#include "App/ItemCommands.h"
#include "App/PrefCommands.h"
#include "App/ScreenCommands.h"
#include "App/SceneView.h"
#include "Engine/AudioSystem.h"
#include "Engine/Button.h"
#include "Engine/Services/Services.h"
#include "Engine/Services/IAdvertising.h"
#include "Engine/Debug.h"
#include "Engine/Dropdown.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/InputState.h"
#include "Engine/KeyCode.h"
#include "Engine/PointerInput.h"
#include "Engine/Slider.h"
#include "Engine/Toggle.h"
#include "Engine/World.h"

namespace App {

namespace {

using Result = CommandInterpreter::Result;

Result Fail(std::string message) { return Result::Fail(std::move(message)); }
Result Say(std::string message) { return Result::Say(std::move(message)); }

// Any object of the loaded scenes by name or path, active or not (for "expect inactive").
Engine::GameObject* FindAny(Engine::World& world, const std::string& nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    const std::string first = nameOrPath.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : nameOrPath.substr(slash + 1);
    Engine::GameObject* found = nullptr;
    for (Engine::Scene* scene : world.LoadedScenes())
        for (auto* root : scene->GetRootGameObjects())
            root->VisitDepthFirst([&](Engine::GameObject& o) {
                if (found || o.name() != first) return;
                found = rest.empty() ? &o : o.Find(rest);
            });
    return found;
}

// The active object named `name`, or a counted miss of `kind`.
Engine::GameObject* FindOrMiss(const std::string& kind, const std::string& name) {
    Engine::GameObject* o = Engine::GameObject::FindGlobal(name);
    if (!o) Engine::Debug::LogMiss(kind, name);
    return o;
}

bool Within(const Engine::GameObject* o, const Engine::GameObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// When something else lies in front of the centre of `target`'s area, a note naming it: a tap
// or drag there reaches that object instead, as it would on the device.
std::string CoverNote(const Engine::GameObject& target, const std::string& name) {
    if (!target.area) return {};
    Engine::GameObject* front = Engine::EventSystem::Current().RaycastFront(target.area->Center());
    if (!front || Within(front, target)) return {};
    return "\"" + name + "\" is covered by \"" + front->name() + "\"";
}

// The control of a `set` command, or null.
Engine::Selectable* ValueControl(Engine::GameObject& o) {
    if (auto* s = o.GetComponent<Engine::Slider>()) return s;
    if (auto* t = o.GetComponent<Engine::Toggle>()) return t;
    return o.GetComponent<Engine::Dropdown>();
}

// Sets a slider, toggle or drop-down as the player would; an error text when `value` does not fit.
std::string SetControl(Engine::GameObject& o, const std::string& value) {
    if (auto* s = o.GetComponent<Engine::Slider>()) {
        auto v = CommandLine::ParseNumber(value);
        if (!v) return "a slider takes a number";
        s->SetValue(*v);
    } else if (auto* t = o.GetComponent<Engine::Toggle>()) {
        if (value != "on" && value != "off") return "a toggle takes on or off";
        t->SetIsOn(value == "on");
    } else if (auto* d = o.GetComponent<Engine::Dropdown>()) {
        for (size_t i = 0; i < d->options.size(); ++i)
            if (d->options[i] == value) {
                d->SetValue(static_cast<int>(i));
                return {};
            }
        auto v = CommandLine::ParseNumber(value);
        if (!v || *v != std::floor(*v) || *v < 0 || *v >= static_cast<float>(d->options.size()))
            return "a drop-down takes one of its options or its number, from 0";
        d->SetValue(static_cast<int>(*v));
    }
    return {};
}

}  // namespace

CommandInterpreter::CommandInterpreter(Engine::World& world) : world_(world) {
    AddBuiltins();
    AddCueSource([this] {
        std::vector<std::string> lines;
        for (auto& cue : world_.Service<Engine::AudioSystem>().TakeCues())
            lines.push_back("sound: " + cue.clip + (cue.loop ? " (loop)" : ""));
        return lines;
    });
    AddCueSource([] { return Engine::Services::Advertising().TakeCues(); });
}

void CommandInterpreter::AddCommand(const std::string& name, const std::string& usage, Handler handler) {
    commands_[name] = {usage, std::move(handler)};
}

void CommandInterpreter::AddExpectation(const std::string& what, const std::string& usage, Handler handler) {
    expectations_[what] = {usage, std::move(handler)};
}

std::string CommandInterpreter::Help() const {
    std::string out = "commands:\n";
    for (auto& [name, c] : commands_) out += "  " + c.usage + "\n";
    for (auto& [name, c] : expectations_) out += "  " + c.usage + "\n";
    return out;
}

void CommandInterpreter::AddCueSource(std::function<std::vector<std::string>()> source) {
    cueSources_.push_back(std::move(source));
}

void CommandInterpreter::AddViewSource(std::function<std::vector<std::string>()> source) {
    viewSources_.push_back(std::move(source));
}

std::vector<std::string> CommandInterpreter::View() {
    std::vector<std::string> lines = SceneView::Describe(world_);
    for (auto& source : viewSources_)
        for (auto& line : source()) lines.push_back(line);
    return lines;
}

CommandInterpreter::Result CommandInterpreter::Execute(const std::string& line) {
    const auto words = CommandLine::Split(line);
    if (words.empty()) return {};
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) return Fail("unknown command \"" + words[0] + "\" (try help)");
    Result result = it->second.handler(std::vector<std::string>(words.begin() + 1, words.end()));
    for (auto& source : cueSources_)
        for (auto& cue : source()) result.cues.push_back(cue);
    if (!result.cues.empty()) recentCues_ = result.cues;
    else if (words[0] != "look" && words[0] != "help" && words[0].rfind("expect", 0) != 0) recentCues_.clear();
    return result;
}

void CommandInterpreter::Advance(float seconds) {
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-4)));
    for (int i = 0; i < frames; ++i) world_.Frame(kFrameSeconds);
}

CommandInterpreter::Result CommandInterpreter::TapAndSettle(Engine::GameObject& target, const std::string& name) {
    const std::string note = CoverNote(target, name);
    const bool taken = Engine::PointerInput::Tap(target);
    if (!target.area && !taken) return Say("\"" + name + "\" does not take taps");
    Settle();
    if (!taken) return Say("nothing at \"" + name + "\" takes taps");
    return Say(note);
}

void CommandInterpreter::Settle() {
    // A couple of frames always, so that input and Start take effect.
    world_.Frame(kFrameSeconds);
    world_.Frame(kFrameSeconds);
    const double start = world_.clock().unscaledTime;
    // A scene that came in during the last frame starts at the next one: that is work due too.
    while ((world_.HasWorkDueWithin(kQuietSeconds) || world_.HasPendingStarts()) &&
           world_.clock().unscaledTime - start < kSettleCapSeconds)
        world_.Frame(kFrameSeconds);
}

CommandInterpreter::Result CommandInterpreter::Expect(const std::vector<std::string>& args) {
    if (args.empty()) return Fail("expect what? " + Help());
    auto it = expectations_.find(args[0]);
    if (it == expectations_.end()) return Fail("unknown expectation \"" + args[0] + "\"");
    return it->second.handler(std::vector<std::string>(args.begin() + 1, args.end()));
}

void CommandInterpreter::AddBuiltins() {
    AddCommand("help", "help", [this](const auto&) { return Say(Help()); });
    AddCommand("quit", "quit", [](const auto&) { return Result{true, true, "", {}}; });
    AddCommand("look", "look", [this](const auto&) {
        std::string out;
        for (auto& l : View()) out += l + "\n";
        for (auto& c : recentCues_) out += c + "\n";
        return Say(out);
    });
    AddCommand("tap", "tap OBJECT", [this](const std::vector<std::string>& args) {
        if (args.empty()) return Fail("tap what?");
        const std::string name = CommandLine::Join(args, 0);
        Engine::GameObject* target = FindOrMiss("object", name);
        if (!target) return Say("there is no \"" + name + "\" to tap");
        return TapAndSettle(*target, name);
    });
    AddCommand("press", "press BUTTON", [this](const std::vector<std::string>& args) {
        if (args.empty()) return Fail("press what?");
        const std::string name = CommandLine::Join(args, 0);
        Engine::GameObject* target = Engine::GameObject::FindGlobal(name);
        Engine::Selectable* control = nullptr;
        if (target) control = target->GetComponent<Engine::Button>();
        if (target && !control) control = target->GetComponent<Engine::Toggle>();
        if (!control || !control->isActiveAndEnabled()) {
            Engine::Debug::LogMiss("button", name);
            return Say("there is no button \"" + name + "\"");
        }
        if (!control->IsInteractable()) return Say("\"" + name + "\" cannot be pressed now");
        return TapAndSettle(*target, name);
    });
    AddCommand("drag", "drag OBJECT to OBJECT", [this](const std::vector<std::string>& args) {
        size_t to = 1;
        while (to + 1 < args.size() && args[to] != "to") ++to;
        if (args.size() < 3 || args[to] != "to") return Fail("drag what to what? (drag OBJECT to OBJECT)");
        const std::string fromName = CommandLine::Join(args, 0, to), toName = CommandLine::Join(args, to + 1);
        Engine::GameObject* from = FindOrMiss("object", fromName);
        Engine::GameObject* onto = from ? FindOrMiss("object", toName) : nullptr;
        if (!from) return Say("there is no \"" + fromName + "\" to drag");
        if (!onto) return Say("there is no \"" + toName + "\" to drag onto");
        for (auto* o : {from, onto})
            if (!o->area) return Say("\"" + o->name() + "\" has no area to drag");
        std::string note = CoverNote(*from, fromName);
        const std::string dropNote = CoverNote(*onto, toName);
        note += (note.empty() || dropNote.empty() ? "" : "; ") + dropNote;
        Engine::PointerInput::Drag(*from, *onto);
        Settle();
        return Say(note);
    });
    AddCommand("set", "set CONTROL VALUE", [this](const std::vector<std::string>& args) {
        if (args.size() < 2) return Fail("set takes a slider, toggle or drop-down and a value");
        const std::string name = CommandLine::Join(args, 0, args.size() - 1);
        Engine::GameObject* target = Engine::GameObject::FindGlobal(name);
        Engine::Selectable* control = target ? ValueControl(*target) : nullptr;
        if (!control || !control->isActiveAndEnabled()) {
            Engine::Debug::LogMiss("control", name);
            return Say("there is no slider, toggle or drop-down \"" + name + "\"");
        }
        if (!control->IsInteractable()) return Say("\"" + name + "\" cannot be changed now");
        if (auto error = SetControl(*target, args.back()); !error.empty()) return Fail(error);
        Settle();
        return Result{};
    });
    AddCommand("key", "key KEY", [this](const std::vector<std::string>& args) {
        if (args.size() != 1) return Fail("key takes one key name, such as Escape or M");
        auto key = Engine::ParseKeyCode(args[0]);
        if (!key) return Fail("unknown key \"" + args[0] + "\"");
        world_.input().QueueKeyPress(*key);
        Settle();
        return Result{};
    });
    AddCommand("wait", "wait SECONDS", [this](const std::vector<std::string>& args) {
        auto seconds = args.size() == 1 ? CommandLine::ParseNumber(args[0]) : std::nullopt;
        if (!seconds || *seconds < 0 || *seconds > 3600) return Fail("wait takes a number of seconds (0 to 3600)");
        Advance(*seconds);
        return Result{};
    });
    AddCommand("expect", "expect WHAT ...", [this](const auto& args) { return Expect(args); });
    PrefCommands::Register(*this);
    InventoryCommands::Register(*this);
    DialogCommands::Register(*this);
    ItemCommands::Register(*this);
    ScreenCommands::Register(*this);

    AddExpectation("scene", "expect scene NAME", [this](const std::vector<std::string>& args) {
        const std::string want = CommandLine::Join(args, 0);
        const std::string seen = world_.ActiveScene().name();
        if (seen == want) return Result{};
        return Fail("expected scene \"" + want + "\", saw \"" + seen + "\"");
    });
    AddExpectation("active", "expect active OBJECT", [this](const std::vector<std::string>& args) {
        const std::string name = CommandLine::Join(args, 0);
        if (Engine::GameObject::FindGlobal(name)) return Result{};
        Engine::GameObject* any = FindAny(world_, name);
        return Fail("expected \"" + name + "\" to be active, " + (any ? "it is inactive" : "there is no such object"));
    });
    AddExpectation("inactive", "expect inactive OBJECT", [this](const std::vector<std::string>& args) {
        const std::string name = CommandLine::Join(args, 0);
        Engine::GameObject* any = FindAny(world_, name);
        if (!any) return Fail("expected \"" + name + "\" to be inactive, there is no such object");
        if (!any->activeInHierarchy()) return Result{};
        return Fail("expected \"" + name + "\" to be inactive, it is active");
    });
    AddExpectation("absent", "expect absent OBJECT", [this](const std::vector<std::string>& args) {
        const std::string name = CommandLine::Join(args, 0);
        if (!FindAny(world_, name)) return Result{};
        return Fail("expected no object \"" + name + "\", there is one");
    });
}

}  // namespace App
