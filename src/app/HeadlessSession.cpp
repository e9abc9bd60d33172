/*
 * Wires the headless platform, scene, station, invariant monitor, worker tally and optional
 * autopilot into one game. Start must succeed before Run, Background or Report, since these use
 * the objects it creates. Run may be called repeatedly: frame count, wall time and worst frame
 * carry over between calls, and Report combines them with the counters of the monitor, tally and
 * platform.
 */
#include "app/HeadlessSession.h"

#include <sys/resource.h>

#include <algorithm>
#include <map>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/InvariantMonitor.h"
#include "app/autopilot/WorkerTally.h"
#include "core/GameManager.h"
#include "platform/scene/Scene.h"
#include "station/Station.h"

namespace fc {

long PeakMemoryKiB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return usage.ru_maxrss;  // KiB on Linux
}

HeadlessSession::HeadlessSession(const AppOptions& options)
    : options_(options), platform_(options.dataDir, options.verbose || options.consoleWarnings) {
    if (!options.verbose) platform_.log.SetConsoleLevel(LogLevel::Warning);
    platform_.shaper = &shaper_;
    platform_.device.networkReachable = !options.offline;
    if (options.ads == AdsMode::Fail) platform_.ads.loadError = AdError{2, "Told to fail"};
}

// Defined here, where the types the header only forward-declares are complete, as unique_ptr needs
// to delete them. Members die in reverse order of declaration, so the tally, autopilot and monitor
// go before the station and scene they were built on.
HeadlessSession::~HeadlessSession() = default;

bool HeadlessSession::Start(std::string* error) {
    Services services = platform_.services();
    // With AdsMode::None the scene gets a null ad service, unlike Fail, where the service exists
    // and has a load error set.
    if (options_.ads == AdsMode::None) services.ads = nullptr;
    scene_ = std::make_unique<Scene>(services, options_.seed);
    StationOptions so =
        options_.dataRoot.empty() ? StationOptions{} : StationOptionsAt(options_.dataRoot);
    // Left alone when no language was given, so the station options keep their own default.
    if (!options_.language.empty()) so.language = options_.language;
    station_ = BuildStation(*scene_, so, error);
    if (!station_) return false;
    // The scene begins before the monitor takes its baseline, so the baseline describes the
    // started game. The autopilot comes last because it needs the monitor.
    scene_->Begin();
    monitor_ = std::make_unique<InvariantMonitor>(*scene_, *station_);
    monitor_->Baseline();
    workers_ = std::make_unique<WorkerTally>(*station_);
    if (options_.autopilot)
        autopilot_ =
            std::make_unique<Autopilot>(*station_, platform_.ads, *monitor_, options_.seed);
    return true;
}

uint64_t HeadlessSession::Run(double seconds,
                              const std::function<void(const RunReport&)>& progress) {
    loop_.realTime = options_.speed == RunSpeed::Real;
    // The thumb acts before every frame: before the first one here, then after each frame for
    // the next, so a run in pieces plays the same as one in one go.
    if (autopilot_ && frames_ == 0) autopilot_->Step();
    // The checks see the finished frame before the autopilot moves the stick for the next one. The
    // frame is counted before progress is tested, so the first report comes at frame 3600, not at
    // frame 0.
    loop_.afterFrame = [this, &progress](uint64_t) {
        monitor_->Check();
        workers_->Observe();
        if (autopilot_) autopilot_->Step();
        ++frames_;
        if (progress && frames_ % kProgressFrames == 0) progress(Report());
        return true;
    };
    const uint64_t done = loop_.Run(*scene_, seconds);
    // The callback holds a reference to the caller's progress function, which may be gone once Run
    // returns.
    loop_.afterFrame = nullptr;
    wallSeconds_ += loop_.wallSeconds();
    worstFrame_ = std::max(worstFrame_, loop_.worstFrameSeconds());
    return done;
}

void HeadlessSession::Background() {
    scene_->SendPause(true);
}

RunReport HeadlessSession::Report() const {
    RunReport r;
    r.seed = options_.seed;
    // Game time comes from the frame count rather than a sum of steps, so no rounding error builds
    // up: at 60 frames a second, 3900 frames are 65 s.
    r.simulatedSeconds = static_cast<double>(frames_) / HeadlessLoop::kFramesPerSecond;
    r.frames = frames_;
    r.level = station_->gm->level;
    r.coin = station_->gm->Coin();
    r.fund = station_->gm->Angerpara();
    const CoinLedger& ledger = monitor_->ledger();
    r.served = {ledger.served("fuel"), ledger.served("charge"), ledger.served("tyre"),
                ledger.served("wash")};
    r.workers = workers_->counts();
    r.carsWaiting = monitor_->carsWaiting();
    r.longestServiceWait = monitor_->longestServiceWait();
    r.longestServiceWaitAt = monitor_->longestServiceWaitAt();
    r.unitsLaid = ledger.unitsLaid();
    r.unitsCollected = ledger.unitsCollected();
    r.credited = ledger.credited();
    r.fundCapped = ledger.fundCapped();
    r.creditsInFlight = ledger.inFlight();
    r.zonePayments = ledger.zonePaid();
    r.rewards = ledger.rewards();
    r.rewardsByKind = monitor_->rewardsByKind();
    // The map turns the call log into a count per operation, sorted by name, which gives the
    // report a stable order.
    std::map<std::string, long> calls;
    for (const AdCall& c : platform_.ads.calls())
        ++calls[c.op];
    r.adCalls = {calls.begin(), calls.end()};
    if (autopilot_) r.actions = autopilot_->actions();
    r.sounds.assign(platform_.audio.counts().begin(), platform_.audio.counts().end());
    r.violations = monitor_->violations();
    r.breaches = monitor_->breaches();
    r.wallSeconds = wallSeconds_;
    r.worstFrameSeconds = worstFrame_;
    r.peakMemoryKiB = PeakMemoryKiB();
    return r;
}

}  // namespace fc
