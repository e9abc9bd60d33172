#pragma once
/// One bool parameter of an animator, written only when it would change. `Animator::SetBool`
/// looks the name up in the animator's map on every call, though a figure's "run" flag is set
/// every frame and changes a few times a minute.

#include <string>
#include <utility>

namespace fc {

class Animator;

class AnimatorFlag {
public:
    /// The flag of that name.
    explicit AnimatorFlag(std::string name) : name_(std::move(name)) {}

    /// `a.SetBool(name, value)`, skipped while `a` already holds `value` for it.
    void Set(Animator& a, bool value);

private:
    std::string name_;
    // Where `of_` keeps the value: an animator's entries are never taken out, so the place
    // holds while it is the animator asked about.
    const Animator* of_ = nullptr;
    const bool* value_ = nullptr;
};

}  // namespace fc
