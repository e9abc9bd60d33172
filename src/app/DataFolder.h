#pragma once
/// Where a run keeps its persistent data when the command line names no folder.

#include <string>

namespace fc {

/// $XDG_DATA_HOME/forecourt, else $HOME/.local/share/forecourt, else ./forecourt-data.
std::string DefaultDataFolder();

}  // namespace fc
