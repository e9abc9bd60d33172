#include "app/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace fc {

namespace {

// Only an absolute value counts: a relative XDG path is invalid by the base-directory rules.
std::string AbsoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return {};
    std::filesystem::path p(v);
    return p.is_absolute() ? p.string() : std::string();
}

}  // namespace

std::string UnsavableMessage(const std::string& folder, const std::string& reason) {
    return "Progress cannot be saved: the data folder " + folder + " cannot be used (" + reason +
           ").";
}

std::string DefaultDataFolder() {
    std::string base = AbsoluteEnv("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = AbsoluteEnv("HOME");
        if (!home.empty()) base = (std::filesystem::path(home) / ".local" / "share").string();
    }
    if (base.empty()) return "forecourt-data";
    return (std::filesystem::path(base) / "forecourt").string();
}

}  // namespace fc
