#pragma once
/// Follows one reward that lasts a while (VIP time, fast charging) by its effect on the game:
/// a flag that the reward turns on and a delayed call turns off. Rules:
///  - a promised reward turns the effect on within `CoinLedger::kRewardWindow` seconds;
///  - the effect never comes on without a promise;
///  - once on, it lasts the reward's period from its first grant (a second grant within the
///    period does not lengthen it) and goes off by then.

#include <functional>
#include <string>

namespace fc {

class TimedRewardWatch {
public:
    /// Reports a broken rule: a stable key and a message.
    using Report = std::function<void(const std::string& key, const std::string& message)>;

    /// `name` for messages and keys ("vip", "fast-charge"), `period` in seconds.
    TimedRewardWatch(std::string name, double period, Report report);

    /// A player closed an ad for this reward at `now`.
    void Promise(double now);
    /// One frame: whether the effect is on.
    void Observe(double now, bool on);

    /// Grants seen (an effect that came on, or a promise paid while it was on).
    long granted() const { return granted_; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    double period_;
    Report report_;
    bool promised_ = false;
    double promisedAt_ = 0;
    bool on_ = false;
    double onSince_ = 0;
    long granted_ = 0;
};

}  // namespace fc
