#pragma once
/// The command-line headless run: plays the station for a number of seconds (with or without
/// the autopilot), goes to the background (which saves), prints the state and, for an autoplay,
/// writes the JSON report.

#include "app/AppOptions.h"

namespace fc {

/// Runs the game as `options` says; returns the process exit code: 0 when the run completed
/// with no invariant broken, 1 otherwise.
int RunHeadless(const AppOptions& options);

}  // namespace fc
