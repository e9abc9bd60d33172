/*
 * Drives coroutine frames from their first step until they finish or their owner is stopped. Start
 * and RunDue both step a routine through Resume, then Schedule turns the wait left in its promise
 * into the due time and frame that a later RunDue tests. A step can call back into Start or Stop,
 * so while running_ is set Stop only marks entries dead, and the outermost call erases them.
 */
#include "platform/time/RoutineRunner.h"

#include <algorithm>

namespace fc {

// Absorbs rounding in the clock: a wait due at 1.0 s ends on a frame that reads 0.9999995 s.
static constexpr double kDueSlack = 1e-6;

RoutineRunner::~RoutineRunner() {
    for (auto& e : entries_)
        if (!e.dead && e.h) e.h.destroy();
}

void RoutineRunner::Schedule(Entry& e, double now, uint64_t nextFrame) {
    auto& p = e.h.promise();
    e.due = p.wait == Routine::promise_type::Wait::Seconds ? now + p.seconds : now;
    e.dueFrame = nextFrame;
}

bool RoutineRunner::Resume(Entry& e) {
    // Copy what we need: resuming may start routines and grow entries_.
    Routine::Handle h = e.h;
    active_.push_back(h);
    h.resume();
    active_.pop_back();
    auto it = std::find(stoppedActive_.begin(), stoppedActive_.end(), h);
    const bool stopped = it != stoppedActive_.end();
    if (stopped) stoppedActive_.erase(it);
    // In both cases the frame is suspended, at a wait or at its final suspend point, which
    // destroy() requires.
    if (stopped || h.done()) {
        h.destroy();
        return false;
    }
    return true;
}

void RoutineRunner::Start(Behaviour* owner, Routine routine, double now, uint64_t nextFrame) {
    // Ownership moves to the runner here; otherwise the Routine parameter's destructor would
    // destroy the frame as well.
    Routine::Handle h = routine.Release();
    if (!h) return;
    // Entries are only compacted by the outermost call: the first step may stop other
    // routines, and erasing them here would move this entry under our index.
    const bool outer = !running_;
    running_ = true;
    entries_.push_back({owner, h, now, nextFrame, false});
    const size_t i = entries_.size() - 1;
    // The step may grow entries_ and invalidate references, so Resume gets a copy and the entry is
    // found again by index.
    Entry copy = entries_[i];
    if (!Resume(copy)) {
        entries_[i].dead = true;
        entries_[i].h = {};
    } else {
        Schedule(entries_[i], now, nextFrame);
    }
    if (outer) {
        running_ = false;
        std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    }
}

void RoutineRunner::Stop(const Behaviour* owner) {
    for (auto& e : entries_) {
        if (e.dead || e.owner != owner) continue;
        e.dead = true;
        if (std::find(active_.begin(), active_.end(), e.h) != active_.end()) {
            stoppedActive_.push_back(e.h);  // destroyed by Resume once it suspends
        } else {
            e.h.destroy();
        }
        e.h = {};
    }
    if (!running_) std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

void RoutineRunner::RunDue(double now, uint64_t frame) {
    const bool outer = !running_;
    running_ = true;
    // Routines started during this pass have already run to their first wait, so they are left for
    // a later call.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].dead) continue;
        const auto wait = entries_[i].h.promise().wait;
        const bool due = wait == Routine::promise_type::Wait::Frame
                             ? frame >= entries_[i].dueFrame
                             : now + kDueSlack >= entries_[i].due;
        if (!due) continue;
        Entry copy = entries_[i];
        if (!Resume(copy)) {
            entries_[i].dead = true;
            entries_[i].h = {};
        } else if (!entries_[i].dead) {
            // The new wait counts from now, not from the old due time: a one-second wait begun at
            // 1.02 s ends at 2.02 s.
            Schedule(entries_[i], now, frame + 1);
        }
    }
    if (outer) {
        running_ = false;
        std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    }
}

void RoutineRunner::StopAll() {
    for (auto& e : entries_)
        if (!e.dead && e.h) e.h.destroy();
    entries_.clear();
}

int RoutineRunner::CountOf(const Behaviour* owner) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [owner](const Entry& e) {
        return !e.dead && e.owner == owner;
    }));
}

}  // namespace fc
