#pragma once
/// A pressable control: an interactable flag and click listeners.

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace fc {

class Button : public Component {
public:
    /// Takes clicks only while true.
    bool interactable = true;
    /// Click listeners, run in order.
    std::vector<std::function<void()>> onClick;
    /// Runs the listeners if the button is interactable and its object is active.
    void Click();
};

}  // namespace fc
