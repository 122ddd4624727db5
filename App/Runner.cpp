#include "App/Runner.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <deque>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "App/LineEditor.h"
#include "App/RichText.h"
#include "Engine/AppState.h"
#include "Engine/Debug.h"
#include "Engine/EngineLog.h"
#include "Engine/SettingsStorage.h"
#include "Engine/World.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/UI/MissionBriefingManager.h"
#include "Scripts/Utils/MissionUtils.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Utils/Tools.h"

namespace App {

namespace {

// Input comes from anywhere: a line is read up to this much, the rest of it dropped and refused.
constexpr size_t kMaxLine = 64 * 1024;
// A bad line is echoed only this far, so a long one stays readable.
constexpr size_t kEchoLength = 200;

// Past a refused line's first kMaxLine bytes, its rest is skipped up to this much; input with no
// end of line in sight is given up.
constexpr size_t kMaxSkip = 16 * kMaxLine;

enum class LineRead { Line, TooLong, End };

// The next line: refused as soon as it passes kMaxLine, without waiting for its end (its rest is
// left unread).
LineRead ReadLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    bool any = false;
    while (buf) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) break;
        any = true;
        if (c == '\n') return LineRead::Line;
        if (line.size() == kMaxLine) return LineRead::TooLong;
        line += static_cast<char>(c);
    }
    in.setstate(std::ios::eofbit);
    return any ? LineRead::Line : LineRead::End;
}

// Skips the rest of a refused line; false when no end of line comes within kMaxSkip bytes.
bool SkipLine(std::istream& in) {
    std::streambuf* buf = in.rdbuf();
    for (size_t n = 0; buf && n < kMaxSkip; ++n) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof() || c == '\n') return true;
    }
    return false;
}

// Each line of `text` cut to kEchoLength bytes, never inside a UTF-8 sequence.
std::string Cut(const std::string& text) {
    std::string out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view piece(text.data() + start, end - start);
        if (piece.size() > kEchoLength) {
            size_t keep = kEchoLength;
            while (keep > 0 && (static_cast<unsigned char>(piece[keep]) & 0xC0) == 0x80) --keep;
            out.append(piece.substr(0, keep)).append("... (" + std::to_string(piece.size()) + " bytes)");
        } else {
            out.append(piece);
        }
        if (end == text.size()) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

std::string TooLongMessage() { return "line refused: longer than " + std::to_string(kMaxLine) + " bytes"; }

// The first screen of play: what to do.
constexpr const char* kGreeting =
    "Pale Harbor. Press a button with \"press NAME\" and tap a thing with \"tap NAME\", named as the list\n"
    "below names it ([in brackets] where given); Tab completes names. \"help\" lists the commands, \"quit\" leaves.\n";

// Ctrl-C ends the game as quit does.
constexpr const char* kGoodbye = "The game is saved. Goodbye.\n";

// In real time, what changed on screen is shown at most this often, each time as it stands.
constexpr double kLiveSeconds = 0.3;

// A command typed while the game is busy waits at most this long for it.
constexpr std::chrono::seconds kWaitLimit{15};

std::string Capitalized(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// A sprite or image only seen: between commands it changes with every frame of an animation (a
// fire, a blinking light), so it is left for the next command's answer.
bool Animated(const std::string& line) {
    const size_t start = line.find_first_not_of(' ');
    return start != std::string::npos && line.compare(start, 4, "see:") == 0;
}

// The view as live updates show it: what changed, apart from what only animates.
std::vector<std::string> Steady(const std::vector<std::string>& shown, const std::vector<std::string>& now) {
    // In another room (the first line names the scene), nothing of the old one stays.
    if (!shown.empty() && !now.empty() && shown.front() != now.front()) return now;
    std::vector<std::string> lines;
    for (auto& l : now)
        if (!Animated(l)) lines.push_back(l);
    for (auto& l : shown)
        if (Animated(l)) lines.push_back(l);
    return lines;
}

}  // namespace

Runner::Runner(RunnerOptions options) : options_(std::move(options)) {
    Engine::WorldOptions wo;
    wo.assetsRoot = options_.assetsRoot;
    wo.dataDir = options_.dataDir;
    wo.echoLog = false;  // the runner shows log lines itself, between command outputs
    wo.settingsInMemory = options_.memoryStore;
    world_ = std::make_unique<Engine::World>(wo);
    world_->log().messageReceived().Subscribe([this](const std::string& text, const std::string& stack, Engine::LogType type) {
        // Info lines are shown only with --verbose, but play's file keeps them all.
        if (type == Engine::LogType::Log && !options_.verbose && !logFile_ && options_.mode != RunnerOptions::Mode::Play) return;
        logLines_.push_back({type, text, stack, std::chrono::system_clock::now()});
    });
    interpreter_ = std::make_unique<CommandInterpreter>(*world_);
    if (options_.killAtCommit > 0)
        Engine::SettingsStorage::SetCommitHook([this](uint64_t commit) {
            commitsMade_ = commit;
            if (commit < options_.killAtCommit) return;
            std::cerr << "killed before commit " << commit << " (script line " << scriptLine_ << ")" << std::endl;
            std::_Exit(137);
        });
}

Runner::~Runner() {
    if (options_.killAtCommit > 0) Engine::SettingsStorage::SetCommitHook(nullptr);
    interpreter_.reset();
    world_.reset();
}

void Runner::KeepLogInFile(std::ostream& out) {
    logFile_ = std::make_unique<LogFile>(options_.dataDir);
    if (!logFile_->open()) out << "! the log cannot be kept in " << logFile_->path() << ": " << logFile_->error() << "\n";
}

void Runner::FlushLog(std::ostream& out) {
    for (const Logged& l : logLines_) {
        if (logFile_) logFile_->Write(l.at, l.type, l.text, l.stack);
        if (!logFile_ || options_.verbose) {
            if (l.type == Engine::LogType::Log && !options_.verbose) continue;
            const char* label = l.type == Engine::LogType::Error ? "error" : l.type == Engine::LogType::Warning ? "warning" : "log";
            out << "! " << label << ": " << l.text << "\n";
        } else if (l.type == Engine::LogType::Error && faultsSaid_.insert(l.text).second) {
            // A fault the player must know of, in words; what else was logged is in the file.
            out << "! something went wrong: " << l.text;
            if (logFile_->open()) out << " (details in " << logFile_->path() << ")";
            out << "\n";
        }
    }
    logLines_.clear();
}

bool Runner::StrictFailure(std::ostream& out, const std::string& where) {
    if (!options_.strict || world_->log().missCount() == 0) return false;
    out << where << "strict: " << world_->log().missCount() << " lookup(s) found nothing:";
    for (auto& [what, n] : world_->log().misses()) out << " " << what << (n > 1 ? " x" + std::to_string(n) : "");
    out << "\n";
    return true;
}

bool Runner::Start(std::ostream& out) {
    const std::string& mission = options_.mission;
    if (!mission.empty() && Scenes::RoomsOf(mission).empty()) {
        FlushLog(out);
        out << "cannot start: no mission \"" << mission << "\"\n";
        return false;
    }
    // A chosen mission starts on a save where it is unlocked. Most saves have it so already (each
    // of the explorer's restores is one), and a write of what is stored costs a cipher and a write.
    if (!mission.empty() && !Tools::GetPrefGlobalBool(mission + PrefsKeys::MissionUnlocked, false))
        MissionUtils::UnlockMission(mission);
    if (!mission.empty() && options_.firstScene.empty()) {
        // What the briefing's Play does, through its own code: the last room played in the
        // mission, else its first room, behind the loading overlay.
        MissionBriefingManager::PlayMission(mission);
        interpreter_->Settle();
        const std::string scene = world_->ActiveScene().name();
        const bool ok = MissionBriefingManager::IsRoomOf(scene, mission);
        FlushLog(out);
        if (!ok) out << "cannot start: mission \"" << mission << "\" did not reach one of its rooms\n";
        return ok;
    }
    const std::string scene = options_.firstScene.empty() ? kFirstScene : options_.firstScene;
    if (!options_.firstScene.empty()) {
        // A scene chosen by name is entered as a room of the current (or chosen) mission: a new
        // save plays the first mission, with its dialog script loaded as entering a mission does.
        if (!mission.empty() && Tools::GetPrefGlobalString(PrefsKeys::CurrentMission) != mission)
            Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, mission);
        if (!Tools::GetPrefGlobalString(PrefsKeys::CurrentMission))
            Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, Missions::OilStation);
        if (!mission.empty() || !LocalizationManager::instance() || !LocalizationManager::instance()->script())
            LocalizationManager::Reload(Tools::GetCurrentMission());
    }
    const bool ok = world_->LoadSceneNow(scene);
    if (ok) interpreter_->Settle();
    FlushLog(out);
    if (!ok) out << "cannot start: scene \"" << scene << "\" did not load\n";
    return ok;
}

void Runner::ShowAnswer(const CommandInterpreter::Result& result, std::vector<std::string>& view, std::ostream& out) {
    for (auto& h : result.happened) out << h << "\n";
    for (auto& cue : result.cues) out << cue << "\n";
    ShowChanges(view, Shown(), out);
}

std::vector<std::string> Runner::Shown() { return interpreter_->View(!transcript_); }

void Runner::ShowChanges(std::vector<std::string>& view, std::vector<std::string> now, std::ostream& out, bool announce) {
    // The first line names the scene: in another room, none of the old one's lines stay.
    if (!view.empty() && !now.empty() && view.front() != now.front()) {
        if (announce) out << "went to " << interpreter_->RoomName() << "\n";
        for (auto& l : now) out << l << "\n";
        view = std::move(now);
        return;
    }
    std::multiset<std::string> before(view.begin(), view.end()), after(now.begin(), now.end());
    for (auto& l : view)
        if (!after.count(l)) out << "- " << l << "\n";
    for (auto& l : now)
        if (!before.count(l)) out << "+ " << l << "\n";
    view = std::move(now);
}

int Runner::Play(std::istream& in, std::ostream& out, bool terminal) {
    KeepLogInFile(out);
    if (!Start(out)) return 2;
    interpreter_->SetAnswering(true);
    interpreter_->SetNaming(options_.verbose);
    interpreter_->SetTextAttributes(terminal && RichText::TerminalHasAttributes());
    transcript_ = std::make_unique<PlayTranscript>(options_.verbose);
    out << kGreeting;
    auto view = Shown();
    for (auto& l : view) out << l << "\n";
    // What the first room played as it came in.
    for (auto& l : transcript_->Between(interpreter_->Begin(), world_->clock().unscaledTime)) out << l << "\n";
    if (terminal) return PlayInRealTime(view, out);
    // Piped input is read as it comes, turn by turn.
    std::string line;
    while (true) {
        const LineRead read = ReadLine(in, line);
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) {
            out << TooLongMessage() << "\n";
            if (SkipLine(in)) continue;
            out << "input refused: no end of line within " << kMaxSkip << " bytes\n";
            world_->SendApplicationQuit();
            FlushLog(out);
            return 1;
        }
        if (Answer(line, view, out)) break;
    }
    world_->SendApplicationQuit();
    FlushLog(out);
    return StrictFailure(out, "") ? 1 : 0;
}

bool Runner::Answer(const std::string& line, std::vector<std::string>& view, std::ostream& out) {
    CommandInterpreter::Result result;
    try {
        result = interpreter_->Execute(line);
    } catch (const std::exception& e) {
        // The player is told, and the game goes on rather than ending without a save.
        Engine::Debug::LogError("\"" + Cut(line) + "\" failed: " + e.what());
        result.ok = false;
    }
    FlushLog(out);
    if (!result.ok) result.message = Cut(result.message);
    for (auto& l : transcript_->Answer(result, world_->clock().unscaledTime)) out << l << "\n";
    if (result.quit || world_->app().quitRequested) return true;
    ShowChanges(view, Shown(), out);
    return false;
}

int Runner::PlayInRealTime(std::vector<std::string>& view, std::ostream& out) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(CommandInterpreter::kFrameSeconds));
    const auto liveEvery = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kLiveSeconds));
    out << std::flush;
    interpreter_->SetRealTime(true);
    LineEditor editor([this](const std::string& before) { return interpreter_->Completions(before); }, "> ", kMaxLine);
    // What the frames between commands changed: cues as they come, the view as it stands, shown
    // above the prompt a few times a second at most.
    auto showLive = [&] {
        std::ostringstream changes;
        FlushLog(changes);
        const double now = world_->clock().unscaledTime;
        for (auto& l : transcript_->Between(interpreter_->TakeCues(), now)) changes << l << "\n";
        for (auto& l : transcript_->Stopped(now)) changes << l << "\n";
        ShowChanges(view, Steady(view, Shown()), changes, true);
        if (!changes.str().empty()) editor.Print(changes.str());
    };
    auto nextFrame = Clock::now() + frame, nextLive = Clock::now() + liveEvery;
    // Commands typed while the room changes or a scene plays wait for the game to take them, in order.
    std::deque<std::pair<std::string, Clock::time_point>> waiting;
    // Runs a line now; true when the game is to end.
    auto run = [&](const std::string& line) {
        showLive();  // what came before the command, first
        std::ostringstream answer;
        const bool quit = Answer(line, view, answer);
        editor.Print(answer.str());
        // The command ran its own frames: the game goes on from now.
        nextFrame = Clock::now() + frame;
        nextLive = Clock::now() + liveEvery;
        return quit;
    };
    while (!editor.Interrupted()) {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextFrame - Clock::now()).count();
        editor.Wait(static_cast<int>(std::max<long long>(0, wait)));
        std::string line;
        const LineEditor::Fed fed = editor.Feed(line);
        if (fed == LineEditor::Fed::End) break;
        if (fed == LineEditor::Fed::TooLong) editor.Print(TooLongMessage());
        if (fed == LineEditor::Fed::Line) {
            const std::string busy = CommandInterpreter::Reads(line) ? std::string() : interpreter_->Busy();
            if (busy.empty() && waiting.empty()) {
                if (run(line)) break;
                continue;
            }
            showLive();
            editor.Print(Capitalized(busy.empty() ? "another command waits" : busy) + ": \"" + Cut(line) +
                         "\" is done as soon as the game takes it.\n");
            waiting.emplace_back(line, Clock::now());
            continue;
        }
        const auto now = Clock::now();
        if (!waiting.empty()) {
            const std::string busy = interpreter_->Busy();
            if (busy.empty()) {
                const std::string next = waiting.front().first;
                waiting.pop_front();
                if (run(next)) break;
                continue;
            }
            if (now - waiting.front().second > kWaitLimit) {
                // Nothing in the game lasts this long without the player: say so rather than wait on.
                for (const auto& [left, since] : waiting)
                    editor.Print("\"" + Cut(left) + "\" not done: " + busy + " still; try it again when it is over.\n");
                waiting.clear();
            }
        }
        if (now < nextFrame) continue;
        world_->Frame(CommandInterpreter::kFrameSeconds);
        // A frame late by more than a few is not caught up: the game slows down rather than jumps.
        nextFrame = std::max(nextFrame + frame, now - 3 * frame);
        if (world_->app().quitRequested) break;
        if (now >= nextLive) {
            showLive();
            nextLive = now + liveEvery;
        }
    }
    interpreter_->SetRealTime(false);
    world_->SendApplicationQuit();
    std::ostringstream last;
    FlushLog(last);
    const bool failed = StrictFailure(last, "");
    if (editor.Interrupted()) {
        editor.Close();  // the half-typed line goes
        last << kGoodbye;
    }
    editor.Print(last.str());
    return failed ? 1 : 0;
}

int Runner::RunScript(std::istream& script, const std::string& name, std::ostream& out) {
    if (!Start(out)) return 2;
    interpreter_->SetAnswering(options_.verbose);
    interpreter_->SetNaming(options_.verbose);
    std::vector<std::string> view;
    if (options_.verbose) view = interpreter_->View();
    // What the first room played as it came in counts as the last command's, for "expect sound".
    const std::vector<std::string> startCues = interpreter_->Begin();
    if (options_.verbose)
        for (auto& cue : startCues) out << cue << "\n";
    std::string line;
    int number = 0;
    for (LineRead read; (read = ReadLine(script, line)) != LineRead::End;) {
        ++number;
        scriptLine_ = number;
        const std::string where = name + ":" + std::to_string(number) + ": ";
        if (read == LineRead::TooLong) {
            out << where << Cut(line) << "\n" << where << TooLongMessage() << "\n";
            return 1;
        }
        auto result = interpreter_->Execute(line);
        FlushLog(out);
        if (!result.ok) {
            out << where << Cut(line) << "\n" << where << Cut(result.message) << "\n";
            return 1;
        }
        if (!result.message.empty()) out << result.message << (result.message.back() == '\n' ? "" : "\n");
        if (options_.verbose) ShowAnswer(result, view, out);
        if (StrictFailure(out, where)) return 1;
        if (result.quit || world_->app().quitRequested) break;
    }
    world_->SendApplicationQuit();
    FlushLog(out);
    if (options_.killAtCommit > 0) out << "commits: " << commitsMade_ << "\n";
    return 0;
}

}  // namespace App
