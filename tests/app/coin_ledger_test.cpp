#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autopilot/CoinLedger.h"
#include "support/FrameRunner.h"

namespace fc {
namespace {

// A fuel spot (50 a unit), a wash spot (30), two coin effects, the balance and the fund, all
// driven by hand the way the game would change them.
class LedgerFixture : public ::testing::Test {
protected:
    LedgerFixture()
        : ledger_(
              {{"fuel", 0, 50, &fuelUnits, &fuelAnger}, {"wash", 9, 30, &washUnits, &washAnger}},
              {Effect(0), Effect(1)},
              [this](const std::string& key, const std::string&) { broken.push_back(key); }) {
        ledger_.Baseline(coin, fund, price);
    }

    CoinEffectView Effect(int i) {
        return {[this, i] { return running[i]; }, &effectCoin[i], &effectFund[i]};
    }
    void Frame(bool online = true) {
        t += test::kFrame;
        ledger_.Observe(t, coin, fund, price, online);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // The spot's trigger: units to an effect, counters cleared.
    void PickUp(int& units, int& anger, int rate, int effect) {
        effectCoin[effect] = units * rate - anger * rate / 2;
        effectFund[effect] = anger * rate / 2;
        running[effect] = true;
        units = anger = 0;
    }
    void Credit(int effect) {
        coin += effectCoin[effect];
        fund += effectFund[effect];
    }

    int fuelUnits = 0, fuelAnger = 0, washUnits = 0, washAnger = 0;
    bool running[2] = {false, false};
    int effectCoin[2] = {0, 0}, effectFund[2] = {0, 0};
    int coin = 100, fund = 0;
    long price = 1000;
    double t = 0;
    std::vector<std::string> broken;
    CoinLedger ledger_;
};

TEST_F(LedgerFixture, FaresLaidPickedUpAndCreditedOnceBalance) {
    fuelUnits = 3;  // three customers, one of them angry
    fuelAnger = 1;
    Frames(2);
    fuelUnits = 3;
    Frame();
    PickUp(fuelUnits, fuelAnger, 50, 0);
    Frame();
    Frames(80);  // the effect flies
    Credit(0);
    Frame();
    EXPECT_TRUE(broken.empty());
    EXPECT_EQ(ledger_.unitsLaid(), 3);
    EXPECT_EQ(ledger_.unitsCollected(), 3);
    EXPECT_EQ(ledger_.credited().coin, 125);
    EXPECT_EQ(ledger_.credited().fund, 25);
    EXPECT_EQ(ledger_.inFlight(), 0u);
}

TEST_F(LedgerFixture, ZonePaymentsAndPromisedRewardsAreNotFares) {
    coin -= 5;
    price -= 5;
    Frame();
    ledger_.ExpectReward(100, 0, "cash desk", t);
    Frames(2);
    coin += 100;
    Frame();
    EXPECT_TRUE(broken.empty());
    EXPECT_EQ(ledger_.zonePaid(), 5);
    EXPECT_EQ(ledger_.rewards().coin, 100);
}

struct FaultCase {
    const char* name;
    int creditedCoin;  // what reaches the balance for a pick-up worth 60 (two wash units)
    int creditTimes;
    const char* rule;
};

TEST_F(LedgerFixture, CreditsThatAreMissingWrongOrDoubledAreCaught) {
    const FaultCase cases[] = {
        {"never credited", 0, 0, "credit-missing"},
        {"credited short", 50, 1, "credit-unexplained"},
        {"credited twice", 60, 2, "credit-unexplained"},
    };
    for (const FaultCase& c : cases) {
        broken.clear();
        washUnits = 2;
        Frame();
        PickUp(washUnits, washAnger, 30, 1);
        Frame();
        running[1] = false;
        for (int k = 0; k < c.creditTimes; ++k) {
            Frames(30);
            coin += c.creditedCoin;
            Frame();
        }
        Frames(static_cast<int>(CoinLedger::kCreditWindow * HeadlessLoop::kFramesPerSecond) + 10);
        ASSERT_FALSE(broken.empty()) << c.name;
        EXPECT_EQ(broken.front(), c.rule) << c.name;
    }
}

TEST_F(LedgerFixture, AnEffectAtTheWrongRateIsCaught) {
    fuelUnits = 2;
    Frame();
    effectCoin[0] = 2 * 30;  // paid as if it were the wash
    effectFund[0] = 0;
    running[0] = true;
    fuelUnits = 0;
    Frame();
    ASSERT_FALSE(broken.empty());
    EXPECT_EQ(broken.front(), "effect-unmatched");
}

// A pick-up and the next customer's payment in one physics step: the counter reads the same
// before and after, and only the effect tells.
TEST_F(LedgerFixture, PickUpAndNewPaymentInOneStep) {
    fuelUnits = 1;
    Frame();
    PickUp(fuelUnits, fuelAnger, 50, 0);
    fuelUnits = 1;
    Frame();
    Frames(60);
    Credit(0);
    Frame();
    EXPECT_TRUE(broken.empty());
    EXPECT_EQ(ledger_.unitsLaid(), 2);
    EXPECT_EQ(ledger_.unitsCollected(), 1);
    EXPECT_EQ(ledger_.served("fuel"), 2);
}

// Online, the fund stops at 200: the cut is counted, not flagged; offline nothing is capped.
TEST_F(LedgerFixture, FundCapOnlineIsCounted) {
    fund = 190;
    ledger_.Baseline(coin, fund, price);
    washUnits = 2;
    washAnger = 2;
    Frame();
    PickUp(washUnits, washAnger, 30, 0);
    Frame();
    Frames(60);
    coin += 30;
    fund = 200;  // 190 + 30 capped
    Frame();
    EXPECT_TRUE(broken.empty());
    EXPECT_EQ(ledger_.fundCapped(), 20);
    EXPECT_EQ(ledger_.credited().fund, 10);
}

TEST_F(LedgerFixture, CountersThatDropWithoutPickUpAreMissingCredit) {
    washUnits = 1;
    Frame();
    washUnits = 0;  // gone, no effect, no credit
    Frames(static_cast<int>(CoinLedger::kCreditWindow * HeadlessLoop::kFramesPerSecond) + 5);
    ASSERT_FALSE(broken.empty());
    EXPECT_EQ(broken.front(), "credit-missing");
}

}  // namespace
}  // namespace fc
