#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/World.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Managers/NationalPark/NationalParkBaseManager.h"
#include "Scripts/Utils/Tools.h"
#include "bench/BenchWorld.h"

namespace {

// The game's own assets, beside this folder.
std::string GameAssets() { return (std::filesystem::path(__FILE__).parent_path().parent_path() / "Assets").string(); }

enum class Clouds { None, InMemory, WrittenEachFrame };

// One frame of the park's trail (the room, the HUD, the birds) with its four clouds kept in memory,
// without clouds, or with the four positions written into the save store every frame as well.
void ParkFrame(benchmark::State& state, Clouds clouds) {
    const std::string dir = Bench::TempDir();
    Engine::WorldOptions options = Bench::Options(dir);
    options.assetsRoot = GameAssets();
    Engine::World world(options);
    Tools::SetPrefGlobalString("CurrentMission", Missions::NationalPark);
    world.LoadScene("NationalParkTrail");
    for (int i = 0; i < 5; ++i) world.Frame(1.0f / 30.0f);
    auto* room = Engine::GameObject::FindObjectOfType<NationalParkBaseManager>();
    if (!room) {
        state.SkipWithError("no park room");
        return;
    }
    if (clouds == Clouds::None) room->cloud1 = room->cloud2 = room->cloud3 = room->cloud4 = {};
    for (auto _ : state) {
        world.Frame(1.0f / 30.0f);
        if (clouds == Clouds::WrittenEachFrame)
            for (int i = 0; i < 4; ++i) Tools::SetPrefFloat("Cloud" + std::to_string(i + 1), room->CloudX(i));
    }
    std::filesystem::remove_all(dir);
}

void BM_ParkFrameWithoutClouds(benchmark::State& state) { ParkFrame(state, Clouds::None); }
void BM_ParkFrameWithClouds(benchmark::State& state) { ParkFrame(state, Clouds::InMemory); }
void BM_ParkFrameWritingCloudsEachFrame(benchmark::State& state) { ParkFrame(state, Clouds::WrittenEachFrame); }

}  // namespace

BENCHMARK(BM_ParkFrameWithoutClouds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParkFrameWithClouds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParkFrameWritingCloudsEachFrame)->Unit(benchmark::kMicrosecond);
