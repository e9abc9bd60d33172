/*
 * Checks that coins picked up and rewards promised turn into matching changes of the balance and
 * the fund. Baseline has to run first, because Observe works by comparing each set of readings
 * with the one before. Observe turns counter drops and newly started effects into pending amounts,
 * explains the change in money by those amounts and the rewards due, and finally reports whatever
 * has waited too long. Mismatches go out through the report callback, and the ledger changes only
 * its own tallies.
 */
#include "app/autopilot/CoinLedger.h"

#include <optional>
#include <utility>

#include "fmt/format.h"

namespace fc {

namespace {

std::string Amount(const CoinPair& p) {
    return fmt::format("{} + {} to the fund", p.coin, p.fund);
}

}  // namespace

// The per-spot and per-effect vectors are sized once here and share their indexes with spots_ and
// effects_.
CoinLedger::CoinLedger(std::vector<CoinSpot> spots, std::vector<CoinEffectView> effects,
                       Report report)
    : spots_(std::move(spots)),
      effects_(std::move(effects)),
      report_(std::move(report)),
      last_(spots_.size()),
      effectWasRunning_(effects_.size(), false),
      servedBySpot_(spots_.size(), 0) {}

// Coins already lying on a spot become the starting reading and do not count as laid, and an
// effect already running does not count as started.
void CoinLedger::Baseline(int coin, int fund, long zonePriceLeft) {
    coin_ = coin;
    fund_ = fund;
    priceLeft_ = zonePriceLeft;
    for (size_t i = 0; i < spots_.size(); ++i)
        last_[i] = {*spots_[i].units, *spots_[i].anger};
    for (size_t i = 0; i < effects_.size(); ++i)
        effectWasRunning_[i] = effects_[i].running();
}

// Rewards queue in the order promised, and Settle tries only the oldest one.
void CoinLedger::ExpectReward(long amount, long fund, const std::string& what, double now) {
    rewardsDue_.push_back({{amount, fund}, now, what});
}

void CoinLedger::Observe(double now, int coin, int fund, long zonePriceLeft, bool online) {
    // Runs before Settle because a pick-up may be credited in the same step, and must be pending
    // by then.
    ReadSpots(now);
    long paidIn = priceLeft_ - zonePriceLeft;
    if (paidIn < 0) paidIn = 0;  // a price put back (a restore) is no payment
    zonePaid_ += paidIn;
    // A zone payment is added back so that it cancels out: 30 paid takes the coins down by 30 and
    // the price left down by 30, a gain of 0.
    Settle(static_cast<long>(coin) - coin_ + paidIn, static_cast<long>(fund) - fund_, online, fund);
    coin_ = coin;
    fund_ = fund;
    priceLeft_ = zonePriceLeft;
    // Comes last, so a credit arriving in this step is matched before its window is judged.
    Expire(now);
}

// Each call overwrites the remembered running flags, so a second call in the same step would find
// nothing started.
std::vector<CoinPair> CoinLedger::StartedEffects() {
    std::vector<CoinPair> started;
    for (size_t i = 0; i < effects_.size(); ++i) {
        const bool running = effects_[i].running();
        if (running && !effectWasRunning_[i])
            started.push_back({*effects_[i].coin, *effects_[i].angercoin});
        effectWasRunning_[i] = running;
    }
    return started;
}

// Each angry unit moves half the rate, rounded down, from coins to the fund. At rate 5 with 2
// units, 1 of them angry, half is 2: 10 - 2 = 8 coins and 2 to the fund.
CoinPair CoinLedger::ValueOf(size_t spot, const Reading& r) const {
    const int half = spots_[spot].rate / 2;
    return {static_cast<long>(r.units) * spots_[spot].rate - static_cast<long>(r.anger) * half,
            static_cast<long>(r.anger) * half};
}

// Takes the units from last_, so it must run before ReadSpots overwrites that reading.
void CoinLedger::TakePickUp(size_t spot, const CoinPair& amount, double now) {
    const std::string where = fmt::format("{} spot {}", spots_[spot].kind, spots_[spot].index);
    pending_.push_back({amount, now, where});
    unitsCollected_ += last_[spot].units;
}

void CoinLedger::ReadSpots(double now) {
    std::vector<CoinPair> started = StartedEffects();
    std::vector<Reading>& now_ = reading_;
    now_.resize(spots_.size());
    bool same = true;
    for (size_t i = 0; i < spots_.size(); ++i) {
        now_[i] = {*spots_[i].units, *spots_[i].anger};
        same = same && now_[i].units == last_[i].units && now_[i].anger == last_[i].anger;
    }
    // Nothing laid, picked up or started: the steps below would find nothing to note.
    if (same && started.empty()) return;
    std::vector<bool>& picked = picked_;
    picked.assign(spots_.size(), false);
    // Counters that dropped were picked up (the effect, if the pool had one, carries the same
    // amount); with no free effect the amount is credited at once, which the credit step sees.
    for (size_t i = 0; i < spots_.size(); ++i) {
        if (now_[i].units >= last_[i].units && now_[i].anger >= last_[i].anger) continue;
        const CoinPair value = ValueOf(i, last_[i]);
        // Uses up just one matching effect, since another spot may have been collected for the
        // same amount. Left in the list, it would be taken for a second pick-up below.
        for (auto it = started.begin(); it != started.end(); ++it) {
            if (it->coin == value.coin && it->fund == value.fund) {
                started.erase(it);
                break;
            }
        }
        TakePickUp(i, value, now);
        picked[i] = true;
    }
    // An effect with no dropped counter behind it: a pick-up and a new payment in one step.
    for (const CoinPair& e : started) {
        // Such a spot shows no drop: 1 unit collected and 2 laid reads as 1, then 2. It is found
        // by what it held before.
        bool found = false;
        for (size_t i = 0; i < spots_.size() && !found; ++i) {
            const CoinPair value = ValueOf(i, last_[i]);
            if (picked[i] || last_[i].units < 1 || value.coin != e.coin || value.fund != e.fund)
                continue;
            TakePickUp(i, value, now);
            picked[i] = found = true;
        }
        if (!found)
            report_("effect-unmatched",
                    fmt::format("a coin effect started with {} that no coin spot held at its rate",
                                Amount(e)));
    }
    for (size_t i = 0; i < spots_.size(); ++i) {
        // A collected spot is compared with an empty one, so all it holds now counts as newly
        // laid.
        Lay(i, picked[i] ? Reading{} : last_[i], now_[i], picked[i]);
        last_[i] = now_[i];
    }
}

void CoinLedger::Lay(size_t spot, const Reading& before, const Reading& after, bool pickedUp) {
    const int du = after.units - before.units;
    if (du > 0) {
        unitsLaid_ += du;
        ++servedBySpot_[spot];  // a luxury car lays two units at once: one customer
    } else if (du < 0 && !pickedUp) {
        report_("units-vanished", fmt::format("coin units vanished at {} spot {}",
                                              spots_[spot].kind, spots_[spot].index));
    }
}

// Only takes the oldest reward off the gains; Settle removes it from the queue once the rest is
// explained.
bool CoinLedger::ApplyReward(long& coinGain, long& fundGain) {
    if (rewardsDue_.empty()) return false;
    const Reward& r = rewardsDue_.front();
    coinGain -= r.amount.coin;
    fundGain -= r.amount.fund;
    return true;
}

void CoinLedger::Settle(long coinGain, long fundGain, bool online, int fund) {
    // At the cap the fund may grow by less than was credited.
    const bool capped = online && fund == kFundCap;
    if (!rewardsDue_.empty()) {
        // Works on copies, so that when the reward does not fit, the untouched gains can still be
        // matched without it.
        long c = coinGain, f = fundGain;
        ApplyReward(c, f);
        if ((c == 0 && f == 0) || MatchCredits(c, f, capped)) {
            rewardsPaid_.coin += rewardsDue_.front().amount.coin;
            rewardsPaid_.fund += rewardsDue_.front().amount.fund;
            ++rewardsByKind_[rewardsDue_.front().what];
            rewardsDue_.pop_front();
            return;
        }
    }
    if (coinGain == 0 && fundGain == 0) return;
    if (MatchCredits(coinGain, fundGain, capped)) return;
    report_("credit-unexplained",
            fmt::format("the balance changed by {} and the fund by {} with no fare, zone payment "
                        "or reward to explain it",
                        coinGain, fundGain));
}

bool CoinLedger::MatchCredits(long coinGain, long fundGain, bool capped) {
    auto fits = [&](const CoinPair& sum) {
        return sum.coin == coinGain && (sum.fund == fundGain || (capped && fundGain <= sum.fund));
    };
    // Effects run the same length, so credits come in pick-up order; try that first, then any
    // one or two of them.
    std::optional<std::vector<size_t>> pick;
    CoinPair sum;
    // Tries the oldest one, two, three and so on: with 10, 20 and 5 coins pending, a gain of 30
    // takes the first two.
    for (size_t k = 0; k < pending_.size() && !pick; ++k) {
        sum.coin += pending_[k].amount.coin;
        sum.fund += pending_[k].amount.fund;
        if (fits(sum)) {
            pick.emplace();
            for (size_t j = 0; j <= k; ++j)
                pick->push_back(j);
        }
    }
    for (size_t i = 0; i < pending_.size() && !pick; ++i) {
        if (fits(pending_[i].amount)) pick = std::vector<size_t>{i};
        for (size_t j = i + 1; j < pending_.size() && !pick; ++j) {
            const CoinPair two{pending_[i].amount.coin + pending_[j].amount.coin,
                               pending_[i].amount.fund + pending_[j].amount.fund};
            if (fits(two)) pick = std::vector<size_t>{i, j};
        }
    }
    if (!pick) return false;
    CoinPair taken;
    // Erases from the back, so the smaller indexes still to come stay valid.
    for (auto it = pick->rbegin(); it != pick->rend(); ++it) {
        taken.coin += pending_[*it].amount.coin;
        taken.fund += pending_[*it].amount.fund;
        pending_.erase(pending_.begin() + static_cast<long>(*it));
    }
    credited_.coin += taken.coin;
    credited_.fund += fundGain;
    // Keeps what the cap swallowed: 5 due and 2 gained adds 3.
    fundCapped_ += taken.fund - fundGain;
    return true;
}

void CoinLedger::Expire(double now) {
    // Amounts are queued in order of time, so the loop can stop at the first one still within its
    // window.
    while (!pending_.empty() && now - pending_.front().since > kCreditWindow) {
        const Pending& p = pending_.front();
        report_("credit-missing", fmt::format("{} collected at {} at {:.1f} s was never credited",
                                              Amount(p.amount), p.where, p.since));
        pending_.pop_front();
    }
    while (!rewardsDue_.empty() && now - rewardsDue_.front().since > kRewardWindow) {
        const Reward& r = rewardsDue_.front();
        report_("reward-missing",
                fmt::format("the {} reward of {} promised at {:.1f} s was not paid", r.what,
                            Amount(r.amount), r.since));
        rewardsDue_.pop_front();
    }
}

long CoinLedger::served(const std::string& kind) const {
    long n = 0;
    for (size_t i = 0; i < spots_.size(); ++i)
        if (spots_[i].kind == kind) n += servedBySpot_[i];
    return n;
}

// Values the coins still on the spots as of the last reading; amounts picked up but not yet
// credited are not included.
CoinPair CoinLedger::Waiting() const {
    CoinPair w;
    for (size_t i = 0; i < spots_.size(); ++i) {
        const CoinPair v = ValueOf(i, last_[i]);
        w.coin += v.coin;
        w.fund += v.fund;
    }
    return w;
}

}  // namespace fc
