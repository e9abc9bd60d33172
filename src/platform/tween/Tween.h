#pragma once
/// One animated value (or a sequence of them) driven by the TweenEngine.
///
/// Options are set by chaining right after creation; the reference stays valid while the tween
/// lives (until it completes or is killed, then at most until the end of that engine update).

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
    /// Called once when the last loop ends (never for endless loops or a kill).
    Tween& OnComplete(std::function<void()> fn);

    /// Stops the tween; with `complete`, jumps to the end and runs OnComplete first.
    void Kill(bool complete = false);
    bool alive() const { return !killed_; }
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
    /// Applies eased progress p for loop index `loop` (incremental loops offset by it).
    virtual void Apply(float p, int loop) = 0;
    /// Advances by dt; returns false once finished or killed.
    bool Advance(float dt);
    /// Places the tween at `t` seconds past its delay (used by sequences); captures on first reach.
    void Seek(float t);
    /// Object whose destruction silently kills the tween (none for free tweens).
    void Guard(GameObject* obj);
    bool guardGone() const;

    float duration_;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;  // time including the delay
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    const void* target_ = nullptr;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    bool killed_ = false;
    bool captured_ = false;
    bool inSequence_ = false;
    bool guarded_ = false;
    Handle<GameObject> guard_;
};

}  // namespace fc
