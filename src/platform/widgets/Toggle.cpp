/*
 * Holds an on/off state that Click flips through SetIsOn, which stores the new state before
 * calling the listeners, so one that reads isOn sees it.
 */
#include "platform/widgets/Toggle.h"

#include "platform/scene/GameObject.h"

namespace fc {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    // Copy: a listener may attach or detach listeners.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& l : listeners)
        l.fn(on);
}

void Toggle::Click() {
    if (!interactable || !gameObject() || !gameObject()->activeInHierarchy()) return;
    SetIsOn(!isOn_);
}

Toggle::ListenerId Toggle::AddListener(std::function<void(bool)> fn) {
    const ListenerId id = nextId_++;
    listeners_.push_back({id, std::move(fn)});
    return id;
}

// Ids count up and are not reused, so an old id removes nothing.
void Toggle::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

}  // namespace fc
