#pragma once
/// The wash button zone: the attendant or the washer stepping in while the button prompt is shown
/// starts the run of the car in the bay. The run is the wash machine's "yikama1" state; its end
/// (and this behaviour's activation) ends the run through the bay's `Bitti`.

#include "platform/scene/Behaviour.h"

namespace fc {

class Animator;
class CarMovement;
class Collider;
class Toggle;
class Wash;
class aiscript;

class WashButton : public Behaviour {
public:
    /// The machine's state that washes a car.
    static constexpr const char* kRunState = "yikama1";
    /// Seconds of a run; the progress display fills over the same time.
    static constexpr float kRunSeconds = 20.0f;

    /// The bay.
    Wash* wash = nullptr;
    /// The wash machine's animator.
    Animator* animator = nullptr;
    /// The washer.
    aiscript* ais = nullptr;
    /// Haptic switch of the settings; pulses only while on.
    Toggle* habtictoggle = nullptr;

    /// Ends a run when the machine's run state ends.
    void OnLoad() override;
    /// Ends whatever run there is and stops the machine.
    void OnEnable() override;
    /// Starts the run for the carrier that walked in.
    void OnTriggerEnter(Collider& other) override;
    /// As entering, for a carrier standing in the zone.
    void OnTriggerStay(Collider& other) override;

private:
    void Contact(Collider& other, bool entered);
    void StartRun(CarMovement& car);
    void Flash(CarMovement* car);
    void EndRun();
    void ReleaseWasher(bool entered);
    bool Ready() const;
};

}  // namespace fc
