#include <benchmark/benchmark.h>

#include <string>

#include "Engine/World.h"
#include "Zeph/OfflineZephInit.h"
#include "Zeph/Prefs.h"
#include "Zeph/Router.h"
#include "bench/BenchWorld.h"

namespace {

// Room messages per second through the router, between two local users of the offline loopback, so
// that only the router and the wire layer count: publish, encrypt, route, queue, dispatch. Frames run
// back to back; the router hands each message to its handlers in a step of its own.
void BM_RouterMessages(benchmark::State& state) {
    const std::string dir = Bench::TempDir();
    Engine::World world(Bench::Options(dir));
    Zeph::Prefs::SetStoreKey("QWERTYUIOPASDFGH");
    ZephInit::url = "https://127.0.0.1:1";
    Zeph::OfflineZephInit* a = Zeph::OfflineZephInit::Factory("a");
    Zeph::OfflineZephInit* b = Zeph::OfflineZephInit::Factory("b");
    // A room without history: the loopback keeps the "#N" part in the route, which the server strips.
    Zeph::Router ra(a, "bench"), rb(b, "bench");
    int64_t handled = 0;
    rb.OnMessage<int>("n", [&](const std::string&, const int&) { ++handled; });
    ra.RoomJoin();
    rb.RoomJoin();
    const int batch = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const int64_t until = handled + batch;
        for (int i = 0; i < batch; ++i) ra.Publish("n", Zeph::Value(i));
        while (handled < until) world.Frame(1.0f / 30.0f);
    }
    state.counters["messages_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * batch, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RouterMessages)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
