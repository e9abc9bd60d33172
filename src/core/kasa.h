#pragma once
/// A cash desk: spins and pulses its body (child 0); an attendant standing still on it opens the
/// reward popup behind the dim panel. Pressing it declines the offer: the desk hides and a new
/// one is shown 30 s later by the `GameReward` on the desk's parent.

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class GameObject;
class UIScript;

class kasa : public Behaviour {
public:
    /// Seconds after a decline before the next desk is shown.
    static constexpr float kNewDeskSeconds = 30.0f;
    /// Joystick inputs shorter than this count as standing still.
    static constexpr float kStillThreshold = 0.1f;

    /// Spin of the body in degrees per second.
    float rotationSpeed = 100.0f;
    /// Pulse frequency factor.
    float scaleSpeed = 2.0f;
    /// Pulse amplitude.
    float scaleAmount = 0.5f;

private:
    Vec3 initialScale{1.0f};
    float scaleFactor = 0.0f;
    // The turn of one frame, for the angle it was built for (frames are mostly alike).
    bool spinBuilt_ = false;
    float spinAngle_ = 0.0f;
    Quat spinStep_ = QuatIdentity();

public:
    /// The reward popup, scaled between 0 and 1.
    GameObject* earnmoneyui = nullptr;
    /// Menus: the dim panel behind the popup.
    UIScript* uis = nullptr;
    /// The popup has been opened for this appearance of the desk.
    bool durdu = false;

    /// Remembers the body's scale as the pulse's rest.
    void Start() override;
    /// Spins and pulses the body.
    void Update(float dt) override;
    /// An attendant standing still on the desk opens the popup, once per appearance.
    void OnTriggerStay(Collider& other) override;
    /// Declines the offer: hides the desk and the popup, a new desk follows in 30 s.
    void OnPress() override;
    /// A hidden desk may open its popup again when it is next shown.
    void OnDisable() override;
    /// Shows a new desk through the scheduler on the desk's parent.
    void Yenikasa();
};

}  // namespace fc
