#include <benchmark/benchmark.h>

#include <string>

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenManager.h"
#include "Engine/Tweens.h"
#include "Engine/World.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// 1,000 sprites, each fading back and forth without end, so every measured frame runs all of them.
void Make1000Fades() {
    for (int i = 0; i < 1000; ++i) {
        auto* r = Engine::GameObject::Create("Sprite" + std::to_string(i))->AddComponent<Engine::SpriteRenderer>();
        Engine::Tweens::FadeSprite(r, 0.0f, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

Engine::WorldOptions Quiet() {
    Engine::WorldOptions options;  // no files are read or written
    options.echoLog = false;
    return options;
}

// The update of 1,000 running tweens alone: the tween phase of one frame.
void BM_TweenUpdateOf1000Fades(benchmark::State& state) {
    Engine::World world(Quiet());
    Make1000Fades();
    world.Frame(kFrame);
    auto& tweens = Engine::TweenManager::Of(world);
    for (auto _ : state) tweens.Update();
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_TweenUpdateOf1000Fades)->Unit(benchmark::kMicrosecond);

// A whole frame with those 1,000 fades (and the 1,000 sprite renderers' own frame work).
void BM_FrameWith1000Fades(benchmark::State& state) {
    Engine::World world(Quiet());
    Make1000Fades();
    world.Frame(kFrame);
    for (auto _ : state) world.Frame(kFrame);
    state.counters["tweens"] = static_cast<double>(Engine::Tweens::ActiveCount());
}
BENCHMARK(BM_FrameWith1000Fades)->Unit(benchmark::kMicrosecond);

// 100 sequences of 10 steps (the toast's and the reveal's kind), endless so they keep running.
void BM_TweenUpdateOf100SequencesOf10Steps(benchmark::State& state) {
    Engine::World world(Quiet());
    for (int i = 0; i < 100; ++i) {
        auto* r = Engine::GameObject::Create("Toast" + std::to_string(i))->AddComponent<Engine::SpriteRenderer>();
        Engine::Sequence s = Engine::Tweens::NewSequence();
        for (int step = 0; step < 10; ++step) s.Append(Engine::Tweens::FadeSprite(r, step % 2 ? 1.0f : 0.0f, 0.3f));
        s.SetLoops(-1);
    }
    world.Frame(kFrame);
    auto& tweens = Engine::TweenManager::Of(world);
    for (auto _ : state) tweens.Update();
}
BENCHMARK(BM_TweenUpdateOf100SequencesOf10Steps)->Unit(benchmark::kMicrosecond);

}  // namespace
