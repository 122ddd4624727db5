/*
 * Turns the words after the program's name into one filled-in options value, or an error text. The
 * first word picks the mode, the flags after it are read left to right, and a flag given twice
 * keeps its last value. Folders left open are settled last, from the environment, so a flag wins
 * over a variable. Flags are not checked against the mode: play accepts the explorer's bounds as
 * well.
 */
#include "App/RunnerOptions.h"

#include <algorithm>
#include <cstdlib>

namespace App {

namespace {

// Unset and set-but-empty both come back as an empty string; a caller that must tell them apart
// has to ask getenv itself.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Asked for the usage, in any place of the command line.
bool AsksForHelp(const std::string& word) { return word == "--help" || word == "-h"; }

}  // namespace

// The first variable that isn't empty decides. With only HOME=/home/ann set, the result is
// /home/ann/.local/share/paleharbor; with none, a folder relative to the working directory.
std::string RunnerOptions::DefaultDataDir() {
    if (auto d = Env("PALEHARBOR_DATA_DIR"); !d.empty()) return d;
    if (auto x = Env("XDG_DATA_HOME"); !x.empty()) return x + "/paleharbor";
    if (auto h = Env("HOME"); !h.empty()) return h + "/.local/share/paleharbor";
    return "./paleharbor-data";
}

std::string RunnerOptions::Usage() {
    return "usage: paleharbor play [--data-dir DIR] [--assets DIR] [--scene NAME] [--mission NAME] [--strict] [--verbose]\n"
           "       paleharbor run FILE [--data-dir DIR] [--assets DIR] [--scene NAME] [--mission NAME] [--strict] [--verbose] [--kill-at-commit N]\n"
           "       paleharbor explore --mission NAME [--depth N] [--max-states N] [--seconds N] [--jobs N] [--complete] [--out DIR] [--assets DIR] [--scene NAME]\n"
           "       paleharbor help (or --help, -h): this text\n"
           "play keeps its log in the data folder's paleharbor.log (with --verbose on screen too); run prints it.\n";
}

// `error` is written only when nullopt is returned; on success it keeps what the caller had in it.
std::optional<RunnerOptions> RunnerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    if (args.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    // Comes before any other check, so "run --help" gives the usage and not a complaint about the
    // script. The folders stay unresolved in this mode.
    if (args[0] == "help" || std::any_of(args.begin(), args.end(), AsksForHelp)) {
        o.mode = Mode::Help;
        return o;
    }
    size_t i = 1;
    if (args[0] == "play") {
        o.mode = Mode::Play;
    } else if (args[0] == "run") {
        o.mode = Mode::Run;
        if (args.size() < 2 || args[1].rfind("--", 0) == 0) {
            error = "run needs a script file";
            return std::nullopt;
        }
        o.scriptPath = args[1];
        i = 2;
    } else if (args[0] == "explore") {
        o.mode = Mode::Explore;
    } else {
        error = "unknown command \"" + args[0] + "\"";
        return std::nullopt;
    }
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` onto the value, so the loop's own step then passes it. `a` still refers to the
        // flag, which keeps the messages right. The next word is taken whatever it looks like:
        // "--scene --strict" names a scene "--strict".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            // An empty folder would fall back to the default one and write the real save there.
            if (o.dataDir.empty()) {
                error = "--data-dir needs a folder, not an empty text";
                return std::nullopt;
            }
        } else if (a == "--assets") {
            if (!value(o.assetsRoot)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.firstScene)) return std::nullopt;
        } else if (a == "--out") {
            if (!value(o.exploreOut)) return std::nullopt;
        } else if (a == "--mission") {
            if (!value(o.mission)) return std::nullopt;
        } else if (a == "--depth" || a == "--max-states" || a == "--seconds" || a == "--jobs") {
            std::string text;
            if (!value(text)) return std::nullopt;
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            // `*end` refuses trailing characters such as "10x", and the negated range also refuses
            // NaN. The upper bound keeps the casts to int below in range; they drop fractions, so
            // 2.7 gives depth 2 but 2.7 seconds.
            if (text.empty() || *end != '\0' || !(v >= 1 && v <= 1e9)) {
                error = a + " takes a positive number";
                return std::nullopt;
            }
            if (a == "--depth") o.explore.depth = static_cast<int>(v);
            if (a == "--max-states") o.explore.maxStates = static_cast<int>(v);
            if (a == "--seconds") o.explore.seconds = v;
            // Capped before the cast: 200 becomes 64 without an error.
            if (a == "--jobs") o.explore.jobs = static_cast<int>(std::min(v, 64.0));
        } else if (a == "--kill-at-commit") {
            std::string text;
            if (!value(text)) return std::nullopt;
            char* end = nullptr;
            const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps the result, hence the look at the first
            // character. Zero is refused because it is the field's default, with no commit chosen.
            if (text.empty() || text[0] == '-' || *end != '\0' || v == 0) {
                error = a + " takes a positive whole number";
                return std::nullopt;
            }
            o.killAtCommit = v;
        } else if (a == "--complete") {
            o.explore.complete = true;
        } else if (a == "--strict") {
            o.strict = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else {
            error = "unknown flag \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Waits for the end of the loop, since --mission may stand anywhere among the flags.
    if (o.mode == Mode::Explore && o.mission.empty()) {
        error = "explore needs --mission NAME";
        return std::nullopt;
    }
    if (o.dataDir.empty()) {
        // Asks getenv directly because DefaultDataDir would treat the empty variable as unset and
        // move on to the next folder.
        if (const char* env = std::getenv("PALEHARBOR_DATA_DIR"); env && !*env) {
            error = "PALEHARBOR_DATA_DIR is set but empty; give it a folder or unset it";
            return std::nullopt;
        }
        o.dataDir = DefaultDataDir();
    }
    if (o.assetsRoot.empty()) o.assetsRoot = Env("PALEHARBOR_ASSETS_DIR");
#ifdef PALEHARBOR_ASSETS_DIR
    // A macro fixed at build time, unlike the environment variable of the same name, which is read
    // at run time and goes first.
    if (o.assetsRoot.empty()) o.assetsRoot = PALEHARBOR_ASSETS_DIR;
#endif
    return o;
}

}  // namespace App
