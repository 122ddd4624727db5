#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "Engine/PlayerPrefs.h"
#include "Engine/World.h"
#include "bench/BenchWorld.h"
#include "Zeph/Prefs.h"

namespace {

// A mission dictionary as the rooms leave it: 50 entries of flags, counters, texts and the item list.
void FillMission(const std::string& mission) {
    for (int i = 0; i < 30; ++i) Zeph::Prefs::Set(mission, "StateFlag" + std::to_string(i), i % 3 == 0);
    for (int i = 0; i < 10; ++i) Zeph::Prefs::Set(mission, "Counter" + std::to_string(i), i * 7);
    for (int i = 0; i < 7; ++i) Zeph::Prefs::Set(mission, "Text" + std::to_string(i), "Room" + std::to_string(i));
    Zeph::Prefs::Set(mission, "VolumeLoop", 0.35f);
    Zeph::Prefs::Set(mission, "LastScenePlayed", "SwampCabin");
    Zeph::Prefs::Set(mission, "items", std::vector<std::string>{"Mop", "FishingRod", "Wheelbarrow", "Clothes"});
    Zeph::Prefs::Save();
}

// One dictionary write of the 50-entry mission dictionary, then the save: what every preference
// write of a room costs (serialise, encrypt and tag the whole dictionary, commit). Unsaved: the
// store's own share of it.
void BM_StoreDictionaryWrite50(benchmark::State& state, bool save) {
    const std::string dir = Bench::TempDir();
    {
        Engine::World world(Bench::Options(dir));
        FillMission("Swamp");
        bool flag = false;
        for (auto _ : state) {
            flag = !flag;
            Zeph::Prefs::Set("Swamp", "StateFlag7", flag);
            if (save) Zeph::Prefs::Save();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_StoreDictionaryWrite50, saved, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StoreDictionaryWrite50, unsaved, false)->Unit(benchmark::kMicrosecond);

// The floor under it: a bare SQLite upsert and commit of the same stored bytes.
void BM_StoreBareSqliteUpsert50(benchmark::State& state) {
    const std::string dir = Bench::TempDir();
    std::string key, stored[2];
    {
        Engine::World world(Bench::Options(dir + "/store"));
        FillMission("Swamp");
        key = Zeph::Prefs::Hash("Swamp");
        for (int i = 0; i < 2; ++i) {
            Zeph::Prefs::Set("Swamp", "StateFlag7", i == 1);
            stored[i] = Engine::PlayerPrefs::GetString(key);
        }
    }
    sqlite3* db = nullptr;
    sqlite3_open((dir + "/bare.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);", nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2;",
                       -1, &upsert, nullptr);
    int i = 0;
    for (auto _ : state) {
        const std::string& value = stored[i++ & 1];
        sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        sqlite3_reset(upsert);
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        sqlite3_step(upsert);
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    }
    state.counters["bytes"] = static_cast<double>(stored[0].size());
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreBareSqliteUpsert50)->Unit(benchmark::kMicrosecond);

}  // namespace
