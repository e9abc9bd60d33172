// Simulated seconds per wall second of an autoplay (game, checks and autopilot together), for
// the early game from a fresh start and for the full station from a save; and the peak memory
// of the process once both have run.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStation.h"
#include "ProfileToggle.h"

namespace {

void Autoplay(benchmark::State& state, bool fullStation, double seconds) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<fc::bench::BenchFolder>();
        if (fullStation) fc::bench::WriteFullStationSave(*dir);
        auto session = std::make_unique<fc::HeadlessSession>(fc::bench::Options(*dir, true, 5));
        if (!session->Start(nullptr)) {
            state.SkipWithError("station not built");
            return;
        }
        state.ResumeTiming();
        FC_PROFILE_TOGGLE();
        session->Run(seconds);
        FC_PROFILE_TOGGLE();
        state.PauseTiming();
        const fc::RunReport r = session->Report();
        session.reset();
        dir.reset();
        state.counters["sim_per_wall"] = r.simulatedSeconds / r.wallSeconds;
        state.counters["level"] = r.level;
        state.counters["violations"] = static_cast<double>(r.violations.size());
        state.counters["peak_rss_MiB"] = static_cast<double>(fc::PeakMemoryKiB()) / 1024.0;
        state.ResumeTiming();
    }
}

void BM_AutoplayEarlyGame(benchmark::State& state) {
    Autoplay(state, false, 600.0);
}
void BM_AutoplayFullStation(benchmark::State& state) {
    Autoplay(state, true, 300.0);
}

BENCHMARK(BM_AutoplayEarlyGame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AutoplayFullStation)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
