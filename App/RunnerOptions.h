#pragma once

#include <optional>
#include <string>
#include <vector>

namespace App {

// The runner's command line: `paleharbor play [flags]` or `paleharbor run FILE [flags]`.
struct RunnerOptions {
    enum class Mode { Play, Run, Explore, Help };
    Mode mode = Mode::Help;
    std::string scriptPath;
    std::string dataDir;     // --data-dir, else PALEHARBOR_DATA_DIR, else the XDG data folder
    std::string assetsRoot;  // --assets, else PALEHARBOR_ASSETS_DIR, else the source tree's Assets/
    std::string firstScene;  // --scene, else the game's first scene
    std::string mission;     // --mission: start that mission as its briefing's Play does
    bool strict = false;     // --strict: any missed lookup fails the run
    bool verbose = false;    // --verbose: info messages of the log too
    // explore: the search's bounds and the searches run side by side.
    int exploreDepth = 60;
    int exploreMaxStates = 20000;
    double exploreSeconds = 600;
    int exploreJobs = 2;
    std::string exploreOut;  // --out: the folder the found scripts are written to
    bool exploreComplete = false;  // --complete: a search that a bound ended is a fault
    bool memoryStore = false;  // the save store in memory only (the explorer's short-lived runs)

    // Parses argv; an error message instead when the words are off.
    static std::optional<RunnerOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string DefaultDataDir();
    static std::string Usage();
};

}  // namespace App
