#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/tween/TweenEngine.h"

namespace fc {

namespace {
// Warped time is a product of rounded numbers; a callback due at exactly this frame still fires.
constexpr double kTimeSlack = 1e-9;
}  // namespace

Sequence::Sequence(TweenEngine& engine) : Tween(0.0f, Ease::Linear), engine_(&engine) {}

bool Sequence::open() const {
    return !captured_ && !killed_;
}

Sequence& Sequence::Append(Tween& t) {
    const double at = end_;
    if (Add(at, t)) lastStart_ = at;
    return *this;
}

Sequence& Sequence::Join(Tween& t) {
    Add(lastStart_, t);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween& t) {
    const double at = time > 0.0f ? time : 0.0;
    if (Add(at, t)) lastStart_ = at;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!open()) return *this;
    lastStart_ = end_;
    end_ += seconds > 0.0f ? seconds : 0.0f;
    duration_ = static_cast<float>(end_);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(static_cast<float>(end_), std::move(fn));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    if (!open() || !fn) return *this;
    Item item;
    item.start = time > 0.0f ? time : 0.0;
    item.callback = std::move(fn);
    AddItem(std::move(item));
    return *this;
}

bool Sequence::Add(double start, Tween& t) {
    if (!open() || &t == this || !t.alive()) return false;
    std::unique_ptr<Tween> owned = engine_->Release(t);
    if (!owned) return false;  // already nested elsewhere, or another engine's
    owned->inSequence_ = true;
    Item item;
    item.start = start;
    item.extent = owned->extent();
    item.tween = owned.get();
    owned_.push_back(std::move(owned));
    AddItem(std::move(item));
    return true;
}

void Sequence::AddItem(Item item) {
    end_ = std::max(end_, item.start + item.extent);
    duration_ = static_cast<float>(end_);
    // Kept in time order (stable), so a forward pass visits items as the timeline does.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double s, const Item& i) { return s < i.start; });
    items_.insert(at, std::move(item));
}

void Sequence::Capture() {
    // Nested tweens may have been given a delay or loops after they were added.
    for (Item& item : items_) {
        if (!item.tween) continue;
        item.extent = item.tween->extent();
        end_ = std::max(end_, item.start + item.extent);
    }
    duration_ = static_cast<float>(end_);
}

void Sequence::Apply(double p, int loop) {
    if (loop != lastLoop_) {
        StartLoop(loop);
        if (halted()) return;
    }
    const double d = duration_;
    PlayTo(std::clamp(p * d, 0.0, d));
}

void Sequence::StartLoop(int loop) {
    // A long frame may have skipped the end of the loop that just ended.
    const bool wasBackward = loopType_ == LoopType::Yoyo && lastLoop_ % 2 == 1;
    PlayTo(wasBackward ? 0.0 : static_cast<double>(duration_));
    lastLoop_ = loop;
    if (halted() || loopType_ == LoopType::Yoyo) return;
    PlayTo(0.0);
    for (Item& item : items_)
        item.fired = false;
}

void Sequence::PlayTo(double w) {
    const bool forward = w >= lastTime_;
    lastTime_ = w;
    const size_t n = items_.size();
    for (size_t k = 0; k < n; ++k) {
        Item& item = items_[forward ? k : n - 1 - k];
        if (item.tween) {
            SeekItem(item, w);
        } else if (forward && !item.fired && w + kTimeSlack >= item.start) {
            item.fired = true;
            item.callback();
        }
        if (halted()) return;  // a callback killed the sequence
    }
}

void Sequence::SeekItem(Item& item, double w) {
    if (item.pos < 0.0 && w < item.start) return;
    const double local = std::clamp(w - item.start, 0.0, item.extent);
    if (local == item.pos) return;
    item.pos = local;
    item.tween->Seek(local);
}

int Sequence::KillWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    if (killed_) return 0;
    if (match(*this)) {
        Kill(complete);
        return 1;
    }
    // By index: a completion callback may still add to a sequence that has not started.
    int count = 0;
    for (size_t i = 0; i < items_.size(); ++i)
        if (Tween* t = items_[i].tween) count += t->KillWhere(match, complete);
    return count;
}

}  // namespace fc
