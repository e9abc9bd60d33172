#pragma once
/// Where the game's read-only data (station.json, languages/) lives.
///
/// An installed game keeps it beside its program, in ../share/forecourt relative to the
/// folder of the executable (the layout `cmake --install` and the Debian package make). A
/// program run from its build tree falls back on the source tree it was built from. The
/// command line may name the folder instead (--data-root); a folder named there must hold the
/// data, or the run stops rather than playing some other copy.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fc {

/// The installed data folder of the executable at `exe`: <exe folder>/../share/forecourt.
std::filesystem::path InstalledDataRoot(const std::filesystem::path& exe);

/// The path of the running program (/proc/self/exe), or `argv0` made absolute when that fails.
std::filesystem::path ExecutablePath(const char* argv0);

/// True when `folder` holds the game's data (its station file).
bool HoldsGameData(const std::filesystem::path& folder);

/// The data folder to use: `chosen` when given (it must hold the data), else the installed one
/// of `exe`, else `builtIn`. Empty, with `error` saying where it looked, when none holds it.
std::filesystem::path FindDataRoot(const std::optional<std::filesystem::path>& chosen,
                                   const std::filesystem::path& exe,
                                   const std::filesystem::path& builtIn, std::string& error);

}  // namespace fc
