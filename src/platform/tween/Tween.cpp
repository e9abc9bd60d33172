/*
 * Turns elapsed time into a shown value. A top-level tween accumulates frame time in Advance,
 * while a nested one is placed by Seek; both lead through Render, which finds the loop and the
 * fraction within it, to Show, which eases that fraction and hands it to Apply. User callbacks can
 * kill the tween at several points, so killed_ is tested again after rendering. A tween whose
 * guard object is gone ends without completing.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/Scene.h"

namespace fc {

Tween::Tween(float duration, Ease defaultEase)
    : duration_(duration > 0.0f ? duration : 0.0f), ease_(defaultEase) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless, and 0 is raised to one loop.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

float Tween::fullDuration() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(loops_);
}

int Tween::effectiveLoops() const {
    if (loops_ < 0) return inSequence_ ? 1 : -1;
    return loops_;
}

// A delay of 0.5 s and three loops of 2 s span 6.5 s. An endless top-level tween counts one loop
// here, but Advance never treats it as done.
double Tween::extent() const {
    return static_cast<double>(delay_) +
           static_cast<double>(duration_) * std::max(effectiveLoops(), 1);
}

void Tween::Guard(GameObject* obj) {
    if (!obj) return;
    guard_ = obj->handle();
    guarded_ = true;
}

bool Tween::guardGone() const {
    // guarded_ tells a free tween, which has no object to lose, from one whose object was
    // destroyed.
    return guarded_ && !guard_.get();
}

const GameObject* Tween::guardObject() const {
    return guarded_ ? guard_.get() : nullptr;
}

bool Tween::guardedBy(const GameObject* obj) const {
    return guarded_ && obj && guard_ == obj->handle();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    // Set before any callback runs, so a Kill made from OnUpdate or OnComplete returns at once and
    // cannot complete the tween twice.
    killed_ = true;
    if (!complete || guardGone()) return;
    ShowEnd();
    RunComplete();
}

int Tween::KillWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    if (killed_ || !match(*this)) return 0;
    Kill(complete);
    return 1;
}

bool Tween::Advance(float dt) {
    if (killed_) return false;
    if (guardGone()) {
        killed_ = true;
        return false;
    }
    elapsed_ += dt;
    if (elapsed_ < delay_) return true;
    const int loops = effectiveLoops();
    const bool done = loops > 0 && elapsed_ >= extent();
    Render(elapsed_ - delay_, done);
    if (killed_) return false;  // a callback killed it
    if (!done) return true;
    killed_ = true;
    RunComplete();
    return false;
}

void Tween::Seek(double t) {
    if (killed_) return;
    if (guardGone()) {
        killed_ = true;
        return;
    }
    const double end = extent();
    // Completion fires only on crossing the end, so repeated seeks there stay silent, while
    // rewinding and reaching it again fires once more.
    const bool wasDone = lastSeek_ >= end;
    lastSeek_ = t;
    // Before the first capture the delay shows nothing; after it, rewinding into the delay shows
    // the start value.
    if (t < delay_ && !captured_) return;
    const bool done = t >= end;
    Render(std::max(0.0, t - delay_), done);
    if (killed_) return;
    if (done && !wasDone) RunComplete();
}

void Tween::Render(double local, bool atEnd) {
    played_ = local;
    const int loops = effectiveLoops();
    if (atEnd) {
        // Three loops of 2 s end at local time 6, which the division below would read as the start
        // of a fourth loop.
        Show(loops - 1, 1.0);
        return;
    }
    if (duration_ <= 0.0f) {
        // Zero length: nothing to interpolate, the end holds (endless ones never complete).
        Show(0, 1.0);
        return;
    }
    const double d = duration_;
    const double loop = std::floor(local / d);
    // With 2 s loops, local time 5 is loop index 2 at fraction 0.5.
    Show(static_cast<int>(loop), (local - loop * d) / d);
}

void Tween::ShowEnd() {
    // killed_ is already set here; this flag keeps halted() false so that nested items and
    // OnUpdate still run for the final state.
    finishing_ = true;
    const int loops = effectiveLoops();
    int loop = loops - 1;
    if (loops < 0) {
        loop = duration_ > 0.0f ? static_cast<int>(std::floor(played_ / duration_)) : 0;
    }
    Show(std::max(loop, 0), 1.0);
    finishing_ = false;
}

void Tween::Show(int loop, double raw) {
    if (!captured_) {
        captured_ = true;
        Capture();
    }
    const bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    // Time is mirrored before easing, so an odd yoyo loop retraces the same curve: raw 0.25 is
    // eased as 0.75.
    const double t = backward ? 1.0 - raw : raw;
    // Linear keeps double precision, so a linear sequence reaches its items on the exact frame.
    const double p =
        ease_ == Ease::Linear ? std::clamp(t, 0.0, 1.0) : Evaluate(ease_, static_cast<float>(t));
    Apply(p, loop);
    // Apply may run a sequence's callbacks, and one of them may have killed this tween.
    if (onUpdate_ && !halted()) onUpdate_();
}

void Tween::RunComplete() {
    if (!onComplete_) return;
    // A copy: the callback may replace this tween's callbacks.
    auto fn = onComplete_;
    fn();
}

}  // namespace fc
