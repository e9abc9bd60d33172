/*
 * Finds the folder with the game's data by testing candidates for station.json. A chosen folder is
 * the sole candidate; otherwise the installed folder is tried before the built-in one.
 */
#include "app/DataRoot.h"

#include <system_error>

namespace fc {

namespace fs = std::filesystem;

fs::path InstalledDataRoot(const fs::path& exe) {
    // The first parent_path drops the program's name, the second its folder: /usr/bin/x gives
    // /usr/share/forecourt.
    return (exe.parent_path().parent_path() / "share" / "forecourt").lexically_normal();
}

fs::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    if (!argv0 || !*argv0) return {};
    return fs::absolute(argv0, ec).lexically_normal();
}

bool HoldsGameData(const fs::path& folder) {
    std::error_code ec;
    // An empty folder would make the path relative to the working directory, so it is refused
    // first. The error_code overload turns filesystem errors into false instead of an exception.
    return !folder.empty() && fs::is_regular_file(folder / "station.json", ec);
}

fs::path FindDataRoot(const std::optional<fs::path>& chosen, const fs::path& exe,
                      const fs::path& builtIn, std::string& error) {
    if (chosen) {
        if (HoldsGameData(*chosen)) return *chosen;
        error = "no station.json in the data root " + chosen->string();
        return {};
    }
    std::vector<fs::path> tried;
    if (!exe.empty()) tried.push_back(InstalledDataRoot(exe));
    tried.push_back(builtIn);
    for (const fs::path& folder : tried)
        if (HoldsGameData(folder)) return folder;
    error = "the game's data (station.json) is in none of:";
    for (const fs::path& folder : tried)
        error += " " + folder.string();
    error += "; name its folder with --data-root";
    return {};
}

}  // namespace fc
