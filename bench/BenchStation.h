#pragma once
// Data folders for the headless benchmarks: a fresh one, or one whose save file has every
// zone open (level 13) and coins to spare, made by the game's own save and edited.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/HeadlessSession.h"
#include "core/SaveData.h"

namespace fc::bench {

struct BenchFolder {
    std::filesystem::path path;
    BenchFolder() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "forecourt-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) path = tmpl;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
};

inline AppOptions Options(const BenchFolder& dir, bool autopilot, uint64_t seed = 1) {
    AppOptions o;
    o.headless = true;
    o.dataDir = dir.path.string();
    o.autopilot = autopilot;
    o.seed = seed;
    return o;
}

/// Writes a save with every zone bought into `dir`.
inline void WriteFullStationSave(const BenchFolder& dir) {
    {
        HeadlessSession first(Options(dir, false));
        if (!first.Start(nullptr)) return;
        first.Background();
    }
    const auto file = dir.path / "saveData.json";
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    auto j = nlohmann::ordered_json::parse(text.str());
    j["level"] = 13;
    j["coin"] = 100000;
    std::ofstream(file, std::ios::trunc) << j.dump(2);
}

/// Writes a save with every zone bought and every coin counter (units and anger units of each
/// service point) at the most a restore takes.
inline void WriteEveryCounterAtCapSave(const BenchFolder& dir) {
    WriteFullStationSave(dir);
    const auto file = dir.path / "saveData.json";
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    auto j = nlohmann::ordered_json::parse(text.str());
    for (int i = 1; i <= kSavedSlots + 1; ++i) {
        j["paramiktari" + std::to_string(i)] = kMaxWaitingUnits;
        j["angerparamiktari" + std::to_string(i)] = kMaxWaitingUnits;
    }
    std::ofstream(file, std::ios::trunc) << j.dump(2);
}

}  // namespace fc::bench
