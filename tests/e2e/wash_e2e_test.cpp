// A saved game at level 2 with the wash's price in hand, played by the autopilot through the
// joystick alone: it buys the wash, and wash customers are let in, washed and their coins
// collected. Every pick-up is checked against the fares to the coin (OpeningWatch).

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/HeadlessSession.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/InvariantMonitor.h"
#include "core/Economy.h"
#include "core/GameManager.h"
#include "e2e/E2eFolder.h"
#include "e2e/OpeningWatch.h"
#include "platform/headless/HeadlessLoop.h"
#include "service/Wash.h"
#include "station/Station.h"

namespace fc {
namespace {

using test::E2eFolder;
using test::HeadlessOptions;
using test::OpeningWatch;
using test::PickUp;

constexpr int kStartCoins = 400;
constexpr int kWashCustomers = 3;
constexpr double kLimitSeconds = 1500.0;

TEST(WashEndToEnd, BuysTheWashAndServesThreeWashCustomersToTheCoin) {
    E2eFolder dir;
    const StationData data = [] {
        StationData d;
        std::string error;
        EXPECT_TRUE(LoadStationData(FORECOURT_DATA_DIR "/station.json", d, error)) << error;
        return d;
    }();
    const Vec3 at = data.attendant.position;
    dir.Write("saveData.json",
              "{\"coin\": " + std::to_string(kStartCoins) +
                  ", \"level\": 2, \"pompatakti\": true, \"oyladi\": true, \"totalreduc\": " +
                  std::to_string(data.zones[2].price) +
                  ", \"kareposy\": -62.9, \"steptime\": 0, \"positionX\": " + std::to_string(at.x) +
                  ", \"positionY\": " + std::to_string(at.y) +
                  ", \"positionZ\": " + std::to_string(at.z) + "}\n");
    AppOptions options = HeadlessOptions(dir, 1, true);
    options.offline = true;  // no ad pays anything into the balance or the fund
    HeadlessSession s(options);
    std::string error;
    ASSERT_TRUE(s.Start(&error)) << error;
    Station& st = s.station();
    ASSERT_EQ(st.gm->level, 2);
    ASSERT_EQ(st.gm->Coin(), kStartCoins);
    ASSERT_EQ(st.data.zones[2].opens, "wash");

    OpeningWatch watch(st);
    const size_t washSpot = kSlotCount;
    auto washUnits = [&] {
        int n = 0;
        for (const PickUp& p : watch.pickUps())
            if (p.spot == washSpot && p.creditedAt >= 0) n += p.units;
        return n;
    };
    double now = 0;
    while (washUnits() < kWashCustomers && now < kLimitSeconds) {
        watch.Before();
        s.Run(HeadlessLoop::kFrame);
        now += HeadlessLoop::kFrame;
        watch.After(now, -1);
    }
    ASSERT_GE(washUnits(), kWashCustomers)
        << "wash customers collected in " << kLimitSeconds << " s; level " << st.gm->level
        << ", coin " << st.gm->Coin() << ", units waiting at the wash " << st.wash.wash->paramiktari
        << ", pick-ups " << watch.pickUps().size();
    while (watch.inFlight() > 0 && now < kLimitSeconds + 10) {
        watch.Before();
        s.Run(HeadlessLoop::kFrame);
        now += HeadlessLoop::kFrame;
        watch.After(now, -1);
    }
    RecordProperty("simulatedSeconds", std::to_string(now));
    EXPECT_GE(st.gm->level, 3) << "the wash was bought";

    // Each wash pick-up paid 30 a unit, half of it to the fund for an angry customer.
    const int rate = economy::PickUpRate(ServiceKind::Wash);
    for (const PickUp& p : watch.pickUps()) {
        EXPECT_GE(p.creditedAt, 0.0) << "the pick-up at " << p.at << " s was never credited";
        if (p.spot != washSpot) continue;
        EXPECT_EQ(p.coin, rate * p.units - rate / 2 * p.anger);
        EXPECT_EQ(p.fund, rate / 2 * p.anger);
    }
    // Balance and fund are the start money and the fares, less the zones bought (the save has
    // rated the game, so no rate-us reward comes in between).
    EXPECT_EQ(st.gm->Coin(), kStartCoins + watch.creditedCoin() - watch.zonePaid());
    EXPECT_EQ(st.gm->Angerpara(), watch.creditedFund());
    EXPECT_GE(watch.zonePaid(), st.data.zones[2].price);

    // The attendant did it through the joystick: no washer is hired this early.
    std::map<std::string, long> actions;
    for (const auto& [name, count] : s.autopilot()->actions())
        actions[name] = count;
    EXPECT_GE(actions["wash-confirm"], kWashCustomers);
    EXPECT_GE(actions["wash-button"], kWashCustomers);
    const RunReport r = s.Report();
    EXPECT_EQ(r.workers.washConfirm, 0);
    EXPECT_GE(r.served.wash, kWashCustomers);
    EXPECT_TRUE(r.violations.empty()) << r.violations.front().message;
}

}  // namespace
}  // namespace fc
