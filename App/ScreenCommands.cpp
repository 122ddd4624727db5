/*
 * Registers three script expectations with the command interpreter: one compares an object's text,
 * two check whether a button or toggle can be pressed. Each handler looks its object up by name
 * when it runs, and returns an empty Result on success or a failure saying what was found instead.
 * The two control checks share one helper and differ only in the state they ask for.
 */
#include "App/ScreenCommands.h"

#include <string>

#include "App/CommandInterpreter.h"
#include "App/CommandLine.h"
#include "App/RichText.h"
#include "Engine/Button.h"
#include "Engine/GameObject.h"
#include "Engine/Text.h"
#include "Engine/Toggle.h"

namespace App {

namespace {

using Result = CommandInterpreter::Result;

// Line breaks written back as "\n", so that a failure shows the text as a script would write it.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

Result ExpectControl(const std::vector<std::string>& args, bool interactable) {
    const std::string name = CommandLine::Join(args, 0);
    Engine::GameObject* target = Engine::GameObject::FindGlobal(name);
    Engine::Selectable* control = target ? static_cast<Engine::Selectable*>(target->GetComponent<Engine::Button>()) : nullptr;
    // A toggle is looked for only when there is no button, so an object with both is judged by its
    // button.
    if (target && !control) control = target->GetComponent<Engine::Toggle>();
    if (!control) return Result::Fail("there is no shown button \"" + name + "\"");
    if (control->IsInteractable() == interactable) return Result{};
    return Result::Fail("expected \"" + name + "\" to be " + (interactable ? "interactable" : "disabled") + ", it is " +
                        (interactable ? "disabled" : "interactable"));
}

}  // namespace

std::string ScreenCommands::Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash before any other character, or at the very end, stays as written.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            // Stepping onto the second character consumes the pair, so a backslash made here
            // cannot start another escape: two backslashes and an n give one backslash and an n,
            // not a line break.
            out += text[++i] == 'n' ? '\n' : '\\';
            continue;
        }
        out += text[i];
    }
    return out;
}

void ScreenCommands::Register(CommandInterpreter& interpreter) {
    interpreter.AddExpectation("reads", "expect reads OBJECT TEXT", [](const std::vector<std::string>& args) {
        if (args.size() < 2) return Result::Fail("expect reads takes an object and a text");
        // Everything before the last argument is the name, so the text must arrive as a single
        // argument.
        const std::string name = CommandLine::Join(args, 0, args.size() - 1);
        Engine::GameObject* target = Engine::GameObject::FindGlobal(name);
        Engine::Text* text = target ? target->GetComponent<Engine::Text>() : nullptr;
        if (!text) return Result::Fail("there is no shown text \"" + name + "\"");
        // What the player reads: the markup is no part of it.
        const std::string want = RichText::Plain(Unescape(args.back()));
        const std::string reads = RichText::Plain(text->text);
        if (reads == want) return Result{};
        return Result::Fail("expected \"" + name + "\" to read \"" + Escape(want) + "\", it reads \"" + Escape(reads) + "\"");
    });
    interpreter.AddExpectation("interactable", "expect interactable BUTTON", [](const std::vector<std::string>& args) {
        return ExpectControl(args, true);
    });
    interpreter.AddExpectation("disabled", "expect disabled BUTTON", [](const std::vector<std::string>& args) {
        return ExpectControl(args, false);
    });
}

}  // namespace App
