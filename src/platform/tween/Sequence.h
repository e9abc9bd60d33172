#pragma once
/// A timeline of tweens and callbacks; its own ease warps the whole timeline, callbacks included.

#include <functional>
#include <vector>

#include "platform/tween/Tween.h"

namespace fc {

class Sequence : public Tween {
public:
    /// Adds `t` after everything appended so far.
    Sequence& Append(Tween& t);
    /// Starts `t` together with the last appended item.
    Sequence& Join(Tween& t);
    /// Starts `t` at `time` seconds into the sequence.
    Sequence& Insert(float time, Tween& t);
    /// Adds an empty gap after everything appended so far.
    Sequence& AppendInterval(float seconds);
    /// Adds a callback after everything appended so far.
    Sequence& AppendCallback(std::function<void()> fn);
    /// Adds a callback at `time` seconds into the sequence.
    Sequence& InsertCallback(float time, std::function<void()> fn);

protected:
    friend class TweenEngine;
    Sequence();
    void Apply(float p, int loop) override;

private:
    struct Item {
        float start;
        Tween* tween;  // owned by the engine's sequence storage
        std::function<void()> callback;
        bool fired = false;
    };
    void Add(float start, Tween& t);
    std::vector<Item> items_;
    std::vector<std::unique_ptr<Tween>> owned_;
    float appendAt_ = 0.0f;
    float lastStart_ = 0.0f;
    float lastTime_ = -1.0f;
    int lastLoop_ = 0;
};

}  // namespace fc
