/*
 * Feeds hand-built command results and cues to App::PlayTranscript and compares the exact lines it
 * returns. The times passed in are plain numbers of seconds, so hours of play could be tested
 * without waiting. A transcript remembers the sounds it was given, so the order of calls on one
 * object matters: Answer takes what a command caused, Between what came with no command, and
 * Stopped reports sounds that have fallen silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/PlayTranscript.h"

namespace {

using Lines = std::vector<std::string>;
using Result = App::CommandInterpreter::Result;

Result Answered(std::string message, Lines happened, Lines cues) {
    Result r = Result::Say(std::move(message));
    r.happened = std::move(happened);
    r.cues = std::move(cues);
    return r;
}

// A shout or a conversation's line is printed once, in its words; with verbose, with its key.
TEST(PlayTranscriptTest, EachShoutAndLineOnceInItsWords) {
    // In the first case the same words come twice, in what happened and in the shout cue, and are
    // printed once. In the conversation case the message with its dialog key gives way to the
    // cues, which lose their two leading spaces.
    const struct {
        const char* what;
        bool verbose;
        Result result;
        Lines printed;
    } cases[] = {
        {"a shout: what came of it and its cue", false,
         Answered("", {"He's far too heavy."}, {"shout body.too.heavy: He's far too heavy.", "sound: Grunt"}),
         {"He's far too heavy.", "sound: Grunt"}},
        {"a shout in a slot's answer", false, Answered("selected: Rope, shout: No.", {}, {"shout does.not.work: No."}),
         {"selected: Rope, shout: No."}},
        {"a conversation: the lines said, then what stands", false,
         Answered("dialog waitress.1: Waitress: One beer.", {}, {"  You: A beer.", "  Waitress: One beer."}),
         {"You: A beer.", "Waitress: One beer."}},
        {"a menu", false, Answered("", {}, {"dialog hello", "  You: Evening.", "options menu: 1. A beer, 2. Leave"}),
         {"You: Evening.", "options: 1. A beer, 2. Leave"}},
        {"verbose keeps the keys", true, Answered("", {"No."}, {"shout does.not.work: No.", "dialog hello"}),
         {"No.", "shout does.not.work: No.", "dialog hello"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new transcript for each case, so that no sound from an earlier case can silence one
        // here.
        App::PlayTranscript transcript(c.verbose);
        EXPECT_EQ(transcript.Answer(c.result, 0.0), c.printed);
    }
}

// A sound a timer repeats between commands is said when it starts and when it stops; one that
// commands set off is said each time, and repeats within one answer are counted.
TEST(PlayTranscriptTest, ATimersSoundIsSaidWhenItStartsAndStops) {
    App::PlayTranscript transcript(false);
    Lines printed;
    // Tic comes at even seconds and Toc at odd ones, so each repeats every two seconds; of the
    // twenty calls only those at 0 and 1 may print.
    for (int second = 0; second < 20; ++second)
        for (const std::string& l : transcript.Between({second % 2 ? "sound: Toc" : "sound: Tic"}, second)) printed.push_back(l);
    EXPECT_EQ(printed, (Lines{"sound: Tic", "sound: Toc"}));
    EXPECT_EQ(transcript.Answer(Answered("", {}, {"sound: Tic", "sound: Door"}), 20.0), Lines{"sound: Door"})
        << "still ticking: quiet in an answer too";
    // Toc was last passed in at 19 and Tic at 20: at 21 the gaps of two and one seconds still
    // count as ticking, while at 30 gaps of eleven and ten count as stopped.
    EXPECT_TRUE(transcript.Stopped(21.0).empty());
    EXPECT_EQ(transcript.Stopped(30.0), (Lines{"sound stopped: Tic", "sound stopped: Toc"}));

    App::PlayTranscript commands(false);
    for (double at : {0.0, 1.0, 2.0}) EXPECT_EQ(commands.Answer(Answered("", {}, {"sound: Door"}), at), Lines{"sound: Door"});
    EXPECT_EQ(commands.Answer(Answered("", {}, {"sound: Step", "sound: Step", "sound: Step"}), 3.0),
              Lines{"sound: Step (3 times)"});
    EXPECT_TRUE(commands.Stopped(60.0).empty()) << "nothing repeated by itself";
}

}  // namespace
