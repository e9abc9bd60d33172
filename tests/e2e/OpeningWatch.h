#pragma once
// Watches the coins of a headless game frame by frame, from the outside: the counters of every
// coin spot, the coin fly effects, the balance, the penalty fund and the zones' remaining
// prices. A pick-up is a spot whose counters dropped; its fare is read from the counters as they
// were just before it, and the effect it starts must carry exactly that fare. A change of the
// balance or the fund that is not a zone payment is a credit, which must be the oldest pick-up
// still in flight, to the coin.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "cars/BenzinlikAc.h"
#include "core/GameManager.h"
#include "core/takecoin.h"
#include "platform/scene/GameObject.h"
#include "service/Wash.h"
#include "service/benzin.h"
#include "station/Station.h"
#include "ui/CoinAnimParent.h"
#include "ui/CurvedMotionExample.h"

namespace fc::test {

/// One pick-up at a coin spot, and the fare it must credit.
struct PickUp {
    size_t spot = 0;
    /// The spot's counters just before the pick-up.
    int units = 0;
    int anger = 0;
    /// What the balance and the fund must receive.
    int coin = 0;
    int fund = 0;
    /// Game time of the pick-up and of its credit.
    double at = 0;
    double creditedAt = -1;
    /// A coin fly effect started with this fare in the same frame.
    bool handed = false;
    /// It took the anger unit of the customer the test kept waiting.
    bool angryCustomer = false;
};

class OpeningWatch {
public:
    struct Spot {
        std::string name;
        const int* units = nullptr;
        const int* anger = nullptr;
        int rate = 0;
    };

    explicit OpeningWatch(const Station& st) : st_(st) {
        for (const StationSlot& s : st.slots)
            if (s.slot && s.coinSpot)
                spots_.push_back({s.root->name, &s.slot->paramiktari, &s.slot->angerparamiktari,
                                  PickUpRate(s.coinSpot->tag)});
        if (st.wash.wash && st.wash.coinSpot)
            spots_.push_back({"wash", &st.wash.wash->paramiktari, &st.wash.wash->angerparamiktari,
                              PickUpRate(st.wash.coinSpot->tag)});
        GameObject* pool = st.ui.coinEffects->gameObject();
        for (int i = 0; i < pool->childCount(); ++i)
            if (auto* fx = pool->child(i)->GetComponent<CurvedMotionExample>())
                effects_.push_back(fx);
        for (const Spot& s : spots_)
            EXPECT_GT(s.rate, 0) << s.name << ": its coin spot has no pick-up tag";
    }

    /// Takes the state before a frame.
    void Before() { before_ = Read(); }

    /// Compares the state after the frame (at game time `now`) with the one before it.
    /// `angryUnitAt` is the spot of an anger unit of the kept customer still waiting, or -1.
    void After(double now, int angryUnitAt) {
        const State after = Read();
        const size_t first = all_.size();
        for (size_t i = 0; i < spots_.size(); ++i)
            WatchSpot(i, before_.counters[i], after.counters[i], now, angryUnitAt);
        Effects(after, first);
        Credit(after, now);
    }

    const std::vector<PickUp>& pickUps() const { return all_; }
    size_t inFlight() const { return pending_.size(); }
    long unitsLaid() const { return unitsLaid_; }
    long angerUnitsLaid() const { return angerLaid_; }
    long creditedCoin() const { return creditedCoin_; }
    long creditedFund() const { return creditedFund_; }
    long zonePaid() const { return zonePaid_; }
    /// Anger units among the units collected.
    long angerCollected() const {
        long a = 0;
        for (const PickUp& p : all_)
            a += p.anger;
        return a;
    }

private:
    struct Counters {
        int units = 0;
        int anger = 0;
    };
    struct State {
        std::vector<Counters> counters;
        std::vector<bool> running;
        int coin = 0;
        int fund = 0;
        long priceLeft = 0;
    };

    State Read() const {
        State s;
        for (const auto& sp : spots_)
            s.counters.push_back({*sp.units, *sp.anger});
        for (const CurvedMotionExample* fx : effects_)
            s.running.push_back(fx->gameObject()->activeSelf());
        s.coin = st_.gm->Coin();
        s.fund = st_.gm->Angerpara();
        for (const StationZone& z : st_.zones)
            s.priceLeft += z.ac->totalReduction;
        return s;
    }

    void WatchSpot(size_t i, const Counters& b, const Counters& a, double now, int angryUnitAt) {
        const Spot& sp = spots_[i];
        if (a.units < b.units || a.anger < b.anger) {
            PickUp p;
            p.spot = i;
            p.units = b.units;
            p.anger = b.anger;
            p.coin = b.units * sp.rate - b.anger * (sp.rate / 2);
            p.fund = b.anger * (sp.rate / 2);
            p.at = now;
            p.angryCustomer = angryUnitAt == static_cast<int>(i);
            EXPECT_EQ(a.units, 0) << sp.name << " at " << now << " s: counters not cleared";
            EXPECT_EQ(a.anger, 0) << sp.name << " at " << now << " s: anger units not cleared";
            all_.push_back(p);
            pending_.push_back(all_.size() - 1);
            return;
        }
        unitsLaid_ += a.units - b.units;
        angerLaid_ += a.anger - b.anger;
        EXPECT_LE(a.anger, a.units) << sp.name << " at " << now << " s";
    }

    void Effects(const State& after, size_t firstNew) {
        for (size_t e = 0; e < effects_.size(); ++e) {
            if (before_.running[e] || !after.running[e]) continue;
            const CurvedMotionExample& fx = *effects_[e];
            bool matched = false;
            for (size_t k = firstNew; k < all_.size() && !matched; ++k) {
                PickUp& p = all_[k];
                if (p.handed || p.coin != fx.coin || p.fund != fx.angercoin) continue;
                p.handed = matched = true;
            }
            EXPECT_TRUE(matched) << "a coin effect started with " << fx.coin << " + "
                                 << fx.angercoin << " that no pick-up of this frame holds";
        }
        for (size_t k = firstNew; k < all_.size(); ++k)
            EXPECT_TRUE(all_[k].handed) << spots_[all_[k].spot].name << " at " << all_[k].at
                                        << " s: the fare went to no coin effect";
    }

    void Credit(const State& after, double now) {
        const long paidIn = before_.priceLeft - after.priceLeft;
        EXPECT_GE(paidIn, 0) << "a zone price grew at " << now << " s";
        zonePaid_ += paidIn;
        const long coin = after.coin - before_.coin + paidIn;
        const long fund = after.fund - before_.fund;
        if (coin == 0 && fund == 0) return;
        if (pending_.empty()) {
            ADD_FAILURE() << "at " << now << " s the balance got " << coin << " and the fund "
                          << fund << " with no pick-up in flight";
            return;
        }
        PickUp& p = all_[pending_.front()];
        pending_.pop_front();
        p.creditedAt = now;
        EXPECT_EQ(coin, p.coin) << spots_[p.spot].name << ": " << p.units << " units, " << p.anger
                                << " angry, picked up at " << p.at << " s";
        EXPECT_EQ(fund, p.fund) << spots_[p.spot].name << ": " << p.units << " units, " << p.anger
                                << " angry, picked up at " << p.at << " s";
        // The effect waits a second before its label rises and credits on the way up.
        EXPECT_GE(now - p.at, CurvedMotionExample::kStartDelay);
        EXPECT_LE(now - p.at, 3.0);
        creditedCoin_ += coin;
        creditedFund_ += fund;
    }

    const Station& st_;
    std::vector<Spot> spots_;
    std::vector<const CurvedMotionExample*> effects_;
    State before_;
    std::vector<PickUp> all_;
    std::deque<size_t> pending_;
    long unitsLaid_ = 0;
    long angerLaid_ = 0;
    long creditedCoin_ = 0;
    long creditedFund_ = 0;
    long zonePaid_ = 0;
};

}  // namespace fc::test
