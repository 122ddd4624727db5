#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/AudioClip.h"
#include "Engine/Behaviour.h"
#include "Engine/Color.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/Sequence.h"
#include "Engine/Text.h"
#include "Engine/Tween.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Dialog/Dialog.h"
#include "Scripts/Dialog/Line.h"
#include "Scripts/Dialog/OptionDialog.h"

// The conversation controller inside the HUD: dialogs line by line with actor colours, voices and
// timing, option menus whose choices start further dialogs, triggers "<Object>:<Operation>" that
// call room operations by name, and the player's one-line shouts, which share its text, flags and
// timers. Its flags are the one source that the HUD, the inventory and the rooms read.
class DialogController : public Engine::Behaviour {
public:
    using VoiceClip = std::shared_ptr<const Engine::AudioClip>;
    static void Describe(Engine::TypeInfo& t);

    // Reserved for the input dialogs, which no conversation shows yet.
    static constexpr int BUTTON_DELETE = -1;
    static constexpr int BUTTON_CORRECT = -2;
    static constexpr int BUTTON_ENTER = -3;
    static constexpr int FONT_SPACE = 25;
    static constexpr float SPEED = 0.35f;            // the slide of SimpleShout
    static constexpr float kTapGuardSeconds = 0.2f;  // a tap this soon after a line only stops its voice
    static constexpr float kMinTextSeconds = 1.5f;
    static constexpr float kMissingShoutSeconds = 1.5f;
    static inline const Engine::Color kShoutColor{242.0f / 255.0f, 180.0f / 255.0f, 9.0f / 255.0f, 1.0f};

    // Template objects.
    std::vector<Engine::Ref<Engine::Text>> options;  // the choice widgets, each with a DialogOption
    Engine::Ref<Engine::Text> dialogText;
    Engine::Ref<Engine::GameObject> panelOptions;
    Engine::Ref<Engine::GameObject> panelDialog;  // never switched off: the text's alpha shows or hides it
    Engine::Ref<Engine::GameObject> panelEmpty;   // the full-screen click catcher
    Engine::Ref<Engine::Text> directText;         // the same widget as dialogText, faded by shouts and hides
    Engine::Ref<Engine::Text> inputTextOne;
    Engine::Ref<Engine::Text> inputTextTwo;
    float heightPanelDialog = 0.0f;
    float heightPanelOptions = 0.0f;

    bool ShowingDialog = false;      // a dialog line or a shout holds the text panel
    bool ShowingDialogOnly = false;  // a conversation runs, as opposed to a shout
    bool ShowingOptions = false;     // an option menu is open
    bool Shouting = false;           // a shout is on screen
    bool OpponentTalking = false;    // another character's line shows
    bool frozenDialogs = false;      // the manual mode: every line waits for a tap
    bool showingText = false;
    std::string actor;      // of the line shown last; "" after a hide
    std::string shoutText;  // what the shout on screen says; "" once it is hidden
    std::shared_ptr<OptionDialog> currentOptionDialog;
    std::shared_ptr<Dialog> currentDialog;
    std::vector<std::shared_ptr<Line>> dialogLines;  // of the current dialog, still to show
    std::string lastShoutKey;
    int shoutKeyIndex = 0;
    float lineTime = -1.0e9f;  // real time at which the current line was shown
    Engine::Sequence seqText;

    void Awake() override;

    // Conversations.
    void ShowDialog(const std::string& key) { ShowDialog(key, {}); }
    void ShowDialog(const std::string& key, const std::vector<std::string>& keysToRemove);
    void Show(const std::string& key) { ShowDialog(key); }
    void HideDialog();
    void HideDialogFinished() {}
    void ClickEmpty();
    void ClickDialog();
    void Kill();
    void Init();
    bool isOpponentTalking() const { return OpponentTalking && !ShowingOptions; }
    std::string GetInputAnswer() const;
    // Seconds a line or shout stays up: the voice's length (at least 1.5 s), else a forced time,
    // else a third of a second per piece of text between single spaces (at least 1.5 s).
    static float GetTextTime(const Engine::AudioClip* voiceClip, const Line& line);

    // Option menus.
    void ShowOptions(const std::string& key) { ShowOptions(key, {}); }
    void ShowOptions(const std::string& key, const std::vector<std::string>& keysToRemove);
    void HideOptions();
    void GoBackToParentOptions();
    void ReturnToOptions();
    void Exit();
    void ClickOptions() {}
    // The texts of the open menu's choices, in widget order.
    std::vector<std::string> ShownChoices() const;

    // Shouts. Shout(key) and Shout(key, pars) format the text with pars (an empty list too).
    void Shout(const std::string& key, const std::vector<std::string>& pars = {});
    // pCallback runs once, when the hide that ends this shout has faded it out.
    void Shout(const std::string& key, std::function<void()> pCallback);
    void Shout(const std::string& key, Engine::Color color);
    void Shout(const std::string& key, Engine::Color color, bool close);
    void Shout(const std::string& key, Engine::Color color, const std::vector<std::string>& pars);
    // pTime -1: the text time. Without pars the text is shown as it stands.
    void Shout(const std::string& key, Engine::Color colorParam, bool close, float pTime,
               const std::optional<std::vector<std::string>>& pars);
    void SimpleShout(const std::string& text);
    void KillShout();
    // Ends the shout on screen now, as its timer would.
    void EndShout();

    // What the controller put on screen, oldest first, kept per run for the front end until taken
    // (at most the last 256).
    struct Shown {
        enum class Kind { Shout, Dialog, Line, Options };
        Kind kind = Kind::Shout;
        std::string key;    // the shout, dialog or menu key; for a line, its dialog's
        std::string actor;  // of a line
        std::string text;   // of a shout or line
        std::vector<std::string> choices;  // of a menu
    };
    static std::vector<Shown> TakeShown();

private:
    // False, with the error logged, when the script lacks the dialog.
    bool StartDialog(const std::string& key, const std::vector<std::string>& keysToRemove);
    void PresentDialog();
    VoiceClip ShowLine(const Line& line);
    Engine::Routine WaitLine(VoiceClip clip, std::shared_ptr<Line> line);
    Engine::Routine DisableOpponentTalking(VoiceClip clip, std::shared_ptr<Line> line);
    Engine::Routine HideShoutDelayed(float time);
    void InvokeMethod(const std::string& trigger);
    void DoShowOptions(const std::shared_ptr<OptionDialog>& menu);
    void UpdateOptionsText(const OptionDialog& menu);
    // A conversation that cannot go on (its dialog or menu is missing) returns to rest, so no
    // flag, click catcher or multi-touch setting is left behind.
    bool Stranded() const;
    void EndStranded();
    void SetCatcher(bool on);
    void StopLineTimer();
    void StopShoutTimer();
    // A conversation holds the panel: a shout over it ends alone and lets the conversation go on.
    bool InConversation() const { return ShowingDialogOnly && !ShowingOptions && currentDialog != nullptr; }
    // Ends the shout on screen without touching the conversation under it: with `fade` its text
    // fades out and its callback runs at that fade; else a line has taken the panel, and the
    // callback waits for the next hide.
    void EndShoutOverConversation(bool fade);
    static void Record(Shown shown);

    Engine::RoutineHandle dialogRoutine;
    Engine::RoutineHandle talkingRoutine;
    Engine::RoutineHandle shoutRoutine;
    std::function<void()> shoutEndCallback;
    Engine::Tween hideFade_;  // the fade-out of the last hide, until it has run
    uint64_t conversation_ = 0;  // counts dialogs started and resets, so a stale step sees it change
};
