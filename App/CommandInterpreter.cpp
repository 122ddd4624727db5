#include "App/CommandInterpreter.h"

#include <cmath>

#include "App/CommandLine.h"
#include "App/PrefCommands.h"
#include "App/SceneView.h"
#include "Engine/Button.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/InputState.h"
#include "Engine/KeyCode.h"
#include "Engine/PointerInput.h"
#include "Engine/World.h"

namespace App {

namespace {

using Result = CommandInterpreter::Result;

Result Fail(std::string message) { return {false, false, std::move(message)}; }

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

}  // namespace

CommandInterpreter::CommandInterpreter(Engine::World& world) : world_(world) { AddBuiltins(); }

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

CommandInterpreter::Result CommandInterpreter::Execute(const std::string& line) {
    const auto words = CommandLine::Split(line);
    if (words.empty()) return {};
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) return Fail("unknown command \"" + words[0] + "\" (try help)");
    return it->second.handler(std::vector<std::string>(words.begin() + 1, words.end()));
}

void CommandInterpreter::Advance(float seconds) {
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-4)));
    for (int i = 0; i < frames; ++i) world_.Frame(kFrameSeconds);
}

void CommandInterpreter::Settle() {
    // A couple of frames always, so that input and Start take effect.
    world_.Frame(kFrameSeconds);
    world_.Frame(kFrameSeconds);
    const double start = world_.clock().unscaledTime;
    while (world_.HasWorkDueWithin(kQuietSeconds) && world_.clock().unscaledTime - start < kSettleCapSeconds)
        world_.Frame(kFrameSeconds);
}

CommandInterpreter::Result CommandInterpreter::Expect(const std::vector<std::string>& args) {
    if (args.empty()) return Fail("expect what? " + Help());
    auto it = expectations_.find(args[0]);
    if (it == expectations_.end()) return Fail("unknown expectation \"" + args[0] + "\"");
    return it->second.handler(std::vector<std::string>(args.begin() + 1, args.end()));
}

void CommandInterpreter::AddBuiltins() {
    AddCommand("help", "help", [this](const auto&) { return Result{true, false, Help()}; });
    AddCommand("quit", "quit", [](const auto&) { return Result{true, true, ""}; });
    AddCommand("look", "look", [this](const auto&) {
        std::string out;
        for (auto& l : SceneView::Describe(world_)) out += l + "\n";
        return Result{true, false, out};
    });
    AddCommand("tap", "tap OBJECT", [this](const std::vector<std::string>& args) {
        if (args.empty()) return Fail("tap what?");
        const std::string name = CommandLine::Join(args, 0);
        Engine::GameObject* target = Engine::GameObject::FindGlobal(name);
        if (!target) {
            Engine::Debug::LogMiss("object", name);
            return Result{true, false, "there is no \"" + name + "\" to tap"};
        }
        if (!Engine::PointerInput::Tap(*target)) return Result{true, false, "\"" + name + "\" does not take taps"};
        Settle();
        return Result{};
    });
    AddCommand("press", "press BUTTON", [this](const std::vector<std::string>& args) {
        if (args.empty()) return Fail("press what?");
        const std::string name = CommandLine::Join(args, 0);
        Engine::GameObject* target = Engine::GameObject::FindGlobal(name);
        auto* button = target ? target->GetComponent<Engine::Button>() : nullptr;
        if (!button || !button->isActiveAndEnabled()) {
            Engine::Debug::LogMiss("button", name);
            return Result{true, false, "there is no button \"" + name + "\""};
        }
        if (!button->interactable) return Result{true, false, "\"" + name + "\" cannot be pressed now"};
        Engine::PointerInput::Tap(*target);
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
}

}  // namespace App
