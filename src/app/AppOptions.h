#pragma once
/// What the command line chose.

#include <cstdint>
#include <string>

namespace fc {

struct AppOptions {
    bool headless = false;
    double seconds = 60.0;
    std::string dataDir;
    uint64_t seed = 1;
    std::string language;
    bool offline = false;
};

}  // namespace fc
