// The built program refuses command lines and data folders it cannot honour, with a short
// message and a non-zero exit, instead of running something else than was asked.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/E2eFolder.h"

namespace fc {
namespace {

using test::E2eFolder;

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// `env` sets variables for the program; `as` runs it through another program (setpriv).
Outcome RunBinary(const E2eFolder& folder, const std::string& args, const std::string& env = "",
                  const std::string& as = "") {
    const std::string out = (folder / "stdout.txt").string();
    const std::string err = (folder / "stderr.txt").string();
    const std::string cmd = env + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + as + " " +
                            FORECOURT_RUNNER + " '" + FORECOURT_BINARY + "' " + args + " >'" + out +
                            "' 2>'" + err + "' </dev/null";
    const int status = std::system(cmd.c_str());
    Outcome o;
    if (WIFEXITED(status)) o.code = WEXITSTATUS(status);
    o.out = folder.Read("stdout.txt");
    o.err = folder.Read("stderr.txt");
    return o;
}

struct BadLine {
    const char* args;
    const char* option;  // named in the message
};

TEST(CommandLine, RefusesValuesThatMakeNoSenseWithAShortMessage) {
    const BadLine cases[] = {
        {"--seconds nan", "--seconds"},
        {"--seconds inf", "--seconds"},
        {"--seconds 1e18", "--seconds"},
        {"--seconds 0x10", "--seconds"},
        {"--seconds -1", "--seconds"},
        {"--seconds abc", "--seconds"},
        {"--seconds ''", "--seconds"},
        {"--seed -1", "--seed"},
        {"--seed 18446744073709551616", "--seed"},
        {"--seed 0x10", "--seed"},
        {"--seed 1.5", "--seed"},
        {"--data-dir ''", "--data-dir"},
        {"--report ''", "--report"},
        {"--width 0", "--width"},
        {"--height 99999999999", "--height"},
        {"--after nan", "--after"},
    };
    E2eFolder folder;
    for (const BadLine& c : cases) {
        const Outcome o = RunBinary(
            folder, std::string("--headless --data-dir '") + folder.path.string() + "' " + c.args);
        EXPECT_NE(o.code, 0) << c.args;
        EXPECT_NE(o.err.find(c.option), std::string::npos) << c.args << ": " << o.err;
        EXPECT_LT(o.err.size(), 200u) << c.args << ": " << o.err;
        EXPECT_TRUE(o.out.empty()) << c.args << ": ran anyway: " << o.out;
    }
}

TEST(CommandLine, TakesPlainDecimalValuesAtTheirBounds) {
    E2eFolder folder;
    const std::string dir = "--headless --data-dir '" + folder.path.string() + "' ";
    const Outcome a = RunBinary(folder, dir + "--seconds 0.5 --seed 18446744073709551615");
    EXPECT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out.rfind("t=0.5s", 0), 0u) << a.out;
    const Outcome b = RunBinary(folder, dir + "--seconds 1e0 --seed 0");
    EXPECT_EQ(b.code, 0) << b.err;
    EXPECT_EQ(b.out.rfind("t=1.0s", 0), 0u) << b.out;
}

TEST(CommandLine, UnknownLanguageWarnsAndPlaysAsADeviceSetToIt) {
    E2eFolder folder;
    const std::string dir = "--headless --seconds 1 --data-dir '" + folder.path.string() + "' ";
    const Outcome o = RunBinary(folder, dir + "--language Klingon");
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.err.find("'Klingon'"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("English"), std::string::npos) << o.err;
    const Outcome known = RunBinary(folder, dir + "--language Turkish");
    EXPECT_EQ(known.code, 0);
    EXPECT_EQ(known.err.find("language"), std::string::npos) << known.err;
}

TEST(DataFolder, AHeadlessRunThatCannotSaveExitsNamingTheFolder) {
    E2eFolder folder;
    folder.Write("file", "not a folder");
    std::vector<std::string> unusable = {(folder / "file").string(),
                                         (folder / "file" / "below").string(), "/proc/self"};
    // A folder without permissions, holding a save: permissions bind everyone but root, so root
    // runs the program as nobody (when setpriv is there).
    const auto locked = folder / "locked";
    std::string as;
    if (::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) == 0)
        as = "setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent";
    if (::geteuid() != 0 || !as.empty()) {
        std::filesystem::create_directory(locked);
        folder.Write("locked/saveData.json", "{\"coin\": 777}");
        ::chmod(folder.path.c_str(), 0755);
        ::chmod(locked.c_str(), 0);
        unusable.push_back(locked.string());
    }
    for (const std::string& dir : unusable) {
        const Outcome o =
            RunBinary(folder, "--headless --seconds 1 --data-dir '" + dir + "'", "", as);
        EXPECT_NE(o.code, 0) << dir;
        EXPECT_NE(o.err.find("cannot be saved"), std::string::npos) << dir << ": " << o.err;
        EXPECT_NE(o.err.find(dir), std::string::npos) << dir << ": " << o.err;
        EXPECT_TRUE(o.out.empty()) << dir << ": ran anyway: " << o.out;
    }
    ::chmod((folder / "locked").c_str(), 0700);
}

// The desktop game tells the player and plays on; a capture has no one to click a box away, so
// it prints the same words and draws its picture.
TEST(DataFolder, TheDesktopGameSaysProgressCannotBeSavedAndPlaysOn) {
    E2eFolder folder;
    folder.Write("file", "not a folder");
    const std::string dir = (folder / "file" / "below").string();
    const std::string png = (folder / "shot.png").string();
    // Mesa's driver keeps what it allocated past exit, which a sanitizer build would report
    // as the program's leaks.
    const Outcome o =
        RunBinary(folder, "--screenshot '" + png + "' --after 0.5 --data-dir '" + dir + "'",
                  "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"");
    if (o.code == 2) GTEST_SKIP() << "no desktop backend or GL context: " << o.err;
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.err.find("Progress cannot be saved"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find(dir), std::string::npos) << o.err;
    EXPECT_TRUE(folder.Has("shot.png"));
}

}  // namespace
}  // namespace fc
