#pragma once
/// The pulsing ring marker on the ground at a pump: breathes between scale 1 and 1.5 while shown.

#include "platform/scene/Behaviour.h"

namespace fc {

class pompayuvarlak : public Behaviour {
public:
    /// Starts the endless pulse from scale 1.
    void OnEnable() override;
    /// Stops the pulse where it is.
    void OnDisable() override;
};

}  // namespace fc
