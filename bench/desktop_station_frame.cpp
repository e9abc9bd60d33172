// The desktop frame (events, the scene's tick, drawing, swap) of the whole station with every
// zone open (a save file at level 13 in a fresh data folder), after a minute of play so that
// cars queue at the pumps, in whatever GL the machine has (Mesa's software renderer on CI), at
// the portrait window size and at the full reference resolution. Reports the median frame time,
// frames per second, what was drawn and the process's peak memory.
//
//   bench_desktop_station_frame                       # all cores
//   taskset -c 0,1 bench_desktop_station_frame        # two cores, as a small phone or CI box

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchStation.h"
#include "app/desktop/DesktopGame.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/DesktopLoop.h"
#include "platform/sdl/GlRenderer.h"
#include "station/Station.h"
#include "ui/GameFonts.h"

namespace {

constexpr double kWarmUpSeconds = 60.0;

void DesktopStationFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // a display given by the caller wins
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fc::bench::BenchFolder folder;
    fc::bench::WriteFullStationSave(folder);
    fc::FontLibrary fontLibrary;
    fc::GameFonts fonts;
    std::string error;
    if (!fc::LoadGameFonts(fontLibrary, fonts, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    fc::AppOptions app;
    app.offline = true;  // no demonstration ads over the station
    fc::DesktopGame game(app, folder.path.string());
    fc::DesktopOptions o;
    o.window.width = static_cast<int>(state.range(0));
    o.window.height = static_cast<int>(state.range(1));
    o.window.hidden = true;
    o.window.vsync = false;
    o.music = false;
    o.defaultFontFile = fonts.latin->file;
    fc::DesktopLoop loop(o, &game.services().log);
    if (!game.Start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (game.station().gm && game.station().gm->level != fc::kMaxLevel)
        state.SkipWithError("the save did not open every zone");
    const int warmUp = static_cast<int>(kWarmUpSeconds * fc::HeadlessLoop::kFramesPerSecond);
    for (int i = 0; i < warmUp; ++i)  // draw the last few: caches
        loop.Frame(game.scene(), fc::HeadlessLoop::kFrame, i + 30 >= warmUp);

    std::vector<double> times;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        loop.Frame(game.scene(), fc::HeadlessLoop::kFrame);
        loop.renderer().Finish();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(times.begin(), times.end());
    const double median = times.empty() ? 0.0 : times[times.size() / 2];
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const fc::RenderStats& stats = loop.renderer().stats();
    state.counters["median_ms"] = median;
    state.counters["fps"] = median > 0 ? 1000.0 / median : 0.0;
    state.counters["meshes"] = static_cast<double>(stats.meshes);
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    int open = 0;
    for (const fc::StationZone& z : game.station().zones)
        if (z.area && z.area->activeInHierarchy()) ++open;
    state.counters["areas_open"] = open;
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

BENCHMARK(DesktopStationFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
