/*
 * Skips repeated writes by comparing with the animator's own stored bool through a remembered
 * pointer.
 */
#include "core/AnimatorFlag.h"

#include "platform/render/Animator.h"

namespace fc {

void AnimatorFlag::Set(Animator& a, bool value) {
    if (&a == of_ && value_ && *value_ == value) return;
    a.SetBool(name_, value);
    of_ = &a;
    value_ = &a.bools().find(name_)->second;
}

}  // namespace fc
