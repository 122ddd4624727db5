#include "App/PlayTranscript.h"

#include <algorithm>

#include "App/DialogCommands.h"

namespace App {

namespace {

bool Starts(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

// What follows the first ": " of `line`, empty when it has none.
std::string After(const std::string& line) {
    const size_t colon = line.find(": ");
    return colon == std::string::npos ? std::string() : line.substr(colon + 2);
}

bool Said(const std::vector<std::string>& lines, const std::string& words) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(words) != std::string::npos; });
}

// A line of the conversation as the view and the dialog commands show it.
bool Conversation(const std::string& line) {
    return Starts(line, "shout ") || Starts(line, "shout:") || Starts(line, "dialog ") || Starts(line, "options ");
}

}  // namespace

std::string PlayTranscript::Words(const std::string& line) const {
    if (verbose_) return line;
    // "shout KEY: TEXT" as heard, "shout: TEXT" as shown: the player reads the text.
    if (Starts(line, "shout ") || Starts(line, "shout:")) return After(line);
    // "dialog KEY" starts a conversation; "dialog KEY: ACTOR: TEXT" shows one of its lines.
    if (Starts(line, "dialog ")) return After(line);
    if (Starts(line, "options ")) return "options:" + (After(line).empty() ? std::string() : " " + After(line));
    // A conversation's line as heard: "  ACTOR: TEXT".
    if (Starts(line, "  ")) return line.substr(2);
    return line;
}

void PlayTranscript::AddCues(const std::vector<std::string>& cues, double now, bool between, std::vector<std::string>& lines) {
    std::map<std::string, int> times;
    for (const std::string& cue : cues)
        if (Starts(cue, "sound: ")) ++times[cue];
    for (const std::string& cue : cues) {
        if (!Starts(cue, "sound: ")) {
            const std::string words = Words(cue);
            if (!words.empty() && !Said(lines, words)) lines.push_back(words);
            continue;
        }
        auto counted = times.find(cue);
        if (counted == times.end()) continue;  // printed once already, with its count
        const int n = counted->second;
        times.erase(counted);
        const auto heard = sounds_.find(cue);
        const bool again = heard != sounds_.end() && now - heard->second.last <= kRepeatSeconds;
        Heard& h = sounds_[cue];
        // Between commands a sound that comes again so soon is a timer's: it is quiet until it stops.
        h.repeating = h.repeating || (between && again);
        h.last = now;
        if (h.repeating && (again || n > 1)) continue;
        lines.push_back(n > 1 ? cue + " (" + std::to_string(n) + " times)" : cue);
    }
}

std::vector<std::string> PlayTranscript::Answer(const CommandInterpreter::Result& result, double now) {
    std::vector<std::string> said;
    size_t start = 0;
    const std::string& message = result.message;
    while (start < message.size()) {
        size_t end = message.find('\n', start);
        if (end == std::string::npos) end = message.size();
        const std::string line = message.substr(start, end - start);
        const bool conversation = Conversation(line);
        if (const std::string words = conversation ? Words(line) : line; !words.empty() || !conversation)
            said.push_back(words);
        start = end + 1;
    }
    // A message that shows the conversation as it stands (next, choose) follows the lines said on
    // the way there; any other comes first.
    const bool standing = !said.empty() && (Conversation(message) || message == DialogCommands::kOver);
    std::vector<std::string> lines = standing ? std::vector<std::string>{} : said;
    for (const std::string& h : result.happened) lines.push_back(h);
    if (standing) {
        std::vector<std::string> heard;
        AddCues(result.cues, now, false, heard);
        for (const std::string& l : heard)
            if (!Said(said, l)) lines.push_back(l);
        lines.insert(lines.end(), said.begin(), said.end());
        return lines;
    }
    AddCues(result.cues, now, false, lines);
    return lines;
}

std::vector<std::string> PlayTranscript::Between(const std::vector<std::string>& cues, double now) {
    std::vector<std::string> lines;
    AddCues(cues, now, true, lines);
    return lines;
}

std::vector<std::string> PlayTranscript::Stopped(double now) {
    std::vector<std::string> lines;
    for (auto it = sounds_.begin(); it != sounds_.end();) {
        if (now - it->second.last <= kRepeatSeconds) {
            ++it;
            continue;
        }
        if (it->second.repeating) lines.push_back("sound stopped: " + it->first.substr(7));
        it = sounds_.erase(it);
    }
    return lines;
}

}  // namespace App
