#include "platform/headless/HeadlessLoop.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/scene/Scene.h"

namespace fc {

uint64_t HeadlessLoop::Run(Scene& scene, double seconds) {
    using Clock = std::chrono::steady_clock;
    // Whole frames only: game time advances in the same steps on every machine. No time (or a
    // negative or non-number one) runs no frame rather than wrapping round to billions.
    const uint64_t frames =
        seconds > 0.0 ? static_cast<uint64_t>(std::llround(seconds * kFramesPerSecond)) : 0;
    const auto start = Clock::now();
    worstFrame_ = 0;
    uint64_t done = 0;
    for (; done < frames; ++done) {
        const auto t0 = Clock::now();
        scene.Tick(kFrame);
        const double took = std::chrono::duration<double>(Clock::now() - t0).count();
        if (took > worstFrame_) worstFrame_ = took;
        if (realTime)
            std::this_thread::sleep_until(start +
                                          std::chrono::duration<double>((done + 1) * kFrame));
        if (afterFrame && !afterFrame(done)) {
            ++done;
            break;
        }
    }
    wall_ = std::chrono::duration<double>(Clock::now() - start).count();
    return done;
}

}  // namespace fc
