#pragma once
/// A timeline of tweens and callbacks; its own ease warps the whole timeline, callbacks included.
///
/// The sequence's eased progress p gives the warped time p * duration; every item is placed at
/// that time, so an out-quad sequence reaches a callback at 1 s of a 2 s timeline after 0.586 s.
/// Items are visited only while the warped time moves across them, so a finished item is not
/// rewritten every frame. A sequence takes no new items once it has started, and an endless
/// tween plays a single loop inside one.

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace fc {

class Sequence : public Tween {
public:
    /// Adds `t` at the end of the sequence so far; `t` then runs only inside the sequence.
    Sequence& Append(Tween& t);
    /// Starts `t` together with the last appended or inserted item (or interval).
    Sequence& Join(Tween& t);
    /// Starts `t` at `time` seconds into the sequence.
    Sequence& Insert(float time, Tween& t);
    /// Adds an empty gap at the end of the sequence so far.
    Sequence& AppendInterval(float seconds);
    /// Adds a callback at the end of the sequence so far.
    Sequence& AppendCallback(std::function<void()> fn);
    /// Adds a callback at `time` seconds into the sequence.
    Sequence& InsertCallback(float time, std::function<void()> fn);

protected:
    friend class TweenEngine;
    explicit Sequence(TweenEngine& engine);
    void Capture() override;
    void Apply(double p, int loop) override;
    int KillWhere(const std::function<bool(const Tween&)>& match, bool complete) override;

private:
    struct Item {
        double start = 0.0;
        double extent = 0.0;
        Tween* tween = nullptr;  // owned by owned_; null for a callback
        std::function<void()> callback;
        bool fired = false;
        double pos = -1.0;  // last local time given to the tween; -1 before it was reached
    };
    bool Add(double start, Tween& t);
    void AddItem(Item item);
    bool open() const;
    /// Moves the timeline to warped time w (backwards for yoyo and rewinds).
    void PlayTo(double w);
    void SeekItem(Item& item, double w);
    /// Settles the loop that just ended and, unless yoyo, rewinds for the next one.
    void StartLoop(int loop);

    TweenEngine* engine_;
    std::vector<Item> items_;
    std::vector<std::unique_ptr<Tween>> owned_;
    double end_ = 0.0;        // timeline end so far, intervals included
    double lastStart_ = 0.0;  // where Join starts
    double lastTime_ = 0.0;
    int lastLoop_ = 0;
};

}  // namespace fc
