/*
 * Checks headless runs at their edges: what the save file holds afterwards, what a damaged or
 * extreme save does at the next start, and whether the device options arrive in the game. Most of
 * this happens in process, where a session is started, run for simulated seconds and sent to the
 * background, which writes the save that the test then reads. The last test launches the built
 * program through the shell instead and sees its exit status, its standard output and the files it
 * leaves.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessSession.h"
#include "app/autopilot/InvariantMonitor.h"
#include "core/AdManager.h"
#include "core/CoinPilePrefab.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "e2e/E2eFolder.h"
#include "station/Station.h"
#include "station/StationFixture.h"
#include "ui/LanguageManager.h"

namespace fc {
namespace {

using test::E2eFolder;
using test::HeadlessOptions;

// Compared as an ordered list, so a key that is missing, added or moved fails the tests that use
// it. A new saved field has to be entered here at its place in the file.
const std::vector<std::string> kSaveKeys = {"coin",
                                            "level",
                                            "positionX",
                                            "positionY",
                                            "positionZ",
                                            "kareposy",
                                            "totalreduc",
                                            "steptime",
                                            "rotationY",
                                            "paramiktari1",
                                            "paramiktari2",
                                            "paramiktari3",
                                            "paramiktari4",
                                            "paramiktari5",
                                            "paramiktari6",
                                            "paramiktari7",
                                            "paramiktari8",
                                            "paramiktari9",
                                            "paramiktari10",
                                            "angerparamiktari1",
                                            "angerparamiktari2",
                                            "angerparamiktari3",
                                            "angerparamiktari4",
                                            "angerparamiktari5",
                                            "angerparamiktari6",
                                            "angerparamiktari7",
                                            "angerparamiktari8",
                                            "angerparamiktari9",
                                            "angerparamiktari10",
                                            "otoyikadi",
                                            "pompatakti",
                                            "angerpara",
                                            "oyladi",
                                            "currenttime"};

// The ordered JSON type keeps the keys as the file has them, while the plain one would sort them.
// Parsing runs with exceptions off: broken or empty text gives a value that is not an object, and
// so an empty list that fails the comparison.
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    const auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!j.is_object()) return keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// 65 s covers two auto-saves; the move to the background saves once more at the end.
TEST(HeadlessRun, LeavesAWholeSaveFileAndNoTemporaryOne) {
    E2eFolder dir;
    HeadlessSession s(HeadlessOptions(dir));
    std::string error;
    ASSERT_TRUE(s.Start(&error)) << error;
    // Run returns the number of frames: 65 s at 60 frames a second is 3900.
    EXPECT_EQ(s.Run(65.0), 3900u);
    s.Background();
    ASSERT_TRUE(dir.Has("saveData.json"));
    EXPECT_FALSE(dir.Has("tempSaveData.json"));
    EXPECT_EQ(KeysOf(dir.Read("saveData.json")), kSaveKeys);
    const auto save = nlohmann::json::parse(dir.Read("saveData.json"));
    const RunReport r = s.Report();
    // No frame runs between the last save and the report, so both must hold the same values.
    EXPECT_EQ(save["coin"], r.coin);
    EXPECT_EQ(save["level"], r.level);
    EXPECT_DOUBLE_EQ(r.simulatedSeconds, 65.0);
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(r.violations.empty()) << r.violations.front().message;
}

TEST(HeadlessRun, GarbageSaveIsKeptAsideAndTheGameStartsFresh) {
    E2eFolder dir;
    // The coin entry is readable but the text as a whole is not valid JSON. None of it may be
    // used: the game must start with 100 coins, not 5000.
    const std::string garbage = "{\"coin\": 5000, \"level\": oops";
    dir.Write("saveData.json", garbage);
    HeadlessSession s(HeadlessOptions(dir));
    std::string error;
    ASSERT_TRUE(s.Start(&error)) << error;
    EXPECT_EQ(s.station().gm->Coin(), 100);
    EXPECT_EQ(s.station().gm->level, 0);
    ASSERT_TRUE(dir.Has("saveData.json.corrupt"));
    EXPECT_EQ(dir.Read("saveData.json.corrupt"), garbage);
    EXPECT_TRUE(s.platform().log.Contains(LogLevel::Error, "saveData.json.corrupt"));
    s.Run(1.0);
    s.Background();
    EXPECT_EQ(KeysOf(dir.Read("saveData.json")), kSaveKeys);
    // The new save must not touch the copy set aside, which is still the player's original text.
    EXPECT_EQ(dir.Read("saveData.json.corrupt"), garbage);
}

// Every coin counter at its cap (10 000 units, all angry, at each of the ten service points):
// the station draws a bounded stack per spot, plays on, and the autopilot's pick-ups credit
// every unit once at its rate.
TEST(HeadlessRun, EveryCounterAtItsCapLoadsAndPlaysWithinTheRules) {
    E2eFolder dir;
    {
        // This session only produces a valid save to edit, so the test need not build one by hand.
        HeadlessSession first(HeadlessOptions(dir));
        ASSERT_TRUE(first.Start(nullptr));
        first.Background();
    }
    // Parsed as ordered JSON so that the edited file keeps its key order.
    auto save = nlohmann::ordered_json::parse(dir.Read("saveData.json"));
    save["level"] = 13;
    for (int i = 1; i <= 10; ++i) {
        save["paramiktari" + std::to_string(i)] = kMaxWaitingUnits;
        // Angry units are counted among the waiting ones, so equal counters are the highest pair
        // the rules allow.
        save["angerparamiktari" + std::to_string(i)] = kMaxWaitingUnits;
    }
    dir.Write("saveData.json", save.dump(4));
    HeadlessSession s(HeadlessOptions(dir, 1, true));
    std::string error;
    ASSERT_TRUE(s.Start(&error)) << error;
    EXPECT_FALSE(dir.Has("saveData.json.corrupt")) << "a save within the rules keeps no copy";
    for (const StationSlot& slot : s.station().slots) {
        EXPECT_EQ(slot.slot->paramiktari, kMaxWaitingUnits);
        // The counter keeps all its units while the scene draws only kMaxVisiblePiles of them, so
        // the number of objects stays bounded.
        EXPECT_EQ(test::PilesNear(s.scene(), slot.slot->coinalma->transform().position()),
                  kMaxVisiblePiles);
    }
    s.Run(60.0);
    const RunReport r = s.Report();
    EXPECT_TRUE(r.violations.empty()) << r.violations.front().message;
    // The ledger has matched each pick-up with its credit (no violation); one spot at least
    // was collected: 10 000 units at half rate each (all angry), the fund at its cap.
    EXPECT_GE(r.unitsCollected, kMaxWaitingUnits);
    // An angry unit credits its rate less half of it. At 15 coins a unit, one full spot of 10 000
    // gives at least 150 000.
    EXPECT_GE(r.credited.coin, kMaxWaitingUnits * 15);
}

// The command line's device choices reach the game: the language it names, and no network.
TEST(HeadlessRun, LanguageAndOfflineReachTheGame) {
    struct Case {
        const char* language;
        bool offline;
    };
    // The words are kept across both sessions and compared with each other, so the test does not
    // depend on the exact translations.
    std::string collectWord[2];
    const Case cases[] = {{"English", false}, {"Turkish", true}};
    for (int i = 0; i < 2; ++i) {
        E2eFolder dir;
        AppOptions o = HeadlessOptions(dir);
        o.language = cases[i].language;
        o.offline = cases[i].offline;
        HeadlessSession s(o);
        std::string error;
        ASSERT_TRUE(s.Start(&error)) << error;
        s.Run(0.5);
        EXPECT_EQ(s.station().ads->IsInternetAvailable(), !cases[i].offline);
        collectWord[i] = s.station().language->toplatext;
        EXPECT_FALSE(collectWord[i].empty()) << cases[i].language;
    }
    EXPECT_NE(collectWord[0], collectWord[1]);
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The built program: without --data-dir it saves under the XDG data home; a bad option fails.
TEST(HeadlessRun, BinaryRunsAndSavesUnderTheDataHome) {
    E2eFolder home;
    const std::string out = (home / "out.txt").string();
    // The runner and binary macros must be string literals, as they are joined to their neighbours
    // at compile time. The runner stands unquoted, so it may be empty or carry arguments of its
    // own.
    const std::string cmd = "XDG_DATA_HOME='" + home.path.string() +
                            "' " FORECOURT_RUNNER " '" FORECOURT_BINARY "' --headless --seconds 2 --seed 3 > '" + out +
                            "' 2>/dev/null";
    const int status = std::system(cmd.c_str());
    // The exit code means something only after a normal exit, so that is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // rfind with position 0 tests for a prefix: the line must begin this way, and whatever follows
    // is free to change.
    EXPECT_EQ(Slurp(out).rfind("t=2.0s coin=100 fund=0 level=0", 0), 0u) << Slurp(out);
    EXPECT_EQ(KeysOf(home.Read("forecourt/saveData.json")), kSaveKeys);

    const std::string bad = FORECOURT_RUNNER " '" FORECOURT_BINARY "' --headless --speed warp >/dev/null 2>&1";
    const int badStatus = std::system(bad.c_str());
    // A crash must not pass for a refusal, so the program has to exit by itself before its
    // non-zero code counts.
    ASSERT_TRUE(WIFEXITED(badStatus));
    EXPECT_NE(WEXITSTATUS(badStatus), 0);
}

}  // namespace
}  // namespace fc
