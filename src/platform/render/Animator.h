#pragma once
/// Animation state as plain data: bool parameters, the state being played and how long it has
/// played, and end events per state. The renderer reads it; clips themselves are the renderer's.
///
/// A state with a length fires its end listeners once per play when its time reaches the length
/// (every length for a looping state). Disabling the animator freezes it; switching it (or its
/// object) on again plays the default state from its start, as a freshly shown model does.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace fc {

class Animator : public Behaviour {
public:
    /// State played from the start whenever the animator comes alive; empty: keep the current.
    std::string defaultState;

    /// Sets a bool parameter.
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    /// The parameter's value; false for one never set.
    bool GetBool(const std::string& name) const;
    /// Every parameter set so far.
    const std::map<std::string, bool>& bools() const { return bools_; }

    /// Declares a state's length in seconds (0: never ends) and whether it loops.
    void SetStateLength(const std::string& state, float seconds, bool loop = false);
    /// Attaches a listener run each time `state` reaches its end.
    void OnStateEnd(const std::string& state, std::function<void()> fn);

    /// Plays a state from its start.
    void Play(const std::string& state);
    /// The state being played (empty before any).
    const std::string& currentState() const { return current_; }
    /// Seconds the current state has played.
    float stateTime() const { return time_; }
    /// True once a non-looping current state has reached its end.
    bool stateEnded() const { return ended_; }

    /// Plays the default state from its start.
    void OnEnable() override;
    /// Advances the current state and fires its end listeners.
    void Update(float dt) override;

private:
    struct State {
        float length = 0.0f;
        bool loop = false;
        std::vector<std::function<void()>> onEnd;
    };
    void FireEnd(const std::string& state);

    std::map<std::string, bool> bools_;
    std::map<std::string, State> states_;
    std::string current_;
    float time_ = 0.0f;
    bool ended_ = false;
};

}  // namespace fc
