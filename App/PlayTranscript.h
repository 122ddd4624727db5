#pragma once

#include <map>
#include <string>
#include <vector>

#include "App/CommandInterpreter.h"

namespace App {

// What the terminal game prints of the game, as a player hears and reads it: each shout or line
// of a conversation once and in its words (the text key too when verbose), and a sound that a
// timer repeats (a clock's tick) once when it starts and once when it stops rather than at every
// repetition. Scripts read the cues as they are; only play prints through this.
class PlayTranscript {
public:
    // A sound heard again within this long of game time, with no command in between, is a repeating one.
    static constexpr double kRepeatSeconds = 4.0;

    explicit PlayTranscript(bool verbose) : verbose_(verbose) {}

    // A command's answer: its message, what came of it, then its cues; `now` is the game's
    // unscaled time.
    std::vector<std::string> Answer(const CommandInterpreter::Result& result, double now);
    // What was heard and said between commands.
    std::vector<std::string> Between(const std::vector<std::string>& cues, double now);
    // The repeating sounds that have not come again for kRepeatSeconds: "sound stopped: Tic".
    std::vector<std::string> Stopped(double now);

private:
    struct Heard {
        double last = 0.0;
        bool repeating = false;
    };
    // The cues as printed: conversation cues in words, each once; sounds counted within the batch
    // and, between commands, sounds that repeat kept quiet.
    void AddCues(const std::vector<std::string>& cues, double now, bool between, std::vector<std::string>& lines);
    // A conversation cue or line in the player's words; empty when it says nothing of its own.
    std::string Words(const std::string& line) const;

    bool verbose_;
    std::map<std::string, Heard> sounds_;
};

}  // namespace App
