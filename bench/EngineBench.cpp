#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Routine.h"
#include "Engine/TypeRegistry.h"
#include "Engine/World.h"
#include "bench/BenchWorld.h"

namespace {

// A behaviour with typical per-frame work: read the clock, move a little, sometimes wait.
class BenchMover : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t) { t.Field("speed", &BenchMover::speed); }
    float speed = 1.0f;
    void Update() override { transform().localPosition.x += speed * 0.01f; }
};
ENGINE_REGISTER_COMPONENT(BenchMover);

class BenchWaiter : public Engine::Behaviour {
public:
    void Start() override { StartRoutine(Loop()); }
    Engine::Routine Loop() {
        while (true) co_await Engine::WaitForSeconds(0.5f);
    }
};
ENGINE_REGISTER_COMPONENT(BenchWaiter);

using Bench::Options;
using Bench::TempDir;

// One frame of a scene of 500 objects (10 rooms of 50), 50 of them with behaviours
// (40 moving each frame, 10 waiting in routines).
void BM_FrameOf500Objects50Behaviours(benchmark::State& state) {
    const std::string dir = TempDir();
    Engine::World world(Options(dir));
    for (int room = 0; room < 10; ++room) {
        auto* parent = Engine::GameObject::Create("Room" + std::to_string(room));
        for (int i = 0; i < 49; ++i) {
            auto* o = Engine::GameObject::Create("Thing" + std::to_string(i), parent);
            if (i < 4) o->AddComponent<BenchMover>();
            if (i == 4) o->AddComponent<BenchWaiter>();
        }
    }
    world.Frame(1.0f / 30.0f);
    for (auto _ : state) world.Frame(1.0f / 30.0f);
    state.counters["behaviours"] = static_cast<double>(world.BehaviourCount());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameOf500Objects50Behaviours);

// Loading a scene file of 300 objects (29 groups of 10, and a tail of 10): parse, build, awake, and unloading the previous one.
void BM_LoadSceneOf300Objects(benchmark::State& state) {
    const std::string dir = TempDir();
    std::filesystem::create_directories(dir + "/Scenes");
    nlohmann::json objects = nlohmann::json::array();
    for (int g = 0; g < 29; ++g) {
        nlohmann::json group = {{"name", "Group" + std::to_string(g)}, {"children", nlohmann::json::array()}};
        for (int i = 0; i < 9; ++i) {
            nlohmann::json o = {{"name", "Item" + std::to_string(i)},
                                {"position", {i * 10.0, g * 10.0}},
                                {"area", {i * 10.0, g * 10.0, 8.0, 8.0}}};
            if (i == 0) o["components"] = {{{"type", "BenchMover"}, {"speed", 2.0}}};
            group["children"].push_back(o);
        }
        objects.push_back(group);
    }
    objects.push_back({{"name", "Tail"}, {"children", {{{"name", "A"}}, {{"name", "B"}}, {{"name", "C"}}, {{"name", "D"}},
                                                       {{"name", "E"}}, {{"name", "F"}}, {{"name", "G"}}, {{"name", "H"}},
                                                       {{"name", "I"}}}}});
    std::ofstream(dir + "/Scenes/Big.json") << nlohmann::json{{"scene", "Big"}, {"objects", objects}}.dump(1);
    for (auto _ : state) {
        Engine::World world(Options(dir));  // a new world, so the file is read and parsed each time
        if (!world.LoadSceneNow("Big")) state.SkipWithError("load failed");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadSceneOf300Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
