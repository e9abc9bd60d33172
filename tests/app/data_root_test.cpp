/*
 * Checks which folder the program takes its station data from and what it reports when there is
 * none. The fixture lays out a fresh scratch tree for each test and leaves both data folders
 * unfilled, so a test decides which of them hold data before it calls FindDataRoot with the
 * program's path and the source folder. The last test goes through the built program instead,
 * reading its exit code and captured output. Everything written lies under one root, which is
 * removed before and after each test.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/DataRoot.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

// A scratch tree: prefix/bin/forecourt with prefix/share/forecourt as the installed data, and a
// separate "source" data folder, each made to hold the data or not.
class DataRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so tests of this fixture running at once in
        // separate processes do not delete each other's trees.
        root = fs::temp_directory_path() /
               ("forecourt_data_root_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "prefix" / "bin");
        exe = root / "prefix" / "bin" / "forecourt";
        // An empty file is enough, as the tests only hand its path on and never run it.
        std::ofstream(exe) << "";
        installed = root / "prefix" / "share" / "forecourt";
        source = root / "source" / "data";
    }
    void TearDown() override { fs::remove_all(root); }
    // A bare {} is enough for FindDataRoot to accept the folder, though the program cannot build a
    // station from it.
    static void Hold(const fs::path& folder) {
        fs::create_directories(folder);
        std::ofstream(folder / "station.json") << "{}";
    }

    fs::path root, exe, installed, source;
};

TEST_F(DataRootTest, InstalledCopyBesideTheProgramComesBeforeTheSourceTree) {
    struct Case {
        const char* what;
        bool installedHolds, sourceHolds;
        int want;  // 0 none, 1 installed, 2 source
    };
    const Case cases[] = {
        {"both", true, true, 1},
        {"installed only (no source tree)", true, false, 1},
        {"build tree run", false, true, 2},
        {"neither", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the installed copy from one case would still be there in "build tree run"
        // and win over the source.
        fs::remove_all(installed);
        fs::remove_all(source);
        if (c.installedHolds) Hold(installed);
        if (c.sourceHolds) Hold(source);
        std::string error;
        const fs::path got = FindDataRoot(std::nullopt, exe, source, error);
        const fs::path want = c.want == 1 ? installed : c.want == 2 ? source : fs::path();
        EXPECT_EQ(got, want);
        // An empty path alone tells the user nothing, so the error has to name both folders tried
        // and the option that chooses another.
        if (c.want == 0) {
            EXPECT_NE(error.find(installed.string()), std::string::npos) << error;
            EXPECT_NE(error.find(source.string()), std::string::npos) << error;
            EXPECT_NE(error.find("--data-root"), std::string::npos) << error;
        }
    }
}

TEST_F(DataRootTest, AChosenFolderMustHoldTheData) {
    Hold(installed);
    Hold(source);
    const fs::path chosen = root / "elsewhere";
    std::string error;
    // Named but empty: the run stops instead of playing the installed copy.
    EXPECT_EQ(FindDataRoot(chosen, exe, source, error), fs::path());
    EXPECT_NE(error.find(chosen.string()), std::string::npos) << error;
    Hold(chosen);
    EXPECT_EQ(FindDataRoot(chosen, exe, source, error), chosen);
}

TEST_F(DataRootTest, InstalledRootIsShareForecourtBesideBin) {
    EXPECT_EQ(InstalledDataRoot("/usr/bin/forecourt"), fs::path("/usr/share/forecourt"));
    // Paths compare by their text, so the result must have bin/../bin folded away:
    // /opt/fc/bin/forecourt gives /opt/fc/share/forecourt.
    EXPECT_EQ(InstalledDataRoot("/opt/fc/bin/../bin/forecourt"),
              fs::path("/opt/fc/share/forecourt"));
    // The running test program is found through /proc, whatever argv[0] says.
    EXPECT_TRUE(fs::exists(ExecutablePath("no-such-name")));
}

// The program itself: --data-root decides which station it builds.
TEST_F(DataRootTest, TheProgramPlaysTheStationOfItsDataRoot) {
    const fs::path good = root / "good";
    fs::copy(FORECOURT_DATA_DIR, good, fs::copy_options::recursive);
    const fs::path broken = root / "broken";
    fs::copy(FORECOURT_DATA_DIR, broken, fs::copy_options::recursive);
    // station.json is still present, so the folder passes the lookup and the run fails later,
    // while building; the empty folder below fails at the lookup itself.
    std::ofstream(broken / "station.json", std::ios::trunc) << "{}";
    const fs::path empty = root / "empty";
    fs::create_directories(empty);
    struct Case {
        fs::path dataRoot;
        int exit;
        const char* says;
    };
    const Case cases[] = {
        {good, 0, "t=0.5s coin=100"},
        {broken, 1, "the station could not be built"},
        {empty, 1, "no station.json in the data root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataRoot.string());
        const fs::path out = root / "out.txt";
        const std::string cmd = FORECOURT_RUNNER " '" FORECOURT_BINARY
                                                 "' --headless --seconds 0.5 "
                                                 "--data-dir '" +
                                (root / "save").string() + "' --data-root '" + c.dataRoot.string() +
                                "' > '" + out.string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        // std::system gives a wait status, not an exit code; WEXITSTATUS means something only once
        // WIFEXITED holds.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exit);
        std::ifstream in(out);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace fc
