// One headless frame of the full station: every zone open through a save file, the customer
// pool out on the road and at the slots (the autopilot serves between frames, untimed) and the
// traffic pool running. Reports the median and 99th percentile of the frame time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchStation.h"
#include "ProfileToggle.h"
#include "app/autopilot/Autopilot.h"
#include "core/GameManager.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "station/Station.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_FullStationFrame(benchmark::State& state) {
    fc::bench::BenchFolder dir;
    fc::bench::WriteFullStationSave(dir);
    fc::HeadlessSession session(fc::bench::Options(dir, true));
    if (!session.Start(nullptr)) {
        state.SkipWithError("station not built");
        return;
    }
    session.Run(180.0);  // fills both pools
    fc::Scene& scene = session.scene();
    fc::Autopilot& pilot = *session.autopilot();
    std::vector<double> samples;
    for (auto _ : state) {
        pilot.Step();
        const auto t0 = Clock::now();
        FC_PROFILE_TOGGLE();
        scene.Tick(fc::HeadlessLoop::kFrame);
        FC_PROFILE_TOGGLE();
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        state.SetIterationTime(us * 1e-6);
        samples.push_back(us);
    }
    std::sort(samples.begin(), samples.end());
    if (samples.empty()) return;
    int customers = 0, traffic = 0;
    for (const auto& c : session.station().cars)
        customers += c.root->activeInHierarchy();
    for (const auto& c : session.station().traffic)
        traffic += c.root->activeInHierarchy();
    state.counters["level"] = session.station().gm->level;
    state.counters["customers_out"] = customers;
    state.counters["traffic_out"] = traffic;
    state.counters["median_us"] = samples[samples.size() / 2];
    state.counters["p99_us"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}
BENCHMARK(BM_FullStationFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace

BENCHMARK_MAIN();
