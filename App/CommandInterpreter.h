#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "App/SceneView.h"
#include "Engine/Vector3.h"

namespace Engine {
class GameObject;
class World;
}

namespace App {

// The command language shared by the terminal game and the script runner. Each command acts on
// the game as a player would, then the game is advanced until it waits for the player.
class CommandInterpreter {
public:
    struct Result {
        bool ok = true;      // false: a failed expectation or a command that could not run
        bool quit = false;
        std::string message;  // what the command saw, for the player or for a failure report
        std::vector<std::string> cues;  // what the player heard meanwhile ("sound: Footsteps")
        bool refused = false;  // not ok because the game would not have it now (covered, blocked), not a script error
        std::vector<std::string> happened;  // what came of it, as the player saw it ("picked up Iron rod")

        static Result Say(std::string text) { return Of(true, std::move(text)); }
        static Result Fail(std::string text) { return Of(false, std::move(text)); }
        static Result Refuse(std::string text) {
            Result r = Of(false, std::move(text));
            r.refused = true;
            return r;
        }
        static Result Of(bool ok, std::string text) {
            Result r;
            r.ok = ok;
            r.message = std::move(text);
            return r;
        }
    };
    // Where a view source's lines go: after the held items' place, or with the open window; the
    // conversation's go with the window too, but the terminal game's changes leave them out, since
    // its cues say each line as it comes.
    enum class ViewGroup { Held, Window, Conversation };
    using Handler = std::function<Result(const std::vector<std::string>& args)>;

    static constexpr float kFrameSeconds = 1.0f / 30.0f;  // the game's target frame rate
    static constexpr double kQuietSeconds = 3.0;           // nothing due this soon: the game waits
    static constexpr double kSettleCapSeconds = 20.0;
    // In real time: a command's answer waits this long at most for what it set going.
    static constexpr double kAnswerSeconds = 1.0;

    explicit CommandInterpreter(Engine::World& world);

    // Later parts of the game add their commands (and "expect" forms) here.
    void AddCommand(const std::string& name, const std::string& usage, Handler handler);
    void AddExpectation(const std::string& what, const std::string& usage, Handler handler);
    // Engine parts that play cues (sounds, advertisements) give them as lines; each command gathers them.
    void AddCueSource(std::function<std::vector<std::string>()> source);
    // Lines of game state that the terminal view shows in a group of its own, after the scene's
    // taps (Held) or with the open window (Window); without a group, last.
    void AddViewSource(std::function<std::vector<std::string>()> source);
    void AddViewSource(ViewGroup group, std::function<std::vector<std::string>()> source);
    // What the player sees: the room and what can be tapped, what is held, the open window or dialog.
    // Without `conversation`, what the conversation shows is left out.
    std::vector<std::string> View(bool conversation = true);
    // The room or screen the player is in, in the player's words ("The lake"); the scene's name
    // where it has none.
    std::string RoomName();
    // Why the game would not take a player's command now (a room changing, a scene playing);
    // empty when it would. A conversation on screen takes its taps.
    std::string Busy();
    // What the scene the game starts in played as it came in: the cues of the first screen, kept
    // as the last command's for "expect sound".
    std::vector<std::string> Begin();
    // Whether the room holds the player's input back: a fade, a scene change or a cut-scene that
    // holds its actions (a conversation on screen still takes its taps).
    static bool HeldBack();
    // Whether each command works out what came of it (Result::happened): the terminal game and a
    // verbose run show it.
    void SetAnswering(bool on) { answering_ = on; }
    // Whether what the answers say names the game's own names too (a room's scene: --verbose).
    void SetNaming(bool on) { naming_ = on; }
    // Whether texts keep bold and italic as terminal attributes (the terminal game on a terminal
    // that has them); otherwise their markup is dropped.
    void SetTextAttributes(bool on) { attributes_ = on; }

    // The terminal game in real time: a command's settle runs its frames at the frame rate, for
    // a moment only (kAnswerSeconds at most), so that game time is never skipped; the game goes on
    // from there between commands. Scripts and piped play fast-forward as before.
    void SetRealTime(bool on) { realTime_ = on; }
    // What the engine's parts played since they were last asked (sounds, advertisements, shouts).
    std::vector<std::string> TakeCues();

    Result Execute(const std::string& line);
    // Whether the line's command only reads (look, help, expect, pref, quit): it runs no frame.
    static bool Reads(const std::string& line);
    // The player's commands, each with a line of what it does; "scripts": the script author's
    // commands and every "expect" form.
    std::string Help(const std::string& topic = {}) const;
    // Words that may come next after `before` (the line up to the word being typed): the
    // commands, the expectations after "expect", else the names the view shows and the held items.
    std::vector<std::string> Completions(const std::string& before);

    // Advances frames until nothing is due within kQuietSeconds of game time, or the cap. Inside
    // a "step", only the two frames a gesture needs.
    void Settle();
    void Advance(float seconds);
    // Exactly `seconds` of game time in frames of at most kFrameSeconds; false when game time
    // stands still (time scale 0).
    bool Step(double seconds);

    // The object a command names, as the view shows it: a name or path of the view (or the first
    // active object of that name that the view does not show, so that the command can say what
    // covers it); null with `error` set when the name is ambiguous or nothing has it.
    Engine::GameObject* Resolve(const std::string& name, std::string& error);
    // "there is no ..." for a name nothing on screen has, with the nearest name or display text
    // that can be tapped when one is near ("did you mean Mistletoe?").
    std::string NoSuch(const std::string& said, const std::string& name);
    // The object a tap on `name` would reach, judged before any gesture: null with `refusal` set
    // when the name is ambiguous or missing, or the thing is covered or takes no taps now. With
    // `lifted`, judged on the screen as it will stand once those are put away.
    Engine::GameObject* Aim(const std::string& name, const std::vector<const Engine::GameObject*>& lifted, Result& refusal);
    // A view of the world as it stands, made by the caller (the explorer's capture, just before
    // its next command): that command's lookups use it while no frame has run since. Dropped
    // when the command ends.
    void KeepView(SceneView view);
    // A tap on `target` at a point of its area that nothing covers, then the game runs on; a
    // refusal naming what covers it when every point is covered.
    Result TapAndSettle(Engine::GameObject& target, const std::string& name);

    Engine::World& world() { return world_; }

private:
    struct Command {
        std::string usage;
        Handler handler;
    };
    // Why a tap on `target` cannot land now (off the screen, covered, no taps), or none, with
    // `point` where one on its area lands; a target without an area is judged on `view` (the
    // screen as it stands when none is given).
    std::optional<Result> Unreachable(Engine::GameObject& target, const std::string& name, const SceneView* view,
                                      std::optional<Engine::Vector2>& point);
    void AddBuiltins();
    void AddExpectations();
    Result Expect(const std::vector<std::string>& args);
    Result Run(const std::vector<std::string>& words);
    std::vector<std::string> ViewSources(const std::vector<std::function<std::vector<std::string>()>>& sources);
    // What the command says and shows, with the texts' markup rendered.
    void Render(Result& result) const;

    Engine::World& world_;
    std::map<std::string, Command> commands_;
    std::map<std::string, Command> expectations_;
    std::vector<std::function<std::vector<std::string>()>> cueSources_;
    std::vector<std::function<std::vector<std::string>()>> viewSources_, heldSources_, windowSources_,
        conversationSources_;
    std::vector<std::string> recentCues_;  // the cues of the last command that let time pass
    bool answering_ = false;
    bool naming_ = false;
    bool attributes_ = false;
    bool stepping_ = false;  // a command given to "step": its gesture only, no settling
    bool realTime_ = false;
    std::optional<SceneView> kept_;  // with the frame it was made after
    int64_t keptFrame_ = 0;
};

}  // namespace App
