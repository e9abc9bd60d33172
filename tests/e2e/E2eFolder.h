/*
 * Each folder object owns a unique directory under the system's temporary path and deletes it with
 * all its contents, so a session working in it should be declared after it and end first.
 */
#pragma once
// A fresh data folder per test, removed afterwards, and the options of a headless run on it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/AppOptions.h"

namespace fc::test {

struct E2eFolder {
    std::filesystem::path path;

    E2eFolder() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "forecourt-e2e-XXXXXX").string();
        // mkdtemp replaces the X's in the string's own buffer. If it fails, path stays empty.
        if (mkdtemp(tmpl.data())) path = tmpl;
    }
    ~E2eFolder() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would delete the directory while the other object still uses it.
    E2eFolder(const E2eFolder&) = delete;
    E2eFolder& operator=(const E2eFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path / name; }
    bool Has(const std::string& name) const { return std::filesystem::exists(path / name); }
    std::string Read(const std::string& name) const {
        // A missing file reads as an empty string.
        std::ifstream in(path / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name, std::ios::binary) << text;
    }
};

/// A headless run on `folder`, flat out.
inline AppOptions HeadlessOptions(const E2eFolder& folder, uint64_t seed = 1,
                                  bool autopilot = false) {
    AppOptions o;
    o.headless = true;
    o.dataDir = folder.path.string();
    o.seed = seed;
    o.autopilot = autopilot;
    return o;
}

}  // namespace fc::test
