// Start-up to the first frame: in the process (services, station built, scene begun, one frame),
// and as a whole process (the built program from exec to exit after one frame, which also
// includes its save on the way out and its teardown).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchStation.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/Scene.h"

namespace {

void BM_StartToFirstFrameInProcess(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<fc::bench::BenchFolder>();
        state.ResumeTiming();
        auto session = std::make_unique<fc::HeadlessSession>(fc::bench::Options(*dir, false));
        if (!session->Start(nullptr)) {
            state.SkipWithError("station not built");
            return;
        }
        session->scene().Tick(fc::HeadlessLoop::kFrame);
        state.PauseTiming();
        session.reset();  // teardown is not start-up
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstFrameInProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

// The program sits beside this benchmark's build folder: <build>/src/forecourt.
std::string ProgramPath() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const auto program = self.parent_path().parent_path() / "src" / "forecourt";
    return std::filesystem::exists(program) ? program.string() : std::string();
}

void BM_ProcessOneFrame(benchmark::State& state) {
    const std::string program = ProgramPath();
    if (program.empty()) {
        state.SkipWithError("forecourt program not found beside the benchmarks");
        return;
    }
    fc::bench::BenchFolder dir;
    const std::string cmd = "'" + program + "' --headless --seconds 0.0167 --data-dir '" +
                            dir.path.string() + "' >/dev/null 2>&1";
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("the program failed");
}
BENCHMARK(BM_ProcessOneFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
