#pragma once
/// Where a run keeps its persistent data when the command line names no folder.

#include <string>

namespace fc {

/// $XDG_DATA_HOME/forecourt, else $HOME/.local/share/forecourt, else ./forecourt-data.
std::string DefaultDataFolder();

/// Exit code of a headless run whose data folder cannot keep the save.
inline constexpr int kExitDataFolder = 4;

/// What the player (or the console) is told when `folder` cannot keep the save, and why.
std::string UnsavableMessage(const std::string& folder, const std::string& reason);

}  // namespace fc
