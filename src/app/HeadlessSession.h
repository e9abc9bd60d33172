#pragma once
/// One headless game: the headless services on a data folder, the Arabic shaper, the station
/// scene (which finds its own fonts and only warns when one is missing), the invariant checks after
/// every frame and, when asked, the autopilot that plays through the joystick before every frame.
///
///   HeadlessSession s(options);
///   if (!s.Start(&error)) ...;
///   s.Run(65);
///   s.Background();            // the pause hook: saves
///   RunReport r = s.Report();

#include <functional>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/RunReport.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/services/FribidiShaper.h"

namespace fc {

class Autopilot;
class InvariantMonitor;
class WorkerTally;
class Scene;
struct Station;

class HeadlessSession {
public:
    /// Frames between two progress reports: one simulated minute.
    static constexpr uint64_t kProgressFrames = 3600;

    /// `options.dataDir` must be set (the caller picks the default).
    explicit HeadlessSession(const AppOptions& options);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    /// Builds the station and starts the scene; false with `error` set when it cannot be built.
    bool Start(std::string* error);
    /// Plays `seconds` of fixed frames; `progress` (when set) gets the state every simulated
    /// minute. Returns the frames run.
    uint64_t Run(double seconds, const std::function<void(const RunReport&)>& progress = {});
    /// The app goes to the background (pause hook with true), which saves.
    void Background();
    /// The state now, and what the run took.
    RunReport Report() const;

    Scene& scene() { return *scene_; }
    Station& station() { return *station_; }
    HeadlessPlatform& platform() { return platform_; }
    InvariantMonitor& monitor() { return *monitor_; }
    /// The autopilot, or nullptr when the run has none.
    Autopilot* autopilot() { return autopilot_.get(); }

private:
    AppOptions options_;
    HeadlessPlatform platform_;
    FribidiShaper shaper_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Station> station_;
    std::unique_ptr<InvariantMonitor> monitor_;
    std::unique_ptr<Autopilot> autopilot_;
    std::unique_ptr<WorkerTally> workers_;
    HeadlessLoop loop_;
    uint64_t frames_ = 0;
    double wallSeconds_ = 0;
    double worstFrame_ = 0;
};

/// Peak resident memory of this process so far, in KiB.
long PeakMemoryKiB();

}  // namespace fc
