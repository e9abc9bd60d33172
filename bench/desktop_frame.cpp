// The desktop frame (events, the scene's tick, drawing, swap) of a showcase scene of about 300
// mesh renderers, in whatever GL the machine has (Mesa's software renderer on CI), at the
// portrait window size and at the full reference resolution. Reports the median frame time,
// frames per second and the process's peak memory.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/headless/HeadlessLoop.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/DesktopLoop.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/RenderShowcase.h"
#include "platform/widgets/FontLibrary.h"

namespace {

constexpr int kExtraRows = 10;  // 30 meshes a row

void DesktopFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // a display given by the caller wins
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fc::DesktopOptions o;
    o.window.width = static_cast<int>(state.range(0));
    o.window.height = static_cast<int>(state.range(1));
    o.window.hidden = true;
    o.window.vsync = false;
    o.music = false;
    fc::DesktopLoop loop(o);
    fc::FontLibrary fonts;
    fc::Scene scene;
    fc::ShowcaseOptions show;
    show.font = fonts.Add("latin", {"DejaVuSans.ttf", "fonts-dejavu-core"});
    show.extraRows = kExtraRows;
    fc::GameObject* root = fc::BuildRenderShowcase(scene, show);
    scene.Begin();
    for (int i = 0; i < 10; ++i)
        loop.Frame(scene, fc::HeadlessLoop::kFrame);  // warm the caches

    std::vector<double> times;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        loop.Frame(scene, fc::HeadlessLoop::kFrame);
        loop.renderer().Finish();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(times.begin(), times.end());
    const double median = times.empty() ? 0.0 : times[times.size() / 2];
    std::vector<fc::MeshRenderer*> meshes;
    root->GetComponentsInChildren(meshes);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["median_ms"] = median;
    state.counters["fps"] = median > 0 ? 1000.0 / median : 0.0;
    state.counters["meshes"] = static_cast<double>(meshes.size());
    state.counters["triangles"] = static_cast<double>(loop.renderer().stats().triangles);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

BENCHMARK(DesktopFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
