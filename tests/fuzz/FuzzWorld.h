#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Engine/PlayerPrefs.h"
#include "Engine/World.h"
#include "Zeph/Prefs.h"

namespace Fuzz {

// One World for the whole run, on a fresh temporary data folder (removed at exit) and the game's
// assets, or with `ownAssets` an empty asset folder "Assets" inside the data folder; the store key
// fixed so that the seeds made by the tests read.
inline Engine::World& TheWorld(bool ownAssets = false) {
    static std::string dataDir;
    static Engine::World* world = [&] {
        char tmpl[] = "/tmp/paleharbor-fuzz-XXXXXX";
        dataDir = mkdtemp(tmpl) ? tmpl : "/tmp";
        std::string assetsRoot = PALEHARBOR_ASSETS_DIR;
        if (ownAssets) {
            assetsRoot = dataDir + "/Assets";
            std::filesystem::create_directories(assetsRoot + "/en");
        }
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dataDir, ec);
        });
        Engine::WorldOptions o;
        o.assetsRoot = assetsRoot;
        o.dataDir = dataDir;
        o.echoLog = false;
        auto* w = new Engine::World(o);
        Zeph::Prefs::SetStoreKey("QWERTYUIOPASDFGH");
        return w;
    }();
    return *world;
}

// The game's network addresses pointed at a closed loopback port before anything reads them: a
// harness that plays the game never reaches another machine.
inline void LoopbackOnly() {
    setenv("PALEHARBOR_SERVER_URL", "https://127.0.0.1:9", 1);
    setenv("PALEHARBOR_TABLE_URL", "http://127.0.0.1:9", 1);
    setenv("PALEHARBOR_TIME_URL", "http://127.0.0.1:9/utc", 1);
}

// A fresh temporary folder, removed at exit.
inline std::string TempFolder() {
    static std::vector<std::string> made;
    char tmpl[] = "/tmp/paleharbor-fuzz-XXXXXX";
    std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
    if (made.empty())
        std::atexit([] {
            std::error_code ec;
            for (auto& d : made) std::filesystem::remove_all(d, ec);
        });
    made.push_back(dir);
    return dir;
}

// A broken invariant is a crash for the fuzzer, with what broke.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// Every entry of the settings storage, raw.
inline std::map<std::string, std::string> Storage() {
    std::map<std::string, std::string> out;
    for (const std::string& k : Engine::PlayerPrefs::Keys()) out[k] = Engine::PlayerPrefs::GetString(k);
    return out;
}

// The store's own entries and its registry: what an import may change.
inline std::map<std::string, std::string> Store() {
    std::map<std::string, std::string> out;
    for (auto& [k, v] : Storage())
        if (Zeph::Prefs::IsStorageKey(k) || k == Zeph::Prefs::Hash("_keys")) out[k] = v;
    return out;
}

// A small store as a game in progress holds it.
inline void FillStore() {
    Zeph::Prefs::DeleteAll();
    Zeph::Prefs::Set("Coins", 12);
    Zeph::Prefs::Set("CurrentMission", "OilStation");
    Zeph::Prefs::Set("OilStation", "items", Zeph::Value(std::vector<std::string>{"IronRod"}));
    Zeph::Prefs::Set("OilStation", "TutorialStep", 4);
}

}  // namespace Fuzz
