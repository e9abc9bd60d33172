#pragma once
/// One animated value (or a sequence of them) driven by the TweenEngine.
///
/// Options are set by chaining right after creation; the reference stays valid while the tween
/// lives (until it completes or is killed, then at most until the end of the next engine update).
///
/// Timing: `elapsed_` runs from 0 through the delay; past it, the local time is split into loops
/// of `duration_` seconds. Yoyo loops play every odd loop backwards in time (the eased curve is
/// mirrored), incremental loops shift every loop by the end-start difference.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/Handle.h"
#include "platform/tween/Ease.h"

namespace fc {

class GameObject;
class Sequence;
class TweenEngine;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween {
public:
    virtual ~Tween() = default;

    /// Ease of this tween (default out-quad; a sequence's ease warps its whole timeline).
    Tween& SetEase(Ease ease);
    /// Seconds before the tween starts; its start value is captured when the delay is over.
    Tween& SetDelay(float seconds);
    /// Number of loops (-1 endless) and their kind.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Identity used by TweenEngine::Kill(target).
    Tween& SetTarget(const void* target);
    /// Called after every update that moved the value.
    Tween& OnUpdate(std::function<void()> fn);
    /// Called once when the last loop ends (never for endless loops or a kill without completing).
    Tween& OnComplete(std::function<void()> fn);

    /// Stops the tween; with `complete`, jumps to the end and runs OnComplete first.
    void Kill(bool complete = false);
    /// False once the tween has completed or been killed.
    bool alive() const { return !killed_; }
    /// Identity used by kill-by-target.
    const void* target() const { return target_; }
    /// Length of one loop in seconds (without the delay).
    float duration() const { return duration_; }
    /// Length including the delay and every loop; infinity for endless loops.
    float fullDuration() const;

protected:
    friend class TweenEngine;
    friend class Sequence;
    Tween(float duration, Ease defaultEase);

    /// Captures the start value (first time the tween starts).
    virtual void Capture() {}
    /// Applies eased progress p during loop index `loop` (incremental loops offset by it).
    virtual void Apply(double p, int loop) = 0;
    /// Kills this tween (or, for a sequence, matching nested ones) when `match` accepts it.
    virtual int KillWhere(const std::function<bool(const Tween&)>& match, bool complete);

    /// Advances a top-level tween by dt; returns false once finished or killed.
    bool Advance(float dt);
    /// Places a nested tween at `t` seconds from its own start (its delay included); captures on
    /// first reach and runs OnComplete each time its end is reached going forward.
    void Seek(double t);
    /// Object whose destruction silently kills the tween (none for free tweens).
    void Guard(GameObject* obj);
    bool guardGone() const;
    /// True when the tween is guarded by `obj`.
    bool guardedBy(const GameObject* obj) const;
    /// The object guarding the tween while it lives (none for free tweens).
    const GameObject* guardObject() const;
    /// Loop count in effect: endless loops play once inside a sequence.
    int effectiveLoops() const;
    /// Span on a sequence's timeline: delay plus every (effective) loop.
    double extent() const;
    /// Stopped by a kill that is not a completion in progress (nested play must stop).
    bool halted() const { return killed_ && !finishing_; }

    float duration_;
    float delay_ = 0.0f;
    double elapsed_ = 0.0;  // time including the delay (top-level tweens)
    double played_ = 0.0;   // last local time shown, past the delay
    double lastSeek_ = -1.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    const void* target_ = nullptr;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    bool killed_ = false;
    bool captured_ = false;
    bool finishing_ = false;
    bool inSequence_ = false;
    bool guarded_ = false;
    Handle<GameObject> guard_;

private:
    /// Shows local time `local` (past the delay); `atEnd` shows the very end of the last loop.
    void Render(double local, bool atEnd);
    /// Shows the end of the last loop (endless: of the current loop), as a completion does.
    void ShowEnd();
    void Show(int loop, double raw);
    void RunComplete();
};

}  // namespace fc
