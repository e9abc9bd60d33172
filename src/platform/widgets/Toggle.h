#pragma once
/// An on/off switch of the interface with value-change listeners that can be attached and
/// detached.

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace fc {

class Toggle : public Component {
public:
    /// Identifies an attached listener.
    using ListenerId = int;

    /// Presses are ignored while false.
    bool interactable = true;

    /// The value.
    bool isOn() const { return isOn_; }
    /// Sets the value; the listeners hear it when it changes.
    void SetIsOn(bool on);
    /// Sets the value without telling the listeners (scene set-up, restores).
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    /// The user presses the toggle: flips it if interactable and its object is active.
    void Click();

    /// Attaches a listener of value changes; returns its id for RemoveListener.
    ListenerId AddListener(std::function<void(bool)> fn);
    /// Detaches one listener.
    void RemoveListener(ListenerId id);
    /// Detaches every listener.
    void RemoveAllListeners() { listeners_.clear(); }
    /// Listeners attached now.
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

private:
    struct Listener {
        ListenerId id;
        std::function<void(bool)> fn;
    };
    bool isOn_ = false;
    ListenerId nextId_ = 1;
    std::vector<Listener> listeners_;
};

}  // namespace fc
