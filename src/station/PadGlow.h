#pragma once
/// Lights a pad up while the attendant stands on it, so that a player can tell at a glance
/// that the zone (or spot) has noticed them. Sits on the object carrying the trigger.

#include "platform/base/Color.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class Renderer;

class PadGlow : public Behaviour {
public:
    /// The pad drawn lit.
    Renderer* pad = nullptr;
    /// The pad's tint while lit (over its material: brighter and more opaque).
    Color litTint{1.35f, 1.25f, 1.35f, 1.6f};

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

    /// Lit now.
    bool lit() const { return inside_ > 0; }

private:
    void Show();
    int inside_ = 0;
};

}  // namespace fc
