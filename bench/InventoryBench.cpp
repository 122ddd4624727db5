#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/World.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Utils/Tools.h"
#include "bench/BenchWorld.h"

namespace {

std::string GameAssets() { return (std::filesystem::path(__FILE__).parent_path().parent_path() / "Assets").string(); }

// A start in a room whose mission stores an "items" list of N entries: the store opened and
// decoded, the room and its HUD started, the grid refilled from the list.
void BM_RoomStartWithStoredItems(benchmark::State& state) {
    const std::string dir = Bench::TempDir();
    Engine::WorldOptions options = Bench::Options(dir);
    options.assetsRoot = GameAssets();
    {
        Engine::World world(options);
        Tools::SetPrefGlobalString("CurrentMission", Missions::Mine);
        std::vector<std::string> items;
        for (int i = 0; i < state.range(0); ++i) items.push_back("Item" + std::to_string(i));
        Tools::SetPrefStringArray("items", items);
    }
    for (auto _ : state) {
        Engine::World world(options);
        if (!world.LoadSceneNow("MineParking")) state.SkipWithError("MineParking does not load");
        for (int i = 0; i < 5; ++i) world.Frame(1.0f / 30.0f);
        if (ItemsManager::GetItems().empty() || !Engine::GameObject::FindObjectOfType<GridManager>()) {
            state.SkipWithError("the room did not start on the stored list");
            break;
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_RoomStartWithStoredItems)->Arg(15)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
