/*
 * Runs conversations, option menus and shouts, which share one set of state flags and a panel that
 * catches taps. StartDialog looks up a dialog, and PresentDialog shows its lines one at a time; a
 * timer or a tap brings the next, and running out of lines ends the conversation. A line may open
 * a menu or run a trigger that calls back into this controller. The counter conversation_
 * therefore rises whenever a conversation starts or is dropped, so code that ran a trigger can
 * tell whether its own dialog is still current. Shouts have their own timer and can lie over a
 * conversation.
 */
#include "Scripts/Dialog/DialogController.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "Engine/Debug.h"
#include "Engine/Input.h"
#include "Engine/Operations.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Engine/World.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Dialog/DialogOption.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(DialogController);

namespace {

constexpr size_t kShownKept = 256;
const Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
// The actor name that marks the player's own lines; other names count as the opponent.
constexpr const char* kPlayer = "You";

// What was put on screen, for the front end; per World, so every run starts empty.
struct ShownRecord {
    explicit ShownRecord(Engine::World&) {}
    std::vector<DialogController::Shown> shown;
};

ShownRecord& Record() { return Engine::World::Current().Service<ShownRecord>(); }

// Null when no HUD exists, so callers test the result before using it.
HUD* LiveHud() { return HUD::Exists() ? HUD::Instance() : nullptr; }

void ClearPointerLabel() {
    if (HUD* hud = LiveHud()) hud->UpdateMouseText("");
}

void DefaultCursor() {
    if (MenuController* menu = MenuController::Instance()) menu->SetDefaultCursor();
}

void StopVoices() {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
}

float PanelHeight(const Engine::GameObject* panel) { return panel && panel->area ? panel->area->height : 0.0f; }

// Removes one match per call and skips null entries, so a key shared by two lines has to be given
// twice to remove both. The list is unchanged when nothing matches.
template <class T>
std::shared_ptr<T> TakeFirst(std::vector<std::shared_ptr<T>>& list, auto matches) {
    auto it = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<T>& e) { return e && matches(*e); });
    if (it == list.end()) return nullptr;
    std::shared_ptr<T> found = *it;
    list.erase(it);
    return found;
}

}  // namespace

// The strings are the names by which data and triggers find these members. Renaming a C++ member
// is harmless as long as its string stays.
void DialogController::Describe(Engine::TypeInfo& t) {
    t.Field("options", &DialogController::options);
    t.Field("dialogText", &DialogController::dialogText);
    t.Field("panelOptions", &DialogController::panelOptions);
    t.Field("panelDialog", &DialogController::panelDialog);
    t.Field("panelEmpty", &DialogController::panelEmpty);
    t.Field("directText", &DialogController::directText);
    t.Field("inputTextOne", &DialogController::inputTextOne);
    t.Field("inputTextTwo", &DialogController::inputTextTwo);
    t.Field("ShowingDialog", &DialogController::ShowingDialog);
    t.Field("ShowingDialogOnly", &DialogController::ShowingDialogOnly);
    t.Field("ShowingOptions", &DialogController::ShowingOptions);
    t.Field("Shouting", &DialogController::Shouting);
    // Triggers reach these through the object "DialogController".
    t.Operation("ClickEmpty", &DialogController::ClickEmpty);
    t.Operation("ClickDialog", &DialogController::ClickDialog);
    t.Operation("ClickOptions", &DialogController::ClickOptions);
    t.Operation("HideDialog", &DialogController::HideDialog);
    t.Operation("HideDialogFinished", &DialogController::HideDialogFinished);
    t.Operation("HideOptions", &DialogController::HideOptions);
    t.Operation("GoBackToParentOptions", &DialogController::GoBackToParentOptions);
    t.Operation("ReturnToOptions", &DialogController::ReturnToOptions);
    t.Operation("Exit", &DialogController::Exit);
    t.Operation("Kill", &DialogController::Kill);
    t.Operation("Init", &DialogController::Init);
    t.Operation("KillShout", &DialogController::KillShout);
    t.Operation("EndShout", &DialogController::EndShout);
    t.Operation("Show", &DialogController::Show);
    t.Operation("SimpleShout", &DialogController::SimpleShout);
}

void DialogController::Awake() {
    ShowingDialog = ShowingDialogOnly = ShowingOptions = false;
    // Read once here, so a later change of the preference has no effect until the next Awake.
    frozenDialogs = Tools::GetPrefGlobalBool(PrefsKeys::FrozenDialogs, false);
    heightPanelDialog = PanelHeight(panelDialog.Get());
    heightPanelOptions = PanelHeight(panelOptions.Get());
    // Fades act on directText while lines are written to dialogText; without a separate widget
    // both are the same one.
    if (!directText) directText = dialogText;
    SetCatcher(false);
}

// Record of what was shown.

void DialogController::Record(Shown shown) {
    auto& list = ::Record().shown;
    // With 256 entries held, the oldest goes before the new one is added, so the list never grows
    // past that. The :: reaches the free function, since inside the class the plain name means
    // this method.
    if (list.size() >= kShownKept) list.erase(list.begin());
    list.push_back(std::move(shown));
}

// Leaves an empty list behind, so an entry is handed out once.
std::vector<DialogController::Shown> DialogController::TakeShown() { return std::exchange(::Record().shown, {}); }

// Timers and the click catcher.

void DialogController::SetCatcher(bool on) {
    if (panelEmpty) panelEmpty->SetActive(on);
}

void DialogController::StopLineTimer() {
    // The handle is cleared as well as stopped, because ClickDialog reads its state to decide what
    // a tap does.
    StopRoutine(dialogRoutine);
    dialogRoutine = {};
}

void DialogController::StopShoutTimer() {
    StopRoutine(shoutRoutine);
    shoutRoutine = {};
}

// Conversations.

void DialogController::ShowDialog(const std::string& key, const std::vector<std::string>& keysToRemove) {
    StartDialog(key, keysToRemove);
}

// Returns false only when the dialog is not found, which Exit uses to learn whether a farewell is
// showing. The result is also true when the dialog's own method replaced it with something else.
bool DialogController::StartDialog(const std::string& key, const std::vector<std::string>& keysToRemove) {
    LocalizationManager* texts = LocalizationManager::instance();
    std::shared_ptr<Dialog> dialog = texts ? texts->GetDialog(key) : nullptr;
    if (!dialog) {
        // Nothing would ever end a conversation without lines: the game would stop taking taps.
        Engine::Debug::LogError("Dialog not found: " + key);
        Engine::Debug::LogMiss("dialog", key);
        if (Stranded()) EndStranded();
        return false;
    }
    Engine::Input::SetMultiTouchEnabled(false);
    Tools::HideBackButton();
    DefaultCursor();
    SetCatcher(true);
    ShowingDialog = ShowingDialogOnly = true;
    // An earlier conversation's timer would otherwise run out during this one and skip one of its
    // lines.
    StopLineTimer();
    ++conversation_;
    // A shout leaves its own colour and bold italics on this widget.
    if (dialogText) {
        dialogText->color = kWhite;
        dialogText->fontStyle = Engine::FontStyle::Bold;
    }
    ClearPointerLabel();
    currentDialog = dialog;
    for (const std::string& removed : keysToRemove)
        TakeFirst(currentDialog->lines, [&](const Line& l) { return l.key && *l.key == removed; });
    Record({Shown::Kind::Dialog, key, "", "", {}});

    // The method may start another dialog or reset the controller, and both raise the counter. If
    // it was 7 here and is 8 afterwards, presenting this dialog would overwrite the newer state.
    const uint64_t started = conversation_;
    if (currentDialog->method) InvokeMethod(*currentDialog->method);
    if (conversation_ != started) return true;  // the method moved on to something else
    // PresentDialog uses up this copy, while currentDialog keeps its full list, whose last line
    // decides at the end whether the dialog closes.
    dialogLines = currentDialog->lines;
    PresentDialog();
    return true;
}

// Each call shows one line. The call that finds none left ends the conversation, so a dialog of
// two lines takes three calls. After Init there is no current dialog and a late call does nothing.
void DialogController::PresentDialog() {
    if (!currentDialog) return;
    if (dialogLines.empty()) {
        // A dialog left without lines ends as a closeable one does, or it would hold the screen.
        const bool closeable = currentDialog->lines.empty() || currentDialog->lines.back()->IsCloseable();
        // A key with "bye" anywhere in it marks a farewell. It also resets the controller, which
        // forgets the menu that ReturnToOptions would reopen.
        const bool bye = currentDialog->key && currentDialog->key->find("bye") != std::string::npos;
        if (closeable) HideDialog();
        if (bye) Init();
        return;
    }
    std::shared_ptr<Line> line = dialogLines.front();
    // The line leaves the list before it is shown: its trigger may fill dialogLines with another
    // dialog, whose first line a later erase would remove.
    dialogLines.erase(dialogLines.begin());
    const uint64_t at = conversation_;
    VoiceClip clip = ShowLine(*line);
    if (conversation_ != at) return;  // the line's trigger started another dialog or reset the controller
    // With frozen dialogs no timer moves the conversation on; it waits for a tap, and the routine
    // here only ends the opponent's talking.
    if (frozenDialogs) {
        StopRoutine(talkingRoutine);
        talkingRoutine = StartRoutine(DisableOpponentTalking(clip, line));
    } else {
        StopLineTimer();
        dialogRoutine = StartRoutine(WaitLine(clip, line));
    }
}

// Shows a line and returns its voice clip, which sets how long the line stays, or null without
// one. A line without an actor is a command: it opens a menu or runs a trigger and leaves the text
// alone.
DialogController::VoiceClip DialogController::ShowLine(const Line& line) {
    // ClickDialog measures its tap guard from this moment.
    lineTime = Engine::Time::realtimeSinceStartup();
    if (!line.actor) {
        // A trigger on such a line takes the place of opening the menu; the menu key is then not
        // used here.
        if (line.optionDialogKey) {
            if (line.trigger)
                InvokeMethod(*line.trigger);
            else
                ShowOptions(*line.optionDialogKey);
        } else if (line.trigger) {
            InvokeMethod(*line.trigger);
            if (!(line.close && *line.close == "false")) HideDialog();
        }
        return nullptr;
    }
    std::string text = line.value.value_or("");
    if (line.parameters && !line.parameters->empty()) text = LocalizationManager::Format(text, *line.parameters);
    if (Shouting) EndShoutOverConversation(false);  // the line takes the panel back from a shout
    // Ends a fade left from an earlier hide, so that it cannot act on the new text.
    hideFade_.Kill(true);
    if (dialogText) dialogText->SetText(text);
    const std::string key = currentDialog && currentDialog->key ? *currentDialog->key : "";
    Record({Shown::Kind::Line, key, *line.actor, text, {}});
    if (line.trigger) InvokeMethod(*line.trigger);

    Engine::Color color = kWhite;
    // The player's lines are white. Others are cyan unless the dialog has a colour: a line with
    // colour "FF0000" in a dialog without one still shows cyan.
    if (*line.actor == kPlayer) {
        OpponentTalking = false;
    } else {
        // Only a dialog with a colour of its own lets its lines choose theirs.
        if (currentDialog && currentDialog->color)
            color = Tools::ParseColor(line.color ? *line.color : *currentDialog->color);
        else
            color = kCyan;
        // Full alpha whatever the parsed colour held, since an earlier hide may have faded the
        // text out.
        color.a = 1.0f;
        OpponentTalking = true;
    }
    actor = *line.actor;
    if (dialogText) dialogText->color = color;
    SoundsManager* sounds = SoundsManager::Instance();
    return sounds ? sounds->PlayVoiceOver(line.voices) : nullptr;
}

// The clip and the line are taken by value, so the routine keeps both alive while it waits.
Engine::Routine DialogController::WaitLine(VoiceClip clip, std::shared_ptr<Line> line) {
    co_await Engine::WaitForSeconds(GetTextTime(clip.get(), *line));
    // Clearing the handle also keeps the StopLineTimer in HideDialog from stopping this routine
    // while it still runs.
    dialogRoutine = {};  // this timer is done: what follows may start the next one
    if (line->IsCloseable()) HideDialog();
    // Needed even after a hide: with no lines left, this call is what resets the controller after
    // a farewell.
    PresentDialog();
}

Engine::Routine DialogController::DisableOpponentTalking(VoiceClip clip, std::shared_ptr<Line> line) {
    co_await Engine::WaitForSeconds(GetTextTime(clip.get(), *line));
    talkingRoutine = {};
    OpponentTalking = false;
}

// A voice clip decides first, then a forced time, then the length of the text. Clip and text times
// are raised to kMinTextSeconds, but a forced time is used as given.
float DialogController::GetTextTime(const Engine::AudioClip* voiceClip, const Line& line) {
    if (voiceClip) return std::max(kMinTextSeconds, voiceClip->length());
    if (line.forceTime) {
        const std::string& time = line.time.value_or("");
        int seconds = 0;
        auto [end, ec] = std::from_chars(time.data(), time.data() + time.size(), seconds);
        // The whole text has to be a number: "5" gives 5 seconds, while "5s" is logged and the
        // text's length decides instead.
        if (ec == std::errc() && end == time.data() + time.size()) return static_cast<float>(seconds);
        Engine::Debug::LogError("Line time \"" + time + "\" is no whole number of seconds");
    }
    // A command line has no text, so without a clip or forced time it gives way to the next line
    // at once.
    if (!line.value) return 0.0f;
    // Counts spaces plus one as words, at three words a second: 11 spaces make 12 pieces and 4
    // seconds, unless the minimum is longer.
    const auto pieces = static_cast<float>(std::count(line.value->begin(), line.value->end(), ' ') + 1);
    return std::max(kMinTextSeconds, pieces / 3.0f);
}

// Exceptions end here as log entries, so a failing trigger does not break off the conversation
// that ran it.
void DialogController::InvokeMethod(const std::string& trigger) {
    try {
        const bool returnToOptions = trigger.find("ReturnToOptions") != std::string::npos;
        // The callback turns multi-touch on, except for a trigger that leads back to a menu, which
        // leaves the setting as it is.
        const bool ran = Engine::Operations::CallTrigger(trigger, [returnToOptions] {
            if (!returnToOptions) Engine::Input::SetMultiTouchEnabled(true);
        });
        if (!ran) Engine::Debug::LogError("Trigger was: " + trigger);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("ERROR: ") + e.what());
        Engine::Debug::LogError("Trigger was: " + trigger);
    } catch (...) {
        Engine::Debug::LogError("ERROR: unknown failure");
        Engine::Debug::LogError("Trigger was: " + trigger);
    }
}

// Ends what is on screen and fades the text out. While a menu shows, only the fade and its
// callback happen: flags, timers and the tap catcher stay, because the menu still needs the
// catcher.
void DialogController::HideDialog() {
    HUD* hud = LiveHud();
    // The back button stays hidden while the inventory, the time-passed panel or a modal is open.
    // Without a HUD the two panels count as closed.
    const bool panelsClosed = !hud || (!hud->showingInventory && !hud->showingTimePassed);
    if (!ShowingOptions && panelsClosed && !General::ShowingModal) Tools::ShowBackButton();
    if (!ShowingOptions) {
        // The conversation turned multi-touch off; its end turns it on again, whatever its lines did.
        if (ShowingDialogOnly) Engine::Input::SetMultiTouchEnabled(true);
        SetCatcher(false);
        StopShoutTimer();
        // A line timer left running would bring back lines of a hidden dialog.
        StopLineTimer();
        ShowingDialog = ShowingDialogOnly = Shouting = OpponentTalking = false;
        actor.clear();
        shoutText.clear();
    }
    if (!directText) return;
    hideFade_.Kill(true);
    // The callback belongs to the shout that set it: it runs once, at this fade's end.
    std::function<void()> callback = std::exchange(shoutEndCallback, {});
    // A duration of 0 makes the text vanish at once, but still gives the callback a completion to
    // hang on.
    hideFade_ = Engine::Tweens::FadeText(directText.Get(), 0.0f, 0.0f);
    if (callback) hideFade_.OnComplete(std::move(callback));
}

// The menu is tested first because ShowingDialog can still be set beneath it: HideDialog leaves
// the flags alone while a menu shows.
void DialogController::ClickEmpty() {
    if (ShowingOptions)
        Exit();
    else if (ShowingDialog || Shouting)
        ClickDialog();
    else
        SetCatcher(false);  // nothing shows: the catcher must not swallow every tap
}

void DialogController::ClickDialog() {
    StopVoices();
    // A tap too soon after a line appeared does not skip it, though the voices above have already
    // been stopped.
    if (Engine::Time::realtimeSinceStartup() - lineTime < kTapGuardSeconds) return;
    StopRoutine(talkingRoutine);
    talkingRoutine = {};
    if (ShowingOptions) {
        showingText = false;
        return;
    }
    // A tap during a shout ends the shout alone. Over a conversation it returns without showing
    // the next line, so the player does not lose the current one.
    if (shoutRoutine.State()) {
        Shouting = showingText = false;
        StopShoutTimer();
        if (InConversation()) {
            EndShoutOverConversation(true);
            return;
        }
        StopLineTimer();
        SetCatcher(false);
        HideDialog();
        return;
    }
    if (dialogRoutine.State()) {
        StopLineTimer();
        shoutRoutine = {};
        if (dialogText) dialogText->SetText("");
    }
    // Also reached without a running line timer, which is how frozen dialogs move on.
    PresentDialog();
}

// Goes further than Init: it also stops both timers, blanks the text, hides the menu panel and
// drops a waiting shout callback without running it.
void DialogController::Kill() {
    StopShoutTimer();
    StopLineTimer();
    if (dialogText) dialogText->SetText("");
    SetCatcher(false);
    shoutEndCallback = {};  // the scene is changing: nothing waits for the shout any more
    Init();
    HideOptions();
}

// Forgets the current dialog and menu but stops no line or shout timer. A PresentDialog that comes
// later finds no dialog and returns.
void DialogController::Init() {
    ShowingDialog = ShowingDialogOnly = ShowingOptions = Shouting = false;
    OpponentTalking = false;  // rooms would move lips for a line that is gone
    actor.clear();
    shoutText.clear();
    currentOptionDialog = nullptr;
    currentDialog = nullptr;
    dialogLines.clear();
    // Tells a StartDialog or PresentDialog that is still waiting for its trigger to return that
    // its dialog is gone.
    ++conversation_;
    Engine::Input::SetMultiTouchEnabled(true);
    SetCatcher(false);  // with nothing left showing, the catcher would swallow every tap
    seqText.Kill(false);
}

// True when no menu shows but a conversation or the tap catcher still holds the screen. It is
// asked after a failed lookup, when nothing else would release it.
bool DialogController::Stranded() const {
    return !ShowingOptions && (ShowingDialogOnly || (panelEmpty && panelEmpty->activeSelf()));
}

void DialogController::EndStranded() {
    dialogLines.clear();
    // Keeps a PresentDialog whose line led here from starting a timer for that line.
    ++conversation_;
    HideOptions();
    HideDialog();
    // HideDialog does this only for a conversation, not when just the catcher was left on.
    Engine::Input::SetMultiTouchEnabled(true);
}

// Joins the two fields without a separator: "12" and "34" give "1234". A missing field counts as
// empty.
std::string DialogController::GetInputAnswer() const {
    return (inputTextOne ? inputTextOne->text : "") + (inputTextTwo ? inputTextTwo->text : "");
}

// Option menus.

void DialogController::ShowOptions(const std::string& key, const std::vector<std::string>& keysToRemove) {
    ClearPointerLabel();
    LocalizationManager* texts = LocalizationManager::instance();
    // A failed lookup also clears the menu held before, so ReturnToOptions cannot reopen it
    // afterwards.
    currentOptionDialog = texts ? texts->GetOptionDialog(key) : nullptr;
    if (!currentOptionDialog) {
        Engine::Debug::LogError("Option menu not found: " + key);
        Engine::Debug::LogMiss("option menu", key);
        if (Stranded()) EndStranded();
        return;
    }
    DefaultCursor();
    // Choices are removed by the dialog they lead to, one for each key given.
    for (const std::string& removed : keysToRemove)
        TakeFirst(currentOptionDialog->optionLines,
                  [&](const OptionLine& o) { return o.dialogKey && *o.dialogKey == removed; });
    DoShowOptions(currentOptionDialog);
}

void DialogController::DoShowOptions(const std::shared_ptr<OptionDialog>& menu) {
    if (!menu) {
        Engine::Debug::LogError("No option menu to go back to");
        if (Stranded()) EndStranded();
        return;
    }
    const bool wasShowing = ShowingDialog;
    // Set before HideDialog, which then only fades the text and neither shows the back button nor
    // turns the catcher off.
    ShowingOptions = true;
    if (wasShowing) HideDialog();
    Tools::HideBackButton();
    if (panelOptions) panelOptions->SetActive(true);
    UpdateOptionsText(*menu);
    SetCatcher(true);
    // Recorded last: ShownChoices reads the widgets, which have to be filled and active under
    // their panel by then.
    Record({Shown::Kind::Options, menu->key.value_or(""), "", "", ShownChoices()});
}

// Pairs widgets with choices by position. With four widgets and two choices the first two are
// filled and the others hidden. A choice beyond the last widget is not shown, so a menu should
// have no more choices than there are widgets.
void DialogController::UpdateOptionsText(const OptionDialog& menu) {
    for (size_t i = 0; i < options.size(); ++i) {
        Engine::Text* widget = options[i].Get();
        if (!widget) continue;
        DialogOption* option = widget->gameObject()->GetComponent<DialogOption>();
        const bool filled = i < menu.optionLines.size();
        // A widget past the menu's last choice would still offer a choice of an earlier menu.
        widget->gameObject()->SetActive(filled);
        widget->SetEnabled(filled);
        // Null on an unused widget, so it does not keep the choice of an earlier menu.
        if (option) option->optionLine = filled ? menu.optionLines[i] : nullptr;
        if (!filled) continue;
        widget->SetText(menu.optionLines[i]->value.value_or(""));
        widget->color = kWhite;
    }
}

// Reads the widgets instead of the menu's data, so it gives what the player can see.
std::vector<std::string> DialogController::ShownChoices() const {
    std::vector<std::string> out;
    if (!ShowingOptions) return out;
    for (const auto& widget : options) {
        if (!widget || !widget->gameObject()->activeInHierarchy() || !widget->enabled()) continue;
        out.push_back(widget->text);
    }
    return out;
}

// Keeps currentOptionDialog, so that ReturnToOptions can bring the same menu back after a dialog.
void DialogController::HideOptions() {
    ShowingOptions = false;
    if (panelOptions) panelOptions->SetActive(false);
}

// The parent is looked up by its key. Without one the current menu becomes null, and DoShowOptions
// logs that and frees a stranded screen.
void DialogController::GoBackToParentOptions() {
    LocalizationManager* texts = LocalizationManager::instance();
    const bool hasParent = currentOptionDialog && currentOptionDialog->parent && texts;
    currentOptionDialog = hasParent ? texts->GetOptionDialog(*currentOptionDialog->parent) : nullptr;
    DoShowOptions(currentOptionDialog);
}

void DialogController::ReturnToOptions() { DoShowOptions(currentOptionDialog); }

// Leaves a menu or dialog through its farewell if it has one. The menu's farewell goes before the
// dialog's.
void DialogController::Exit() {
    std::optional<std::string> bye;
    if (currentOptionDialog)
        bye = currentOptionDialog->byeKey;
    else if (currentDialog)
        bye = currentDialog->byeKey;
    // The menu still counts as showing here, so a missing farewell is not treated as stranded
    // inside StartDialog; the steps below clear the screen instead.
    const bool saidBye = bye && StartDialog(*bye, {});
    if (ShowingOptions) HideOptions();
    Engine::Input::SetMultiTouchEnabled(true);
    // Without a farewell to show, whatever opened the menu would stay up with nothing to end it.
    if (!saidBye && (ShowingDialog || ShowingDialogOnly)) HideDialog();
    if (!saidBye) SetCatcher(false);
}

// Shouts.

void DialogController::Shout(const std::string& key, const std::vector<std::string>& pars) {
    // Passing pars, even when empty, sends the text through Format; the overloads without pars
    // show it unformatted.
    Shout(key, kShoutColor, true, -1.0f, pars);
}

void DialogController::Shout(const std::string& key, std::function<void()> pCallback) {
    // Stored before the shout starts; the fade at its end takes it out and runs it.
    shoutEndCallback = std::move(pCallback);
    Shout(key, std::vector<std::string>{});
}

void DialogController::Shout(const std::string& key, Engine::Color color) {
    Shout(key, color, true, -1.0f, std::nullopt);
}

// With close false no timer is started, so the shout stays until something else ends it.
void DialogController::Shout(const std::string& key, Engine::Color color, bool close) {
    Shout(key, color, close, -1.0f, std::nullopt);
}

void DialogController::Shout(const std::string& key, Engine::Color color, const std::vector<std::string>& pars) {
    Shout(key, color, true, -1.0f, pars);
}

void DialogController::Shout(const std::string& key, Engine::Color colorParam, bool close, float pTime,
                             const std::optional<std::vector<std::string>>& pars) {
    if (!dialogText) return;
    seqText.Kill(false);
    StopShoutTimer();
    // A conversation's line timer goes on under the shout and shows its next line when it runs
    // out; a timer of a dialog already hidden is stopped by that hide.
    ClearPointerLabel();
    // ShowingDialogOnly is left alone: it marks a real conversation, and HideDialog and Stranded
    // rely on the difference.
    ShowingDialog = Shouting = true;

    std::string text = key;
    float time = kMissingShoutSeconds;
    LocalizationManager* texts = LocalizationManager::instance();
    std::shared_ptr<::Shout> shout = texts ? texts->GetShout(key) : nullptr;
    if (shout && !shout->lines.empty()) {
        const int count = static_cast<int>(shout->lines.size());
        // Repeating a key steps through its lines: with three lines the index goes 0, 1, 2, 0. A
        // different key in between starts again at 0.
        shoutKeyIndex = key == lastShoutKey && shoutKeyIndex + 1 < count ? shoutKeyIndex + 1 : 0;
        const Line& line = *shout->lines[static_cast<size_t>(shoutKeyIndex)];
        SoundsManager* sounds = SoundsManager::Instance();
        VoiceClip clip = sounds ? sounds->PlayVoiceOver(key, line.voices) : nullptr;
        text = line.value.value_or("");
        // The value -1 asks for a time worked out from the voice or text. A given time is tripled
        // for Chinese, so 2 seconds become 6.
        if (pTime == -1.0f)
            time = GetTextTime(clip.get(), line);
        else
            time = Tools::IsChineseLanguage() ? pTime * 3.0f : pTime;
    } else {
        // The key shows as it is; counted, so that a strict run finds a shout the script lacks.
        Engine::Debug::LogMiss("shout", key);
    }

    hideFade_.Kill(true);
    if (pars) text = LocalizationManager::Format(text, *pars);
    dialogText->color = colorParam;
    dialogText->fontStyle = Engine::FontStyle::BoldAndItalic;
    dialogText->SetText(text);
    shoutText = text;
    seqText = Engine::Tweens::NewSequence();
    // Brings back the text that an earlier hide faded out.
    if (directText) seqText.Append(Engine::Tweens::FadeText(directText.Get(), 1.0f, 0.0f));
    if (close) shoutRoutine = StartRoutine(HideShoutDelayed(time));
    // Set after the index was chosen, since that choice compares the key with the previous
    // shout's.
    lastShoutKey = key;
    Record({Shown::Kind::Shout, key, "", text, {}});
}

Engine::Routine DialogController::HideShoutDelayed(float time) {
    co_await Engine::WaitForSeconds(time);
    // With frozen dialogs the end of the wait does not end the shout.
    if (frozenDialogs) co_return;
    // Cleared first, or the StopShoutTimer in EndShout would act on this routine while it runs.
    shoutRoutine = {};
    EndShout();
}

void DialogController::EndShout() {
    StopShoutTimer();
    StopVoices();
    if (InConversation()) {
        EndShoutOverConversation(true);
        return;
    }
    SetCatcher(false);
    HideDialog();
}

// Ends the shout but leaves the conversation's flags, lines and timer alone. ShowLine passes false
// because its new text replaces the shout's at once.
void DialogController::EndShoutOverConversation(bool fade) {
    StopShoutTimer();
    Shouting = false;
    shoutText.clear();
    // Without a fade the callback waits for the next hide, as a shout's callback always does.
    if (!fade || !directText) return;
    std::function<void()> callback = std::exchange(shoutEndCallback, {});
    hideFade_.Kill(true);
    hideFade_ = Engine::Tweens::FadeText(directText.Get(), 0.0f, 0.0f);
    if (callback) hideFade_.OnComplete(std::move(callback));
}

// Shows the given text as it is, without a lookup, voice, record or change to the Shouting flags,
// for three seconds.
void DialogController::SimpleShout(const std::string& text) {
    ClearPointerLabel();
    // Slides the dialog panel down by the height measured in Awake, which is 0 if the panel has no
    // area.
    if (panelDialog)
        Engine::Tweens::MoveAnchoredY(panelDialog.Get(), -heightPanelDialog, SPEED).SetEase(Engine::Ease::InSine);
    if (!dialogText) return;
    hideFade_.Kill(true);
    dialogText->color = kShoutColor;
    dialogText->fontStyle = Engine::FontStyle::Italic;
    dialogText->SetText(text);
    StopShoutTimer();
    shoutRoutine = StartRoutine(HideShoutDelayed(3.0f));
}

// Stops the fade-in sequence alone; the text, the flags and the shout's timer are left as they
// are.
void DialogController::KillShout() { seqText.Kill(false); }
