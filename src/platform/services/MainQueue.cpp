/*
 * Collects functions under a lock and runs them in posting order.
 */
#include "platform/services/MainQueue.h"

namespace fc {

void MainQueue::Post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(fn));
}

void MainQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the whole batch lets functions Post while running; those wait for the next Drain.
        batch.swap(pending_);
    }
    for (auto& fn : batch) fn();
}

bool MainQueue::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.empty();
}

}  // namespace fc
