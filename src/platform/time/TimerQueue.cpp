#include "platform/time/TimerQueue.h"

#include <algorithm>

namespace fc {

// Frame times are sums of float steps: a call due at 1.0 s must fire on the frame that reaches
// 0.9999999 s.
static constexpr double kDueSlack = 1e-6;

double TimerQueue::NextDue(const Entry& e, double now) {
    // On time, the repeat keeps its cadence; late (a long frame), it starts over from now
    // instead of paying back the intervals it missed.
    const double next = e.due + e.interval;
    return next > now + kDueSlack ? next : now + e.interval;
}

void TimerQueue::Add(Behaviour* owner, std::function<void()> fn, double now, double delay,
                     double interval) {
    entries_.push_back(
        {owner, std::move(fn), now + std::max(0.0, delay), interval, nextSeq_++, false});
}

void TimerQueue::Cancel(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.dead = true;
    if (!running_) std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

bool TimerQueue::HasPending(const Behaviour* owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [owner](const Entry& e) { return e.owner == owner && !e.dead; });
}

void TimerQueue::RunDue(double now) {
    const uint64_t seqLimit = nextSeq_;
    running_ = true;
    for (;;) {
        // Pick the earliest due live entry that existed when this run began.
        size_t best = entries_.size();
        for (size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (e.dead || e.seq >= seqLimit || e.due > now + kDueSlack) continue;
            if (best == entries_.size() || e.due < entries_[best].due ||
                (e.due == entries_[best].due && e.seq < entries_[best].seq))
                best = i;
        }
        if (best == entries_.size()) break;
        std::function<void()> fn = entries_[best].fn;
        if (entries_[best].interval > 0) {
            // A repeat keeps its place in line after the calls scheduled before this run.
            entries_[best].due = NextDue(entries_[best], now);
            entries_[best].seq = nextSeq_++;
        } else {
            entries_[best].dead = true;
        }
        fn();
    }
    running_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

}  // namespace fc
