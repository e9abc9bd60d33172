#pragma once
/// The game in a desktop window: the whole station, the attendant walking from a mouse or touch
/// drag (floating joystick), the arrow keys, WASD or a game pad, presses to the topmost control,
/// music, and the phone's lifecycle (minimise: background; restore: foreground; close: background,
/// which saves, then quit). Or, with a screenshot file, the same game drawn off-screen for some
/// seconds of game time and written to a PNG.
///
///   DesktopRunOptions d;                    // 540 x 960, no screenshot
///   return RunDesktop(appOptions, d);

#include <string>

#include "app/AppOptions.h"

namespace fc {

/// What only a desktop run needs from the command line.
struct DesktopRunOptions {
    /// When set: draw off-screen (no display needed), write a PNG here after `after` seconds of
    /// game time, and exit.
    std::string screenshot;
    /// Seconds of game time, in frames of 1/60 s, before the screenshot.
    double after = 5.0;
    /// Only tell whether a window can be opened (exit 0) or not (exit kExitNoWindow).
    bool hasWindow = false;
    /// Window size in points (portrait, like a phone).
    int width = 540;
    int height = 960;
};

/// Exit codes of a desktop run besides 0.
inline constexpr int kExitFailed = 1;    // the station could not be built, or the screenshot failed
inline constexpr int kExitNoWindow = 2;  // no window or GL context (or a build without SDL)
inline constexpr int kExitNoFont = 3;    // a font file of the game is not installed

/// Runs the desktop game as the options say; returns the process exit code.
int RunDesktop(const AppOptions& options, const DesktopRunOptions& desktop = {});

}  // namespace fc
