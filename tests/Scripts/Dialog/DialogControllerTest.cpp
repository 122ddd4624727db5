/*
 * Drives the dialog controller through a small script of its own and checks what shows as time
 * passes. The fixture installs the script, enters the test room and adds a probe whose operations
 * the script's triggers call. The tests then show dialogs, menus or shouts, let time run and tap
 * the panel that catches clicks. Many timings rest on one figure: a line of one to three words
 * lasts 1.5 s, so running 1.6 s steps just past it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Dialog/DialogOption.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "tests/Rooms/RoomFixture.h"

// The operations that the test script's triggers call.
class DialogProbe : public Engine::Behaviour {
public:
    // The names by which a trigger such as "DialogProbe:Poke" finds its operation. "Missing" is
    // not registered, and the test of bad triggers relies on that.
    static void Describe(Engine::TypeInfo& t) {
        t.Operation("Poke", &DialogProbe::Poke);
        t.Operation("Throw", &DialogProbe::Throw);
        t.Operation("Talk", &DialogProbe::Talk);
    }
    // Static, so it outlives the probe of one test; SetUp puts it back to 0.
    static inline int pokes = 0;
    void Poke() { ++pokes; }
    void Throw() { throw std::runtime_error("the probe broke"); }
    // A room operation that starts another dialog from a trigger.
    void Talk() { HUD::Instance()->dialogController->ShowDialog("plain"); }
};
ENGINE_REGISTER_COMPONENT(DialogProbe);

namespace {

// Most entries serve one test, named by their key. A "line" may be an array or a single object, as
// in "b" and "menu.bye", and both forms have to load. Word counts matter as much as the texts,
// because they set how long a line stays.
constexpr const char* kScript = R"({
  "shout": [
    {"@key": "three", "line": [{"@value": "one"}, {"@value": "two"}, {"@value": "three"}]},
    {"@key": "b", "line": {"@value": "bee"}},
    {"@key": "count", "line": {"@value": "I count {0}."}}
  ],
  "dialog": [
    {"@key": "plain", "line": [{"@actor": "Guard", "@value": "a b c", "@color": "00FF00"},
                               {"@actor": "You", "@value": "d e f", "@close": "true"}]},
    {"@key": "coloured", "@color": "FF0000", "line": [{"@actor": "Guard", "@value": "x"},
                                                   {"@actor": "Cook", "@value": "y", "@color": "0000FF", "@close": "true"}]},
    {"@key": "trimmed", "line": [{"@actor": "Guard", "@value": "kept", "@key": "k1"},
                                 {"@actor": "Guard", "@value": "dropped", "@key": "k2"},
                                 {"@actor": "Guard", "@value": "last", "@close": "true"}]},
    {"@key": "poke.menu", "line": [{"@optionDialogKey": "menu", "@trigger": "DialogProbe:Poke"}]},
    {"@key": "poke.False", "line": [{"@actor": "Guard", "@value": "hi"}, {"@trigger": "DialogProbe:Poke", "@close": "False"}]},
    {"@key": "poke.false", "line": [{"@actor": "Guard", "@value": "hi"}, {"@trigger": "DialogProbe:Poke", "@close": "false"}]},
    {"@key": "bad.triggers", "@method": "NoSuchObject", "line": [
      {"@actor": "Guard", "@value": "one", "@trigger": "DialogProbe:Missing"},
      {"@actor": "Guard", "@value": "two", "@trigger": "DialogProbe:Throw", "@close": "true"}]},
    {"@key": "shouted.over", "line": [{"@actor": "Guard", "@value": "one two three"},
                                      {"@trigger": "DialogProbe:Poke", "@close": "false"},
                                      {"@actor": "Guard", "@value": "four five six"},
                                      {"@actor": "You", "@value": "last line"},
                                      {"@trigger": "DialogProbe:Poke"}]},
    {"@key": "talks.on", "line": [{"@trigger": "DialogProbe:Talk", "@close": "false"}, {"@actor": "Guard", "@value": "never"}]},
    {"@key": "to.missing.menu", "line": [{"@actor": "Guard", "@value": "hm"}, {"@optionDialogKey": "no.such.menu"}]},
    {"@key": "long", "line": [{"@actor": "Guard", "@value": "first", "@forceTime": "true", "@time": "4"},
                              {"@actor": "Guard", "@value": "second", "@close": "true"}]},
    {"@key": "menu.bye", "line": {"@actor": "Guard", "@value": "Bye then."}}
  ],
  "optionDialog": [
    {"@key": "menu", "@byeKey": "menu.bye", "optionLine": [
      {"@dialogKey": "plain", "@value": "Plain"}, {"@dialogKey": "coloured", "@value": "Coloured"},
      {"@dialogKey": "no.such.dialog", "@value": "Broken"}]},
    {"@key": "bare", "optionLine": [{"@dialogKey": "plain", "@value": "Plain"}]}
  ]
})";

const Engine::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};

class DialogControllerTest : public RoomTest::RoomFixture {
protected:
    // The order matters: the script has to be in place before Reload reads it, and the reload
    // comes before the room is entered. The probe is added last, under the name that stands before
    // the colon in the triggers.
    void SetUp() override {
        RoomFixture::SetUp();
        WriteTemplate("en/testroom_dialogs", kScript);
        LocalizationManager::Reload("TestRoom");
        EnterRoom();
        Engine::GameObject::Create("DialogProbe")->AddComponent<DialogProbe>();
        DialogProbe::pokes = 0;
        Step();
    }

    DialogController& D() { return Dialog(); }
    // Yields an empty text when there is no text widget, so a comparison fails instead of
    // crashing.
    std::string Text() { return D().dialogText ? D().dialogText->text : ""; }
    bool CatcherOn() { return D().panelEmpty && D().panelEmpty->activeSelf(); }
    void Tap() { D().ClickEmpty(); }
    // At rest: nothing shows and nothing holds the player back.
    void ExpectAtRest() {
        EXPECT_FALSE(D().ShowingDialog);
        EXPECT_FALSE(D().ShowingDialogOnly);
        EXPECT_FALSE(D().ShowingOptions);
        EXPECT_FALSE(D().Shouting);
        EXPECT_FALSE(CatcherOn());
        EXPECT_TRUE(Engine::Input::multiTouchEnabled());
    }
};

TEST_F(DialogControllerTest, TextTimesComeFromTheVoiceTheForcedTimeOrTheWordCount) {
    auto line = [](const char* value, bool force = false, const char* time = nullptr) {
        Line l;
        // A null value leaves the line's text unset, which the "no text" case needs.
        if (value) l.value = value;
        l.forceTime = force;
        if (time) l.time = time;
        return l;
    };
    const Engine::AudioClip shortVoice("Vfx/x/short", 0.8f), longVoice("Vfx/x/long", 4.2f), two("Vfx/x/two", 2.0f);
    // The order of precedence is voice, forced time, word count. The expected values fit a third
    // of a second per word with a floor of 1.5 s: nine words give 3.0, while three would give 1.0
    // and are raised. The floor also lifts the 0.8 s voice. Splitting "a  b  c  d  e" at single
    // blanks gives five letters and four empty pieces, nine in all. A line without text stays at
    // 0.
    const struct {
        const char* name;
        const Engine::AudioClip* clip;
        Line line;
        float seconds;
    } cases[] = {
        {"three words", nullptr, line("a b c"), 1.5f},
        {"nine words", nullptr, line("a b c d e f g h i"), 3.0f},
        {"double spaces count empty pieces", nullptr, line("a  b  c  d  e"), 3.0f},
        {"a short voice", &shortVoice, line("a b c d e f g h i"), 1.5f},
        {"a long voice", &longVoice, line("a"), 4.2f},
        {"the voice wins over a forced time", &two, line("a", true, "4"), 2.0f},
        {"a forced time", nullptr, line("a", true, "4"), 4.0f},
        {"no text", nullptr, line(nullptr), 0.0f},
        {"a forced time that is no number", nullptr, line("a b c d e f g h i", true, "soon"), 3.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(DialogController::GetTextTime(c.clip, c.line), c.seconds) << c.name;
    // The unusable time falls back to the word count, but leaves its text in the error log.
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "\"soon\""));
}

TEST_F(DialogControllerTest, LinesFollowTheirTimesAndATapWithinTheGuardOnlyStopsTheVoice) {
    D().ShowDialog("plain");
    EXPECT_TRUE(D().ShowingDialogOnly);
    EXPECT_TRUE(CatcherOn());
    EXPECT_FALSE(Engine::Input::multiTouchEnabled());
    EXPECT_EQ(Text(), "a b c");
    EXPECT_TRUE(D().isOpponentTalking());
    EXPECT_EQ(D().dialogText->color.g, kCyan.g) << "a dialog without a colour shows its actors cyan";
    EXPECT_EQ(D().dialogText->color.r, kCyan.r);

    // The two taps lie on either side of the guard: at 0.15 s the line stays, at 0.25 s it gives
    // way to the next.
    RunSeconds(0.15f);
    Tap();
    EXPECT_EQ(Text(), "a b c") << "too soon after the line";
    RunSeconds(0.1f);
    Tap();
    EXPECT_EQ(Text(), "d e f");
    EXPECT_EQ(D().actor, "You");
    EXPECT_FALSE(D().OpponentTalking);
    // The last line has three words and ends by itself after 1.5 s.
    RunSeconds(1.6f);
    EXPECT_FALSE(D().ShowingDialog) << "the closeable last line hid the panel";
    EXPECT_FALSE(CatcherOn());
}

TEST_F(DialogControllerTest, ADialogColourLetsItsLinesChooseTheirOwn) {
    D().ShowDialog("coloured");
    // The first line names no colour and takes the dialog's FF0000; the second brings its own
    // 0000FF.
    EXPECT_EQ(D().dialogText->color.r, 1.0f);
    EXPECT_EQ(D().dialogText->color.b, 0.0f);
    RunSeconds(1.6f);
    EXPECT_EQ(Text(), "y");
    EXPECT_EQ(D().dialogText->color.b, 1.0f);
    EXPECT_EQ(D().dialogText->color.r, 0.0f);
}

TEST_F(DialogControllerTest, InTheManualModeLinesWaitForATapWhileTheTalkingStopsOnTime) {
    D().frozenDialogs = true;
    D().ShowDialog("plain");
    // Twice the line's 1.5 s: the talking has stopped by then, yet the text waits for the tap.
    RunSeconds(3.0f);
    EXPECT_EQ(Text(), "a b c");
    EXPECT_FALSE(D().isOpponentTalking());
    Tap();
    EXPECT_EQ(Text(), "d e f");
    D().Shout("b");
    RunSeconds(3.0f);
    EXPECT_TRUE(D().Shouting) << "a shout waits too";
    Tap();
    EXPECT_FALSE(D().Shouting);
}

TEST_F(DialogControllerTest, ControlLinesRunTheirTriggerAndCloseUnlessExactlyFalse) {
    D().ShowDialog("poke.menu");
    // The very first line is a control line, so its trigger has already run when ShowDialog
    // returns.
    EXPECT_EQ(DialogProbe::pokes, 1);
    EXPECT_FALSE(D().ShowingOptions) << "the trigger, not the menu";
    D().Kill();

    for (const char* key : {"poke.False", "poke.false"}) {
        SCOPED_TRACE(key);
        D().ShowDialog(key);
        RunSeconds(1.6f);
        // "hi" lasts 1.5 s, then the control line runs. Only the lower-case "false" keeps the
        // dialog open; "False" closes it like any other value.
        EXPECT_EQ(D().ShowingDialog, std::string(key) == "poke.false");
        D().Kill();
    }
    // One call from the menu line and one from each of the two keys.
    EXPECT_EQ(DialogProbe::pokes, 3);
}

TEST_F(DialogControllerTest, RemovedKeysLeaveOutLinesAndChoicesOfTheCloneOnly) {
    // A key that matches no line, like "nothing", is ignored. With "k2" gone, "last" follows
    // directly after the 1.5 s of "kept".
    D().ShowDialog("trimmed", {"k2", "nothing"});
    RunSeconds(1.6f);
    EXPECT_EQ(Text(), "last");
    // The stored dialog still has its three lines, so a later showing without removed keys is
    // complete.
    EXPECT_EQ(LocalizationManager::instance()->GetDialog("trimmed")->lines.size(), 3u);
    D().Kill();

    D().ShowOptions("menu", {"coloured"});
    EXPECT_TRUE(D().ShowingOptions);
    EXPECT_TRUE(CatcherOn());
    // A choice is removed by the key of the dialog it leads to, not by its label, and the rest
    // move up without a gap.
    EXPECT_EQ(D().ShownChoices(), (std::vector<std::string>{"Plain", "Broken"}));
    ASSERT_EQ(D().options.size(), 5u);
    EXPECT_FALSE(D().options[2]->gameObject()->activeSelf()) << "a widget past the last choice offers nothing";
    D().HideOptions();
    // No removed keys are passed this time: the controller goes back to the shortened menu, not to
    // the stored one.
    D().ReturnToOptions();
    EXPECT_EQ(D().ShownChoices(), (std::vector<std::string>{"Plain", "Broken"}));

    D().options[0]->GetComponent<DialogOption>()->Choose();
    EXPECT_FALSE(D().ShowingOptions);
    EXPECT_EQ(D().currentDialog->key, "plain");
}

TEST_F(DialogControllerTest, LeavingAMenuSaysGoodbyeAndAByeDialogResetsTheController) {
    D().ShowOptions("menu");
    // With a menu on screen, a tap on the catcher means leaving it, which starts the dialog named
    // by its bye key.
    Tap();
    EXPECT_FALSE(D().ShowingOptions);
    EXPECT_EQ(D().currentDialog->key, "menu.bye");
    // Multi-touch is already on while the farewell is still showing, unlike during an ordinary
    // dialog.
    EXPECT_TRUE(Engine::Input::multiTouchEnabled());
    RunSeconds(1.6f);
    EXPECT_FALSE(D().currentDialog) << "reset";
    EXPECT_FALSE(D().currentOptionDialog);
    ExpectAtRest();

    D().ShowOptions("bare");  // no farewell
    Tap();
    ExpectAtRest();
}

TEST_F(DialogControllerTest, BadTriggersAreLoggedAndTheConversationGoesOn) {
    // Two failures occur at once: the dialog's own method names no object, and the first line's
    // trigger names no operation. Both are logged and the first line shows all the same.
    D().ShowDialog("bad.triggers");
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "Trigger was: NoSuchObject"));
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "Missing"));
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "Trigger was: DialogProbe:Missing"));
    EXPECT_EQ(Text(), "one");
    EXPECT_FALSE(Engine::Input::multiTouchEnabled()) << "a trigger that found nothing to call changes nothing";
    // The second line's trigger is found but throws. The exception is caught and logged, and the
    // line still appears.
    RunSeconds(1.6f);
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "ERROR: the probe broke"));
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "Trigger was: DialogProbe:Throw"));
    EXPECT_EQ(Text(), "two");
    EXPECT_TRUE(Engine::Input::multiTouchEnabled()) << "the operation was found, and called";
}

TEST_F(DialogControllerTest, ATriggerThatStartsAnotherDialogHandsTheScreenToIt) {
    // The trigger calls ShowDialog while the outer ShowDialog is still at work. On the way back,
    // the outer call must not carry on with its own next line, although "@close" is "false" and
    // "never" would be due.
    D().ShowDialog("talks.on");
    EXPECT_EQ(D().currentDialog->key, "plain");
    EXPECT_EQ(Text(), "a b c");
    RunSeconds(1.6f);
    EXPECT_EQ(Text(), "d e f") << "one line timer, the new dialog's";
    // Ends the second line of "plain", which closes the panel. A timer left over from the first
    // dialog would have brought up "never" by now.
    RunSeconds(1.6f);
    EXPECT_NE(Text(), "never");
    EXPECT_FALSE(D().ShowingDialog);
}

TEST_F(DialogControllerTest, MissingDialogsAndMenusLogAnErrorAndLeaveNothingBehind) {
    D().ShowDialog("no.such.dialog");
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "Dialog not found: no.such.dialog"));
    ExpectAtRest();
    D().ShowOptions("no.such.menu");
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "Option menu not found: no.such.menu"));
    ExpectAtRest();

    // Inside a conversation: a control line naming a missing menu, a choice naming a missing dialog.
    D().ShowDialog("to.missing.menu");
    // Lets "hm" run out, so that the control line with the missing menu is reached by the timer
    // and not by a direct call.
    RunSeconds(1.6f);
    ExpectAtRest();
    D().ShowOptions("menu");
    // The third choice, "Broken", leads to a dialog that does not exist.
    D().options[2]->GetComponent<DialogOption>()->Choose();
    ExpectAtRest();
    D().ReturnToOptions();
    D().HideOptions();
    // Cleared by hand, because the menu shown before would otherwise still be there to go back to.
    D().currentOptionDialog = nullptr;
    D().ShowDialog("plain");
    D().GoBackToParentOptions();
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "No option menu to go back to"));
    ExpectAtRest();
}

TEST_F(DialogControllerTest, HidingADialogStopsItsLineTimerAndAShoutLetsItRun) {
    D().ShowDialog("plain");
    D().HideDialog();
    // Long enough for the first line's timer to have fired. Hiding leaves the old text in the
    // widget, so an unchanged text proves that no further line was set.
    RunSeconds(3.0f);
    EXPECT_EQ(Text(), "a b c") << "no line of the hidden dialog came back";
    EXPECT_FALSE(D().ShowingDialog);

    D().ShowDialog("long");
    D().Shout("b");
    EXPECT_EQ(Text(), "bee");
    // The shout's single word lasts 1.5 s, while the line beneath it has a forced time of 4 s.
    RunSeconds(1.6f);
    EXPECT_FALSE(D().Shouting);
    EXPECT_TRUE(D().ShowingDialog) << "the shout's end leaves the conversation";
    // Now 4.6 s after the start: "first" ended at 4.0 s, and "second" stays until 5.5 s. Had the
    // shout paused the timer, "first" would still be current.
    RunSeconds(3.0f);
    EXPECT_EQ(Text(), "second") << "the line's timer ran on under the shout";
    EXPECT_TRUE(D().ShowingDialogOnly);
}

TEST_F(DialogControllerTest, ShoutsInTheMiddleOfAConversationLeaveEveryLineAndTriggerToCome) {
    // Discards what was recorded before, so that the later call returns the lines of this
    // conversation alone.
    DialogController::TakeShown();
    D().ShowDialog("shouted.over");
    RunSeconds(0.5f);
    D().Shout("b");  // over the first line, outlasting its timer
    // At 2.3 s in all. The first line's timer ends at 1.5 s, before the shout's end at 2.0 s, so
    // the control line pokes and the next line takes over. That line lasts until 3.0 s.
    RunSeconds(1.8f);
    EXPECT_EQ(Text(), "four five six") << "the next line took the panel from the shout";
    EXPECT_FALSE(D().Shouting);
    D().Shout("three");  // tapped away: only the shout goes
    RunSeconds(0.3f);
    // The 0.3 s since the shout began are past the guard, so the tap counts, and it must not skip
    // the line underneath.
    Tap();
    EXPECT_FALSE(D().Shouting);
    EXPECT_TRUE(D().ShowingDialogOnly);
    RunSeconds(10.0f);

    std::vector<std::string> lines;
    // The record also holds shouts; only the lines of the dialog matter for the order.
    for (const auto& shown : DialogController::TakeShown())
        if (shown.kind == DialogController::Shown::Kind::Line) lines.push_back(shown.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"one two three", "four five six", "last line"}));
    EXPECT_EQ(DialogProbe::pokes, 2) << "both triggers ran, the closing one too";
    ExpectAtRest();
}

// Elsewhere a trigger that is found switches multi-touch back on. This dialog has none, so its end
// has to do it, even with a shout laid over it.
TEST_F(DialogControllerTest, AConversationEndingWithoutATriggerTurnsMultiTouchBackOn) {
    D().ShowDialog("plain");
    EXPECT_FALSE(Engine::Input::multiTouchEnabled());
    D().Shout("b");
    RunSeconds(10.0f);
    ExpectAtRest();
}

TEST_F(DialogControllerTest, ShoutsCycleThroughTheirLinesAndAMissingKeyShowsItself) {
    std::vector<std::string> seen;
    for (const char* key : {"three", "three", "three", "three", "b", "three", "b", "three"}) {
        D().Shout(key);
        seen.push_back(Text());
    }
    // Repeating a key moves on to its next line and wraps round after the last. Another key in
    // between starts it over: after "bee", "three" gives "one" again, not "two".
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three", "one", "bee", "one", "bee", "one"}));

    D().Shout("count", {"3"});
    // The argument takes the place of {0} in the text.
    EXPECT_EQ(Text(), "I count 3.");
    D().Shout("no.such.shout");
    EXPECT_EQ(Text(), "no.such.shout");
    EXPECT_EQ(D().dialogText->fontStyle, Engine::FontStyle::BoldAndItalic);
    // A missing key is remembered like a found one, and its own text is shown for the usual 1.5 s.
    EXPECT_EQ(D().lastShoutKey, "no.such.shout");
    RunSeconds(1.4f);
    EXPECT_TRUE(D().Shouting);
    RunSeconds(0.2f);
    EXPECT_FALSE(D().Shouting);
    EXPECT_FALSE(D().dialogText->IsVisible());
}

TEST_F(DialogControllerTest, AGivenShoutTimeIsTrebledInChineseAndACloseFalseShoutStays) {
    // "en" comes last so that the shout after the loop runs with the language set back.
    for (const char* lang : {"zh", "en"}) {
        SCOPED_TRACE(lang);
        Tools::SetPrefGlobalString(PrefsKeys::CurrentLanguage, lang);
        D().Shout("b", DialogController::kShoutColor, true, 2.0f, std::nullopt);
        // The given 2 s become 6 s for "zh", so that shout is still up at 2.1 s and gone at 6.1 s.
        // The one for "en" ends before the first check.
        RunSeconds(2.1f);
        EXPECT_EQ(D().Shouting, std::string(lang) == "zh");
        RunSeconds(4.0f);
        EXPECT_FALSE(D().Shouting);
    }
    D().Shout("b", HUD::Instance()->PoliceTextColor, false);
    // Far beyond any time its single word would give, so only the false close argument keeps the
    // shout up.
    RunSeconds(10.0f);
    EXPECT_TRUE(D().Shouting);
    EXPECT_EQ(D().dialogText->color.a, 1.0f);
}

TEST_F(DialogControllerTest, AShoutCallbackRunsOnceAtTheEndOfItsShout) {
    int calls = 0;
    D().Shout("b", std::function<void()>([&calls] { ++calls; }));
    // The two checks, at 1 s and 2 s, lie on either side of the shout's end at 1.5 s.
    RunSeconds(1.0f);
    EXPECT_EQ(calls, 0);
    RunSeconds(1.0f);
    EXPECT_EQ(calls, 1);
    // This shout has no callback. Its end and the hidden dialog would call the old one again if it
    // were not dropped after its first run.
    D().Shout("three");
    RunSeconds(2.0f);
    D().ShowDialog("plain");
    D().HideDialog();
    Step();
    EXPECT_EQ(calls, 1) << "later hides do not call it again";
}

TEST_F(DialogControllerTest, KillEndsEverythingAndForgetsWhoWasTalking) {
    D().ShowDialog("plain");
    D().Shout("b");
    D().Kill();
    ExpectAtRest();
    EXPECT_FALSE(D().OpponentTalking);
    // Unlike HideDialog, which leaves the last text in the widget, Kill empties it.
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(D().lastShoutKey, "b") << "the cycling survives";
    // Outlasts the 1.5 s of both the line and the shout, so a surviving timer would have written a
    // text.
    RunSeconds(3.0f);
    EXPECT_EQ(Text(), "");
}

}  // namespace
