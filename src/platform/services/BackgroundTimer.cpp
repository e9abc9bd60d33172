/*
 * Keeps a locked list of timed jobs and one worker thread that runs them one at a time. After adds
 * a job and wakes the worker, which picks the earliest, sleeps until it is due and runs it
 * unlocked. Stop sets the flag that ends the loop, then joins the thread.
 */
#include "platform/services/BackgroundTimer.h"

#include <algorithm>

namespace fc {

BackgroundTimer::BackgroundTimer() : thread_([this] { Work(); }) {}

BackgroundTimer::~BackgroundTimer() {
    Stop();
}

void BackgroundTimer::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // After a join the thread is no longer joinable, so the destructor's Stop does nothing more
    // when the owner has already called it.
    if (thread_.joinable()) thread_.join();
}

void BackgroundTimer::After(double seconds, std::function<void()> fn) {
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(0.0, seconds)));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stop_) return;
        jobs_.push_back({Clock::now() + delay, next_++, std::move(fn)});
    }
    wake_.notify_all();
}

void BackgroundTimer::CancelAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.clear();
}

size_t BackgroundTimer::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return jobs_.size();
}

void BackgroundTimer::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        // Earliest first; equal times in the order they were asked for.
        auto first = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (first->due > Clock::now()) {
            // A copy: jobs added while this waits may move the vector's elements.
            const Clock::time_point due = first->due;
            // An earlier job or Stop ends this wait early, so the loop looks again instead of
            // running `first`, which may be gone.
            wake_.wait_until(lock, due);
            continue;
        }
        std::function<void()> fn = std::move(first->fn);
        jobs_.erase(first);
        // Unlocked, so the job itself may call After or CancelAll without deadlock.
        lock.unlock();
        fn();
        fn = nullptr;  // its captures go here, outside the lock
        lock.lock();
    }
}

}  // namespace fc
