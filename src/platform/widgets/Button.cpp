#include "platform/widgets/Button.h"

#include "platform/scene/GameObject.h"

namespace fc {

void Button::Click() {
    if (!interactable || !gameObject()->activeInHierarchy()) return;
    // Copy: a listener may add or remove listeners.
    auto listeners = onClick;
    for (auto& fn : listeners) fn();
}

}  // namespace fc
