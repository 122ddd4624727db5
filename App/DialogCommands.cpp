/*
 * Gives the interpreter its commands, expectations, cues and view lines for conversations.
 * Register hands over closures, and those that need history share one Recent, which takes what
 * DialogController has shown and keeps it while the frame count stands still. "next" and "choose"
 * act on the dialog as a player would and answer with what is then on screen; the expectations
 * check both the live screen and the history. The command handlers hold the interpreter by
 * reference, so it must stay in place for as long as they can run.
 */
#include "App/DialogCommands.h"

#include <memory>

#include "App/CommandInterpreter.h"
#include "App/CommandLine.h"
#include "Engine/GameObject.h"
#include "Engine/PointerInput.h"
#include "Engine/Time.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Singletons/HUD.h"

namespace App {

namespace {

using Result = CommandInterpreter::Result;
using Shown = DialogController::Shown;

// Null when there is no HUD or it has no dialog controller. Callers look it up afresh and check it
// instead of keeping the pointer.
DialogController* Controller() { return HUD::Exists() ? HUD::Instance()->dialogController.Get() : nullptr; }

// Numbers count from 1, as "choose" takes them: "1. Yes, 2. No".
std::string Numbered(const std::vector<std::string>& choices) {
    std::string out;
    for (size_t i = 0; i < choices.size(); ++i) out += (i ? ", " : "") + std::to_string(i + 1) + ". " + choices[i];
    return out;
}

std::string CueLine(const Shown& s) {
    switch (s.kind) {
        case Shown::Kind::Shout: return "shout " + s.key + ": " + s.text;
        case Shown::Kind::Dialog: return "dialog " + s.key;
        case Shown::Kind::Line: return "  " + s.actor + ": " + s.text;
        case Shown::Kind::Options: return "options " + s.key + ": " + Numbered(s.choices);
    }
    return {};
}

// What the conversation puts on screen now.
std::vector<std::string> OnScreen() {
    std::vector<std::string> lines;
    DialogController* d = Controller();
    if (!d) return lines;
    // A shout takes the place of the dialog line in this list, but the option menu is added on its
    // own below, so a shout and a menu can both appear.
    if (d->Shouting) {
        lines.push_back("shout: " + d->shoutText);
    } else if (d->ShowingDialogOnly && !d->actor.empty() && d->dialogText && d->dialogText->IsVisible()) {
        // The dialog or its key may be missing; the line is then listed with an empty key.
        const std::string key = d->currentDialog && d->currentDialog->key ? *d->currentDialog->key : "";
        lines.push_back("dialog " + key + ": " + d->actor + ": " + d->dialogText->text);
    }
    if (d->ShowingOptions) {
        const std::string key = d->currentOptionDialog && d->currentOptionDialog->key ? *d->currentOptionDialog->key : "";
        lines.push_back("options " + key + ":");
        const auto choices = d->ShownChoices();
        for (size_t i = 0; i < choices.size(); ++i) lines.push_back("  " + std::to_string(i + 1) + ". " + choices[i]);
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines, const std::string& none) {
    if (lines.empty()) return none;
    std::string out;
    for (const auto& l : lines) out += (out.empty() ? "" : "\n") + l;
    return out;
}

// What was shown since the last command that let the game run: commands that run no frame
// (look, expect, pref) keep it, so several expectations can read the same command.
struct Recent {
    std::vector<Shown> shown;
    // The frame count at the last Collect; a different count now means that the game has run
    // since.
    int64_t frame = -1;

    // Returns only the new entries, while `shown` gathers all those of the current frame count.
    // After a Collect at frame 100, another at 100 adds to the list, but one at 130 empties it
    // first, even when nothing new was shown.
    std::vector<Shown> Collect() {
        std::vector<Shown> fresh = DialogController::TakeShown();
        const int64_t now = Engine::Time::frameCount();
        if (!fresh.empty() || now != frame) {
            if (now != frame) shown.clear();
            shown.insert(shown.end(), fresh.begin(), fresh.end());
        }
        frame = now;
        return fresh;
    }
    bool Saw(Shown::Kind kind, const std::string& key) const {
        for (const Shown& s : shown)
            if (s.kind == kind && s.key == key) return true;
        return false;
    }
    // The "no shout" expectation compares the result with "none" to learn that nothing was shown,
    // so the word must stay the same in both places.
    std::string Keys(Shown::Kind kind) const {
        std::string out;
        for (const Shown& s : shown)
            if (s.kind == kind) out += (out.empty() ? "" : ", ") + s.key;
        return out.empty() ? "none" : out;
    }
};

Result Expect(Recent& recent, Shown::Kind kind, const char* what, const std::vector<std::string>& args) {
    if (args.size() != 1) return Result::Fail(std::string("expect ") + what + " takes one key");
    // Brings the history up to date first, so that entries not yet taken count and those from
    // before the last frames do not.
    recent.Collect();
    DialogController* d = Controller();
    // The live state is checked as well, because something shown by an earlier command may still
    // be on screen after the history was emptied.
    bool showing = false;
    if (d && kind == Shown::Kind::Shout) showing = d->Shouting && d->lastShoutKey == args[0];
    if (d && kind == Shown::Kind::Dialog)
        showing = d->ShowingDialogOnly && d->currentDialog && d->currentDialog->key == args[0];
    if (d && kind == Shown::Kind::Options)
        showing = d->ShowingOptions && d->currentOptionDialog && d->currentOptionDialog->key == args[0];
    if (showing || recent.Saw(kind, args[0])) return Result{};
    return Result::Fail(std::string("expected the ") + what + " \"" + args[0] + "\", shown since the last command: " +
                        recent.Keys(kind));
}

}  // namespace

void DialogCommands::Register(CommandInterpreter& interpreter) {
    // The closures outlive this call, so they own the history jointly, and they must share the
    // same one for the expectations to see what the cue source collected.
    auto recent = std::make_shared<Recent>();
    interpreter.AddCueSource([recent] {
        std::vector<std::string> lines;
        for (const Shown& s : recent->Collect()) lines.push_back(CueLine(s));
        return lines;
    });
    // OnScreen reads the live controller and keeps nothing, so it needs no share of `recent`.
    interpreter.AddViewSource(CommandInterpreter::ViewGroup::Conversation, OnScreen);

    interpreter.AddCommand("next", "next", [&interpreter](const std::vector<std::string>& args) {
        if (!args.empty()) return Result::Fail("next takes nothing: it taps the dialog");
        DialogController* d = Controller();
        if (!d || !(d->ShowingDialog || d->Shouting || d->ShowingOptions))
            return Result::Refuse("nothing to advance: no line, shout or option menu shows");
        // A tap on an option menu would take whichever choice lies under it: the player chooses.
        if (d->ShowingOptions && !d->Shouting)
            return Result::Refuse("choose an option: choose N (" + Numbered(d->ShownChoices()) + ")");
        // A player reads the line before tapping: past the guard against hasty taps.
        const float read = d->lineTime + DialogController::kTapGuardSeconds - Engine::Time::realtimeSinceStartup();
        // `read` is what remains of the guard. With 0.3 s left, the game advances 0.3 + 1/30,
        // about 0.33 s; the extra frame carries it past the limit instead of just up to it.
        if (read > 0.0f) interpreter.Advance(read + CommandInterpreter::kFrameSeconds);
        // Frames may have run, so the controller is looked up again before use.
        d = Controller();
        Engine::GameObject* catcher = d ? d->panelEmpty.Get() : nullptr;
        if (catcher && catcher->activeInHierarchy() && catcher->area) {
            // A corner of the catcher: its middle lies under the menu's choices.
            const Engine::Rect& area = *catcher->area;
            // Four units in from the left and from the far y edge: an area at (0, 0) with height
            // 600 is tapped at (4, 596).
            Engine::PointerInput::TapAt({area.x + 4.0f, area.y + area.height - 4.0f});
        } else if (d) {
            // With no active catcher that has an area there is nothing to aim at, so the
            // controller's click handler is called directly.
            d->ClickEmpty();
        }
        // Settling comes before OnScreen, so the answer shows what the tap led to.
        interpreter.Settle();
        return Result::Say(Joined(OnScreen(), kOver));
    });
    interpreter.AddCommand("choose", "choose N", [&interpreter](const std::vector<std::string>& args) {
        DialogController* d = Controller();
        if (!d || !d->ShowingOptions) return Result::Refuse("no option menu shows");
        const auto choices = d->ShownChoices();
        // A missing, extra or unreadable argument becomes 0, which fails the range check below and
        // so gets the message that lists the choices.
        const float n = args.size() == 1 ? CommandLine::ParseNumber(args[0]).value_or(0.0f) : 0.0f;
        if (n != static_cast<float>(static_cast<int>(n)) || n < 1 || n > static_cast<float>(choices.size()))
            return Result::Fail("choose takes a number from 1 to " + std::to_string(choices.size()) + ": " +
                                Numbered(choices));
        // The n-th widget that shows a choice, as the list numbers them.
        int wanted = static_cast<int>(n);
        Engine::GameObject* widget = nullptr;
        for (const auto& option : d->options) {
            // Hidden and disabled widgets are not counted. If the first of three is hidden,
            // "choose 2" passes over it, counts the second down to 1 and takes the third.
            if (!option || !option->gameObject()->activeInHierarchy() || !option->enabled()) continue;
            if (--wanted == 0) {
                widget = option->gameObject();
                break;
            }
        }
        if (!widget) return Result::Fail("the choice has no widget");
        Result tapped = interpreter.TapAndSettle(*widget, "choice " + args[0]);
        // A failed tap is passed on as it is, with its reason; after a good one the conversation's
        // new state is the answer.
        if (!tapped.ok) return tapped;
        return Result::Say(Joined(OnScreen(), kOver));
    });
    interpreter.AddExpectation("shout", "expect shout KEY", [recent](const std::vector<std::string>& args) {
        return Expect(*recent, Shown::Kind::Shout, "shout", args);
    });
    interpreter.AddExpectation("dialog", "expect dialog KEY", [recent](const std::vector<std::string>& args) {
        return Expect(*recent, Shown::Kind::Dialog, "dialog", args);
    });
    // Fails for a shout on screen now and also for one that came and went since the last command
    // that ran frames.
    interpreter.AddExpectation("no shout", "expect no shout", [recent](const std::vector<std::string>& args) {
        if (!args.empty()) return Result::Fail("expect no shout takes nothing");
        recent->Collect();
        DialogController* d = Controller();
        if (d && d->Shouting) return Result::Fail("expected no shout, one shows: " + d->shoutText);
        if (const std::string keys = recent->Keys(Shown::Kind::Shout); keys != "none")
            return Result::Fail("expected no shout, shown since the last command: " + keys);
        return Result{};
    });
    // A menu that opened and closed again within one command still counts, since Expect reads the
    // history too.
    interpreter.AddExpectation("options", "expect options KEY", [recent](const std::vector<std::string>& args) {
        return Expect(*recent, Shown::Kind::Options, "options", args);
    });
}

}  // namespace App
