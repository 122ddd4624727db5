#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "Engine/Services/MainThreadDispatcher.h"
#include "Engine/World.h"
#include "Zeph/Base.h"
#include "Zeph/NetSettings.h"
#include "Zeph/Prefs.h"
#include "Zeph/WireMessage.h"
#include "Zeph/ZephInit.h"
#include "bench/BenchWorld.h"
#include "tests/Zeph/Net/OnlineServer.h"

namespace {

// Ping round trips against the local stand-in, frames run back to back as the headless runner runs
// them: each reply reaches its handler through the inbound queue and a frame later.
void BM_PingRoundTrips(benchmark::State& state) {
    ZephTest::OnlineServer::Options serverOptions;
    serverOptions.floodPerSecond = 1000000;  // a benchmark is a flood
    ZephTest::OnlineServer server(serverOptions);
    if (!server.ok()) {
        state.SkipWithError("the server stand-in did not start");
        return;
    }
    const std::string dir = Bench::TempDir();
    Engine::WorldOptions options = Bench::Options(dir);
    options.echoLog = std::getenv("NETBENCH_LOG") != nullptr;
    Engine::World world(options);
    Zeph::Prefs::SetStoreKey("QWERTYUIOPASDFGH");
    Zeph::NetSettings& s = Zeph::NetSettings::Current();
    s.url = server.Url();
    s.wireKey = ZephTest::OnlineServer::kWireKey;
    s.caFile = server.CaFile();
    ZephInit::url = s.url;
    ZephInit* z = ZephInit::Instance();
    auto pumpUntil = [&](const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) world.Frame(1.0f / 30.0f);
        return done();
    };
    if (!pumpUntil([&] { return z->signed_ && z->core->IsConnected(); })) {
        state.SkipWithError("no sign-on");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        bool answered = false;
        z->core->Ping(Zeph::Value(n++), [&](const Zeph::Args&) { answered = true; });
        if (!pumpUntil([&] { return answered; })) {
            state.SkipWithError("no pong");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["round_trips_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PingRoundTrips)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The main thread's cost of the frames that take 100 incoming messages: the frame that decrypts,
// parses and routes them, and the one that runs their handlers.
void BM_DrainHundredMessages(benchmark::State& state) {
    const std::string dir = Bench::TempDir();
    Engine::World world(Bench::Options(dir));
    const std::string key = "abcdefghijklmn42";
    Zeph::Base base;
    base.skey = key;
    int handled = 0;
    base.On("room/*", [&](const Zeph::Args&) { ++handled; });
    std::vector<std::string> texts;
    for (int i = 0; i < 100; ++i)
        texts.push_back(Zeph::WireMessage::Encode({"room/" + std::to_string(i % 7), i, "some text of a message", Zeph::Value(1.5)}, key));
    auto& inbound = world.Service<Engine::MainThreadDispatcher>();
    world.Frame(1.0f / 30.0f);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& t : texts) inbound.Post([&base, t] { base.SocketOnMessage(t); });
        state.ResumeTiming();
        world.Frame(1.0f / 30.0f);
        world.Frame(1.0f / 30.0f);
        world.Frame(1.0f / 30.0f);
    }
    state.counters["handled"] = handled;
}
BENCHMARK(BM_DrainHundredMessages)->Unit(benchmark::kMicrosecond);

}  // namespace
