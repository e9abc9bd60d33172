#pragma once
/// The headless frame loop: fixed frames of 1/60 s, as fast as possible or paced to real time.

#include <cstdint>
#include <functional>

namespace fc {

class Scene;

class HeadlessLoop {
public:
    /// Frames in one second of game time.
    static constexpr int kFramesPerSecond = 60;
    /// Game time of one frame in seconds.
    static constexpr float kFrame = 1.0f / kFramesPerSecond;

    /// Paces frames to the wall clock instead of running flat out.
    bool realTime = false;
    /// Called after every frame with the frame index; return false to stop early.
    std::function<bool(uint64_t)> afterFrame;

    /// Steps `scene` until `seconds` of game time have passed (none for zero or less); returns the
    /// frames run.
    uint64_t Run(Scene& scene, double seconds);
    /// Longest wall time one frame took in the last Run, in seconds.
    double worstFrameSeconds() const { return worstFrame_; }
    /// Wall seconds the last Run took.
    double wallSeconds() const { return wall_; }

private:
    double worstFrame_ = 0;
    double wall_ = 0;
};

}  // namespace fc
