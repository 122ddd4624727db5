// The runner's script reader and command language: any text run as a script on the demo room ends
// with 0 (done) or 1 (a line refused, with its number), never a crash or another exit.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "App/CommandLine.h"
#include "App/Runner.h"
#include "FuzzWorld.h"

namespace {

// Waiting is valid and only slow: a script that asks for more than a minute of game time in all
// is left out, so that the time goes to the reader and the commands rather than to the clock.
// "online" waits on the wall clock for a server: left out too.
bool Quick(const std::string& text) {
    std::istringstream in(text);
    float waited = 0.0f;
    for (std::string line; std::getline(in, line);) {
        const auto words = App::CommandLine::Split(line);
        if (words.empty()) continue;
        if (words[0] == "online") return false;
        if ((words[0] == "wait" || words[0] == "step") && words.size() > 1)
            if (auto seconds = App::CommandLine::ParseNumber(words[1]); seconds && *seconds > 0) waited += *seconds;
    }
    return waited <= 60.0f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dataDir = [] {
        Fuzz::LoopbackOnly();
        return Fuzz::TempFolder();
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!Quick(text)) return 0;
    std::error_code ec;
    for (const char* file : {"/prefs.db", "/prefs.db-wal", "/prefs.db-shm"})  // each script on a new save
        std::filesystem::remove(dataDir + file, ec);

    App::RunnerOptions o;
    o.mode = App::RunnerOptions::Mode::Run;
    o.firstScene = "Demo";
    o.dataDir = dataDir;
    o.assetsRoot = PALEHARBOR_ASSETS_DIR;
    App::Runner runner(o);
    std::istringstream in(text);
    std::ostringstream out;
    const int code = runner.RunScript(in, "fuzz.script", out);
    if (code != 0 && code != 1) Fuzz::Fail("a script ends with another code than 0 or 1");
    if (code == 1 && out.str().find("fuzz.script:") == std::string::npos) Fuzz::Fail("a refused line has no number");
    return 0;
}
