// TweenEngine::Update with 500 running world-position tweens, one frame per iteration.
#include <benchmark/benchmark.h>

#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenEngine.h"

namespace {

constexpr int kTweens = 500;
constexpr float kFrame = fc::HeadlessLoop::kFrame;

void BM_TweenUpdate500Moves(benchmark::State& state) {
    fc::Scene scene;
    fc::GameObject* parent = scene.CreateObject("parent");
    parent->transform().localPosition = {3, 0, -2};
    for (int i = 0; i < kTweens; ++i) {
        // Half of them under a parent, so world positions go through the chain.
        fc::GameObject* obj = scene.CreateObject("o", i % 2 ? parent : nullptr);
        const float x = static_cast<float>(i);
        // Endless yoyo keeps every tween running however long the benchmark goes on.
        scene.tweens()
            .Move(obj, {x, 1, 5}, 1.0f + 0.001f * x)
            .SetEase(fc::Ease::InOutSine)
            .SetLoops(-1, fc::LoopType::Yoyo);
    }
    for (auto _ : state) {
        scene.tweens().Update(kFrame);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenUpdate500Moves)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
