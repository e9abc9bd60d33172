/*
 * Lets the autopilot play whole headless sessions and judges them by their final report, their
 * save file and the live station. One helper runs a session from start to background and returns
 * its report, which serves the growth and the repeatability tests. The continuation test needs the
 * station itself, so it runs two sessions in turn on one folder and compares a snapshot taken
 * after the first one's last save with one taken right after the second one's start.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/HeadlessSession.h"
#include "app/RunReport.h"
#include "app/autopilot/InvariantMonitor.h"
#include "cars/BenzinlikAc.h"
#include "core/GameManager.h"
#include "e2e/E2eFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "service/Wash.h"
#include "service/benzin.h"
#include "station/Station.h"

namespace fc {
namespace {

using test::E2eFolder;
using test::HeadlessOptions;

std::string Violations(const RunReport& r) {
    std::string s;
    for (const Violation& v : r.violations)
        s += "\n  " + std::to_string(v.time) + " s: " + v.message;
    return s;
}

// The start is checked with EXPECT because gtest's ASSERT macros need a function that returns
// void.
RunReport Autoplay(const E2eFolder& dir, uint64_t seed, double seconds) {
    HeadlessSession s(HeadlessOptions(dir, seed, true));
    std::string error;
    EXPECT_TRUE(s.Start(&error)) << error;
    s.Run(seconds);
    s.Background();
    return s.Report();
}

// A fresh station played for twenty simulated minutes through the joystick alone.
TEST(Autoplay, TwentyMinutesGrowTheStationWithNoBrokenRule) {
    E2eFolder dir;
    const RunReport r = Autoplay(dir, 1, 1200.0);
    EXPECT_TRUE(r.violations.empty()) << Violations(r);
    // Measured: level 9 (seed 1) with the pumps and chargers answering; two levels of slack.
    EXPECT_GE(r.level, 7);
    EXPECT_GT(r.served.fuel, 0);
    EXPECT_GT(r.unitsCollected, 0);
    // Every unit collected was credited; what is still flying is at most the last pick-ups.
    EXPECT_LE(r.unitsCollected, r.unitsLaid);
    // For 100 units collected the bound is 50 * 96 / 2 = 2400 coins: 25 a unit, with four units
    // left out for those in flight.
    EXPECT_GE(r.credited.coin, 50 * (r.unitsCollected - 4) / 2);
    EXPECT_GT(r.zonePayments, 0);
}

// The time a run really took differs between two identical games, so it is dropped before
// comparing.
nlohmann::json WithoutWallClock(const RunReport& r) {
    auto j = nlohmann::json::parse(ReportJson(r));
    j.erase("wall");
    return j;
}

TEST(Autoplay, SameSeedSameGame) {
    // Two folders, so that the second run starts fresh instead of continuing the first one's save.
    E2eFolder a, b;
    const auto first = WithoutWallClock(Autoplay(a, 7, 300.0));
    const auto second = WithoutWallClock(Autoplay(b, 7, 300.0));
    EXPECT_EQ(first, second);
    EXPECT_EQ(a.Read("saveData.json"), b.Read("saveData.json"));
}

// What the player sees of the progress, as the save keeps it.
struct Progress {
    int coin = 0, fund = 0, level = 0;
    int zonePrice = 0;
    float zoneStep = 0, zoneSquare = 0;
    std::vector<int> units, anger;
    int piles = 0;
};

Progress Read(Scene& scene, const Station& st) {
    Progress p;
    p.coin = st.gm->Coin();
    p.fund = st.gm->Angerpara();
    p.level = st.gm->level;
    // The level is also the index of the next zone to buy: at level 3 this reads zones[3]. With
    // every zone bought there is no such entry, and the zone fields stay 0.
    if (p.level < static_cast<int>(st.zones.size())) {
        const BenzinlikAc& z = *st.zones[static_cast<size_t>(p.level)].ac;
        p.zonePrice = z.totalReduction;
        p.zoneStep = z.stepTimer;
        p.zoneSquare = z.sr ? z.sr->transform().localPosition.y : 0.0f;
    }
    for (const StationSlot& s : st.slots) {
        p.units.push_back(s.slot->paramiktari);
        p.anger.push_back(s.slot->angerparamiktari);
    }
    p.units.push_back(st.wash.wash->paramiktari);
    p.anger.push_back(st.wash.wash->angerparamiktari);
    // A pile already marked for destruction may still be among the roots, so it is left out.
    for (const auto& root : scene.roots())
        if (root->tag == "coinplane" && !root->destroyPending()) ++p.piles;
    return p;
}

TEST(Autoplay, SavedGameContinuesWhereItStopped) {
    E2eFolder dir;
    Progress before;
    {
        // The block ends this session before the next one opens the same folder.
        HeadlessSession s(HeadlessOptions(dir, 11, true));
        std::string error;
        ASSERT_TRUE(s.Start(&error)) << error;
        s.Run(400.0);
        s.Background();
        // Read after Background(), with no frame in between, so the snapshot matches what was
        // saved.
        before = Read(s.scene(), s.station());
        ASSERT_GE(before.level, 1);
    }
    HeadlessSession s(HeadlessOptions(dir, 12, true));
    std::string error;
    ASSERT_TRUE(s.Start(&error)) << error;
    // Read before any frame runs, as play would change the restored values.
    const Progress after = Read(s.scene(), s.station());
    EXPECT_EQ(after.coin, before.coin);
    EXPECT_EQ(after.fund, before.fund);
    EXPECT_EQ(after.level, before.level);
    EXPECT_EQ(after.zonePrice, before.zonePrice);
    EXPECT_FLOAT_EQ(after.zoneStep, before.zoneStep);
    EXPECT_FLOAT_EQ(after.zoneSquare, before.zoneSquare);
    EXPECT_EQ(after.units, before.units);
    EXPECT_EQ(after.anger, before.anger);
    int units = 0;
    for (int u : before.units)
        units += u;
    // One pile stands for one waiting unit: counters of 3, 0 and 2 need 5 piles. This holds while
    // no spot has more units than kMaxVisiblePiles.
    EXPECT_EQ(after.piles, units);
    s.Run(120.0);
    const RunReport r = s.Report();
    EXPECT_TRUE(r.violations.empty()) << Violations(r);
    EXPECT_GE(r.level, before.level);
}

}  // namespace
}  // namespace fc
