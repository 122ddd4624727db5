#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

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

        static Result Say(std::string text) { return {true, false, std::move(text), {}}; }
        static Result Fail(std::string text) { return {false, false, std::move(text), {}}; }
    };
    using Handler = std::function<Result(const std::vector<std::string>& args)>;

    static constexpr float kFrameSeconds = 1.0f / 30.0f;  // the game's target frame rate
    static constexpr double kQuietSeconds = 3.0;           // nothing due this soon: the game waits
    static constexpr double kSettleCapSeconds = 20.0;

    explicit CommandInterpreter(Engine::World& world);

    // Later parts of the game add their commands (and "expect" forms) here.
    void AddCommand(const std::string& name, const std::string& usage, Handler handler);
    void AddExpectation(const std::string& what, const std::string& usage, Handler handler);
    // Engine parts that play cues (sounds, advertisements) give them as lines; each command gathers them.
    void AddCueSource(std::function<std::vector<std::string>()> source);
    // Lines of game state that the terminal view shows after the scene's own (SceneView).
    void AddViewSource(std::function<std::vector<std::string>()> source);
    // What the player sees: the scene, then the lines of the view sources.
    std::vector<std::string> View();

    Result Execute(const std::string& line);
    std::string Help() const;

    // Advances frames until nothing is due within kQuietSeconds of game time, or the cap.
    void Settle();
    void Advance(float seconds);

    Engine::World& world() { return world_; }

private:
    struct Command {
        std::string usage;
        Handler handler;
    };
    void AddBuiltins();
    Result Expect(const std::vector<std::string>& args);
    // A tap on `target` as the player makes it, then the game runs on; notes what covers it.
    Result TapAndSettle(Engine::GameObject& target, const std::string& name);

    Engine::World& world_;
    std::map<std::string, Command> commands_;
    std::map<std::string, Command> expectations_;
    std::vector<std::function<std::vector<std::string>()>> cueSources_;
    std::vector<std::function<std::vector<std::string>()>> viewSources_;
    std::vector<std::string> recentCues_;  // the cues of the last command that let time pass
};

}  // namespace App
