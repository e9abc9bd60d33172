#pragma once
/// Runs functions on a thread of its own at given times of the steady clock: the "network" of a
/// service that must never block the frame. The functions must not touch game state; they post
/// what they found to the MainQueue.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fc {

class BackgroundTimer {
public:
    BackgroundTimer();
    /// Stops the thread; jobs not run yet are dropped.
    ~BackgroundTimer();
    BackgroundTimer(const BackgroundTimer&) = delete;
    BackgroundTimer& operator=(const BackgroundTimer&) = delete;

    /// Runs `fn` on the timer's thread `seconds` from now (at once when 0 or less).
    void After(double seconds, std::function<void()> fn);
    /// Drops every job not run yet (one already running finishes).
    void CancelAll();
    /// Drops every job and ends the thread once a running job has finished; later jobs never
    /// run. The owner calls it before freeing what its jobs use.
    void Stop();
    /// Jobs waiting to run.
    size_t pending() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        Clock::time_point due;
        uint64_t order;
        std::function<void()> fn;
    };
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Job> jobs_;
    uint64_t next_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace fc
