#pragma once
/// What the command line chose.

#include <cstdint>
#include <string>

namespace fc {

/// How fast a headless run steps its frames.
enum class RunSpeed { Max, Real };

/// What the ad network does: serve ads, fail every load, or not exist at all.
enum class AdsMode { Ok, Fail, None };

struct AppOptions {
    /// Run without a window, stepping fixed frames.
    bool headless = false;
    /// Seconds of game time a headless run plays.
    double seconds = 60.0;
    /// Persistent data folder (holds saveData.json); empty: the per-user default.
    std::string dataDir;
    /// Folder of the game's read-only data (station.json, languages/); empty: the source tree's.
    std::string dataRoot;
    /// Seed of the scene's random generator.
    uint64_t seed = 1;
    /// English language name used instead of the device's; empty: the device's.
    std::string language;
    /// The device reports the network as unreachable.
    bool offline = false;
    /// The autopilot plays through the joystick.
    bool autopilot = false;
    /// Flat out, or paced to the wall clock.
    RunSpeed speed = RunSpeed::Max;
    /// Where the autopilot's JSON report goes; empty: none written.
    std::string report;
    /// Info lines also go to standard error.
    bool verbose = false;
    /// The ad network serves, fails, or is missing.
    AdsMode ads = AdsMode::Ok;
    /// Desktop: seconds after going to the background that a scheduled notification shows,
    /// instead of its own delay (0: its own), so that a test need not wait half an hour.
    double notificationDelay = 0;
    /// Warnings and errors go to standard error (the command line turns this on; tests leave
    /// it off to keep their output quiet).
    bool consoleWarnings = false;
};

}  // namespace fc
