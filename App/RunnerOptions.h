#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "App/Explorer.h"

namespace App {

// The runner's command line: `paleharbor play [flags]` or `paleharbor run FILE [flags]`; `help`,
// or --help or -h anywhere, asks for the usage.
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
    // explore: the search's bounds and the searches run side by side (its mission, scene and
    // assets are the flags above).
    Explorer::Options explore;
    std::string exploreOut;  // --out: the folder the found scripts are written to
    bool memoryStore = false;  // the save store in memory only (the explorer's short-lived runs)
    // Standard input and output are a terminal (set by main, not a flag): play runs in real time
    // through the line editor, and the output may use the terminal's text attributes.
    bool terminal = false;
    // --kill-at-commit N: the process ends at once (exit 137, nothing more written) just before
    // the store's Nth commit, as a crash there would; a script that ends first says how many
    // commits it made. The crash tests' hook.
    uint64_t killAtCommit = 0;

    // Parses argv; an error message instead when the words are off.
    static std::optional<RunnerOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string DefaultDataDir();
    static std::string Usage();
};

}  // namespace App
