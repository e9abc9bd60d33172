// The opening of a first game, played through the joystick only: the 100 starting coins buy the
// first pump; fuel customers are served and pay; one of them is left waiting at the pump until
// the customer turns angry; their coins are collected and buy the second pump. Every pick-up is
// checked against the fares to the coin (OpeningWatch).
//
// Measured with seed 1: the opening takes 152.3 s of game time. The first pump opens at 4.25 s;
// the kept customer stops at the pump at 37.5 s and turns angry 30 s later; five customers pay
// 50 + 25 (+ 25 to the fund) + 50 + 50 + 50, which buys the second pump and leaves 25 coins.

#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessSession.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/InvariantMonitor.h"
#include "cars/CarGovde.h"
#include "cars/CarMovement.h"
#include "core/GameManager.h"
#include "e2e/E2eFolder.h"
#include "e2e/OpeningWatch.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Joystick.h"
#include "service/InteractPomp.h"
#include "service/benzin.h"
#include "station/Station.h"

namespace fc {
namespace {

using test::E2eFolder;
using test::HeadlessOptions;
using test::OpeningWatch;
using test::PickUp;

constexpr uint64_t kSeed = 1;
// The opening must be over well before this much game time.
constexpr double kLimitSeconds = 600.0;
// The customer kept waiting: the second car to stop at the first pump.
constexpr int kKeptArrival = 2;
// Where the first pump's coins are counted in the watch (slots come first, in save order).
constexpr int kPump1Spot = 0;

bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

std::string Violations(const RunReport& r) {
    std::string s;
    for (const Violation& v : r.violations)
        s += "\n  " + std::to_string(v.time) + " s: " + v.message;
    return s;
}

// The customer at the first pump the test keeps waiting, from its stop to its anger unit.
struct KeptCustomer {
    CarMovement* car = nullptr;
    double stoppedAt = -1;
    double angryAfter = -1;
    /// Still at the pump with the nozzle on it when it turned angry.
    bool unservedWhenAngry = false;
    bool unitLaid = false;
};

class OpeningGame {
public:
    explicit OpeningGame(HeadlessSession& s)
        : s_(s),
          st_(s.station()),
          pump_(st_.slots[0]),
          pilot_(st_, s.platform().ads, s.monitor(), kSeed),
          watch_(st_) {}

    /// Plays one frame: the autopilot's thumb, or no thumb at all while the customer is kept.
    void Frame() {
        if (holding_)
            st_.ui.joystick->SetInput(0.0f, 0.0f);
        else
            pilot_.Step();
        watch_.Before();
        const int keptAnger = kept_.car ? kept_.car->cg->anger : 0;
        const int pumpAnger = pump_.slot->angerparamiktari;
        const int level = st_.gm->level;
        s_.Run(HeadlessLoop::kFrame);
        ++frames_;
        const double now = Now();
        watch_.After(now, angryUnitAt_);
        if (!watch_.pickUps().empty() && watch_.pickUps().back().angryCustomer) angryUnitAt_ = -1;
        if (st_.gm->level != level) Opened(level, now);
        WatchPump(now);
        if (kept_.car && keptAnger == 1 && kept_.car->cg->anger == 0 &&
            pump_.slot->angerparamiktari == pumpAnger + 1) {
            kept_.unitLaid = true;
            angryUnitAt_ = kPump1Spot;
        }
    }

    double Now() const { return static_cast<double>(frames_) * HeadlessLoop::kFrame; }
    bool Done() const { return st_.gm->level >= 2 && watch_.inFlight() == 0; }

    const OpeningWatch& watch() const { return watch_; }
    const KeptCustomer& kept() const { return kept_; }
    double openedAt(int level) const { return openedAt_[level - 1]; }

private:
    // A car stopped at the first pump and waits for the nozzle.
    bool CarWaits() const {
        return pump_.slot->cm && Shown(pump_.interact) && Shown(pump_.pump->ip);
    }

    void WatchPump(double now) {
        const bool waits = CarWaits();
        if (waits && !carWaited_ && ++arrivals_ == kKeptArrival) {
            kept_.car = pump_.slot->cm;
            kept_.stoppedAt = now;
            holding_ = true;
        }
        carWaited_ = waits;
        if (holding_ && kept_.car->cg->anger == 1) {
            kept_.angryAfter = now - kept_.stoppedAt;
            kept_.unservedWhenAngry = waits && pump_.slot->cm == kept_.car;
            holding_ = false;
        }
    }

    void Opened(int from, double now) {
        ASSERT_EQ(st_.gm->level, from + 1) << "at " << now << " s";
        openedAt_[from] = now;
        if (from == 0) {
            // The starting coins alone bought the first pump.
            EXPECT_TRUE(watch_.pickUps().empty());
            EXPECT_EQ(watch_.zonePaid(), st_.data.zones[0].price);
        }
    }

    HeadlessSession& s_;
    Station& st_;
    const StationSlot& pump_;
    Autopilot pilot_;
    OpeningWatch watch_;
    uint64_t frames_ = 0;
    bool holding_ = false;
    bool carWaited_ = false;
    int arrivals_ = 0;
    int angryUnitAt_ = -1;
    KeptCustomer kept_;
    double openedAt_[2] = {-1, -1};
};

TEST(Opening, FaresOfTheFirstCustomersBuyTheSecondPumpToTheCoin) {
    E2eFolder dir;
    ASSERT_FALSE(dir.Has("saveData.json"));
    AppOptions options = HeadlessOptions(dir, kSeed, false);
    // No ad can load offline: no cash desk or fund pay-out mixes its coins with the fares.
    options.offline = true;
    HeadlessSession s(options);
    std::string error;
    ASSERT_TRUE(s.Start(&error)) << error;
    Station& st = s.station();
    ASSERT_EQ(st.gm->Coin(), 100);
    ASSERT_EQ(st.gm->Angerpara(), 0);
    ASSERT_EQ(st.gm->level, 0);
    ASSERT_GE(st.zones.size(), 2u);
    ASSERT_EQ(st.zones[0].slot, st.slots[0].slot);
    ASSERT_EQ(st.zones[1].slot, st.slots[1].slot);
    ASSERT_NE(st.ui.joystick, nullptr);

    OpeningGame game(s);
    while (!game.Done() && game.Now() < kLimitSeconds) {
        game.Frame();
        if (::testing::Test::HasFatalFailure()) return;
    }
    const double took = game.openedAt(2);
    RecordProperty("simulatedSeconds", std::to_string(took));
    ASSERT_EQ(st.gm->level, 2) << "the second pump was not bought in " << kLimitSeconds << " s";
    const OpeningWatch& w = game.watch();

    // The kept customer turned angry on the pump's own clock, unserved, and paid its anger unit.
    const KeptCustomer& kept = game.kept();
    ASSERT_NE(kept.car, nullptr) << "no second customer stopped at the first pump";
    EXPECT_TRUE(kept.unservedWhenAngry);
    const double clock = st.data.pumpMood.sadtimer + st.data.pumpMood.angrytimer;
    EXPECT_NEAR(kept.angryAfter, clock, 2 * HeadlessLoop::kFrame);
    EXPECT_TRUE(kept.unitLaid);

    // Its anger unit was collected and moved half its fare into the fund.
    const PickUp* angry = nullptr;
    bool calm = false;
    for (const PickUp& p : w.pickUps()) {
        EXPECT_GE(p.creditedAt, 0.0) << "the pick-up at " << p.at << " s was never credited";
        if (p.angryCustomer) angry = &p;
        if (p.anger == 0) calm = true;
    }
    ASSERT_NE(angry, nullptr) << "the kept customer's coins were never collected";
    EXPECT_GE(angry->anger, 1);
    EXPECT_EQ(angry->fund, 25 * angry->anger);
    EXPECT_TRUE(calm) << "no content customer was collected on its own";

    // Only the kept customer turned angry; the fund holds its share and nothing else.
    EXPECT_EQ(w.angerUnitsLaid(), 1);
    EXPECT_EQ(w.angerCollected(), 1);
    EXPECT_EQ(st.gm->Angerpara(), 25);
    EXPECT_EQ(w.creditedFund(), st.gm->Angerpara());
    // Both pumps were paid in full from the start money and the fares.
    EXPECT_EQ(w.zonePaid(), st.data.zones[0].price + st.data.zones[1].price);
    EXPECT_EQ(st.gm->Coin(), 100 + w.creditedCoin() - w.zonePaid());

    const RunReport r = s.Report();
    EXPECT_TRUE(r.violations.empty()) << Violations(r);
    // The session's own ledger saw the same pick-ups.
    long units = 0;
    for (const PickUp& p : w.pickUps())
        units += p.units;
    EXPECT_EQ(r.unitsCollected, units);
}

}  // namespace
}  // namespace fc
