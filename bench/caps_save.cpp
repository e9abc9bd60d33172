// A save whose every coin counter is at its cap (10 000 units, all of them angry, at each of the
// ten service points, every zone open) against the same station with no coins waiting: start-up
// with the restore, and a minute of headless play after it. The counters are kept in full; only
// a bounded stack of piles is drawn per spot, so both must cost about the same.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStation.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/Scene.h"

namespace {

using Writer = void (*)(const fc::bench::BenchFolder&);

void Start(benchmark::State& state, Writer write) {
    fc::bench::BenchFolder dir;
    write(dir);
    for (auto _ : state) {
        auto session = std::make_unique<fc::HeadlessSession>(fc::bench::Options(dir, false));
        if (!session->Start(nullptr)) {
            state.SkipWithError("station not built");
            return;
        }
        session->scene().Tick(fc::HeadlessLoop::kFrame);
        state.PauseTiming();
        session.reset();  // teardown is not the load
        state.ResumeTiming();
    }
}

void Minute(benchmark::State& state, Writer write) {
    fc::bench::BenchFolder dir;
    write(dir);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<fc::HeadlessSession>(fc::bench::Options(dir, false));
        if (!session->Start(nullptr)) {
            state.SkipWithError("station not built");
            return;
        }
        state.ResumeTiming();
        session->Run(60.0);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

void BM_StartWithNoCoinsWaiting(benchmark::State& state) {
    Start(state, fc::bench::WriteFullStationSave);
}
void BM_StartWithEveryCounterAtCap(benchmark::State& state) {
    Start(state, fc::bench::WriteEveryCounterAtCapSave);
}
void BM_MinuteWithNoCoinsWaiting(benchmark::State& state) {
    Minute(state, fc::bench::WriteFullStationSave);
}
void BM_MinuteWithEveryCounterAtCap(benchmark::State& state) {
    Minute(state, fc::bench::WriteEveryCounterAtCapSave);
}
BENCHMARK(BM_StartWithNoCoinsWaiting)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartWithEveryCounterAtCap)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_MinuteWithNoCoinsWaiting)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MinuteWithEveryCounterAtCap)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
