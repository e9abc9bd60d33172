#pragma once
/// Completions posted from any thread, run on the main loop when the frame drains the queue.

#include <functional>
#include <mutex>
#include <vector>

namespace fc {

class MainQueue {
public:
    /// Thread-safe.
    void Post(std::function<void()> fn);
    /// Runs everything posted before the call, on the calling (main) thread.
    void Drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace fc
