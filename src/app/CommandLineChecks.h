#pragma once
/// Checks of command-line values, on their text, before anything converts them: numbers in
/// plain decimal only (no hex, no nan or infinity), within ranges a run can use, and short
/// messages that say what is wanted.

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace fc {

/// The longest headless run, in seconds of game time: a year of play.
inline constexpr double kMaxRunSeconds = 366.0 * 24 * 3600;
/// The largest window side, in points.
inline constexpr int kMaxWindowSide = 16384;

/// Seconds of game time: a decimal number from 0 to kMaxRunSeconds.
CLI::Validator GameSeconds();
/// A seed: a whole decimal number that fits 64 bits unsigned.
CLI::Validator SeedNumber();
/// A window side: a whole number from 1 to kMaxWindowSide.
CLI::Validator WindowSide();
/// A path that is not empty.
CLI::Validator NonEmptyPath();

/// For a language name that no table of the game answers to, the warning to print: the game
/// goes on as on a device set to that language. Nullopt for a known (or no) name.
std::optional<std::string> UnknownLanguageWarning(const std::string& language);

}  // namespace fc
