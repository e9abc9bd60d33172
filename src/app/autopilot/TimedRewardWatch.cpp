/*
 * Compares an on/off effect with the promises made for it, reporting each broken rule under the
 * reward's name plus a suffix. Promise only notes the time; Observe does the judging, first on the
 * flag's changes, then on its duration, then on the open promise.
 */
#include "app/autopilot/TimedRewardWatch.h"

#include "app/autopilot/CoinLedger.h"
#include "fmt/format.h"

namespace fc {

namespace {
// Frames may end a little after a delayed call is due.
constexpr double kSlack = 0.1;
}  // namespace

TimedRewardWatch::TimedRewardWatch(std::string name, double period, Report report)
    : name_(std::move(name)), period_(period), report_(std::move(report)) {}

void TimedRewardWatch::Promise(double now) {
    promised_ = true;
    promisedAt_ = now;
}

void TimedRewardWatch::Observe(double now, bool on) {
    if (on && !on_) {
        // Tested before the promise is settled below, so the frame that pays a promise still finds
        // it open.
        if (!promised_)
            report_(name_ + "-unasked",
                    fmt::format("{} came on at {:.1f} s with no ad watched for it", name_, now));
        on_ = true;
        onSince_ = now;
    } else if (!on && on_) {
        on_ = false;
        // With a period of 150 s, an end after 149.8 s is reported and one after 149.95 s passes.
        if (now - onSince_ < period_ - kSlack)
            report_(name_ + "-short", fmt::format("{} ended after {:.1f} s instead of {:.0f} s",
                                                  name_, now - onSince_, period_));
    }
    // Holds on every later frame while the effect stays on, so the same key is reported
    // repeatedly.
    if (on_ && now - onSince_ > period_ + kSlack)
        report_(name_ + "-long", fmt::format("{} has lasted more than {:.0f} s (since {:.1f} s)",
                                             name_, period_, onSince_));
    if (!promised_) return;
    // A promise made while the effect is on is paid at once, and onSince_ keeps the first grant's
    // time.
    if (on_) {
        promised_ = false;
        ++granted_;
    } else if (now - promisedAt_ > CoinLedger::kRewardWindow) {
        promised_ = false;
        report_(name_ + "-missing",
                fmt::format("the {} reward promised at {:.1f} s did not come", name_, promisedAt_));
    }
}

}  // namespace fc
