/*
 * Keeps a clock for one current state and runs that state's end listeners when the clock reaches
 * its length. Play resets the clock, Update advances it, and listeners may call back into Play
 * while Update is still looping.
 */
#include "platform/render/Animator.h"

namespace fc {

bool Animator::GetBool(const std::string& name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetStateLength(const std::string& state, float seconds, bool loop) {
    State& s = states_[state];
    s.length = seconds > 0.0f ? seconds : 0.0f;
    s.loop = loop;
}

void Animator::OnStateEnd(const std::string& state, std::function<void()> fn) {
    states_[state].onEnd.push_back(std::move(fn));
}

void Animator::Play(const std::string& state) {
    current_ = state;
    time_ = 0.0f;
    ended_ = false;
}

void Animator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update(float dt) {
    if (current_.empty() || ended_) return;
    time_ += dt;
    const auto it = states_.find(current_);
    if (it == states_.end() || it->second.length <= 0.0f) return;
    // Copied because a listener's Play overwrites current_, and the loop compares against the old
    // name to stop.
    const std::string playing = current_;
    const float length = it->second.length;
    // A looping state may pass its end more than once in a long frame.
    while (time_ >= length && current_ == playing && !ended_) {
        if (it->second.loop) {
            // Keeps the overshoot: length 1 at time 2.5 fires twice and leaves 0.5.
            time_ -= length;
        } else {
            // Set before the listeners run, so a Play from one of them is not overwritten.
            time_ = length;
            ended_ = true;
        }
        FireEnd(playing);
    }
}

void Animator::FireEnd(const std::string& state) {
    // Copy: a listener may play another state or attach listeners.
    const std::vector<std::function<void()>> listeners = states_[state].onEnd;
    for (const auto& fn : listeners)
        fn();
}

}  // namespace fc
