#pragma once
/// Routines: step-by-step procedures written as C++20 coroutines.
///
///   Routine Countdown() { while (t > 0) { co_await WaitSeconds{1}; --t; } Done(); }
///   StartRoutine(Countdown());
///
/// A routine runs to its first wait when started; the scene resumes it when the wait is over.
/// It is stopped (its frame destroyed) when its owner's object is deactivated or destroyed, so
/// locals must not outlive the owner's objects except through handles.

#include <coroutine>
#include <exception>
#include <utility>

namespace fc {

/// Suspends the routine for a number of seconds of game time.
struct WaitSeconds {
    double seconds;
};
/// Suspends the routine until the next frame.
struct NextFrame {};

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, Frame };
        Wait wait = Wait::None;
        double seconds = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        std::suspend_always await_transform(WaitSeconds w) {
            wait = Wait::Seconds;
            seconds = w.seconds;
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            wait = Wait::Frame;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    /// Gives up ownership of the coroutine frame.
    Handle Release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

}  // namespace fc
