#pragma once
/// Steps a scene in fixed frames as the headless loop does (1/60 s unless told otherwise), for
/// tests: for some seconds of game time, or until a condition holds.
///
///   FrameRunner runner(scene);
///   runner.Run(2.0);                                         // 120 frames
///   ASSERT_TRUE(runner.RunUntil([&] { return parked; }, 10.0));

#include <cmath>
#include <functional>

#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/Scene.h"

namespace fc::test {

/// Game time of one headless frame.
inline constexpr float kFrame = HeadlessLoop::kFrame;

/// Whole frames of `frame` seconds in `seconds`, rounded to the nearest; none for zero or less.
inline int FramesIn(double seconds, float frame = kFrame) {
    return seconds > 0.0 ? static_cast<int>(std::lround(seconds / frame)) : 0;
}

class FrameRunner {
public:
    /// Steps `scene` (which must outlive the runner) in frames of `frame` seconds.
    explicit FrameRunner(Scene& scene, float frame = kFrame) : scene_(scene), frame_(frame) {}

    /// Runs after every frame when set (a watch, a probe that records).
    std::function<void()> afterFrame;

    /// Runs the frames in `seconds` of game time; returns how many ran.
    int Run(double seconds) {
        const int n = FramesIn(seconds, frame_);
        Frames(n);
        return n;
    }

    /// Runs frames until `done` holds, for at most `maxSeconds` of game time; whether it held.
    /// `done` is asked before every frame and after the last, so a condition that already holds
    /// runs no frame, and one that may steer (set the joystick) does so before each frame.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
        const int n = FramesIn(maxSeconds, frame_);
        for (int i = 0; i < n; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    /// Runs `n` frames.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Step();
    }

    /// Runs one frame.
    void Step() {
        ++frames_;
        scene_.Tick(frame_);
        if (afterFrame) afterFrame();
    }

    /// Frames run so far; inside a frame, that frame's number (1 for the first).
    int frames() const { return frames_; }
    /// Game time of one frame.
    float frame() const { return frame_; }

private:
    Scene& scene_;
    float frame_;
    int frames_ = 0;
};

}  // namespace fc::test
