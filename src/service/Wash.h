#pragma once
/// The car wash's bay: the car inside it, the stop of that car, the end of its run (`Bitti`), the
/// guide arrows of the first wash and the coins its customers leave.
///
/// A wash customer let in at the barrier (`WashOnay`) rolls into the bay; the bay closes the
/// barrier behind it and stops it 2.5 s later (`Dur`), then shows the button prompt. The button
/// (`WashButton`) starts the run; when the machine's run ends `Bitti` sends the car out and asks
/// the next car at the barrier in.

#include "platform/scene/Behaviour.h"

namespace fc {

class CarMovement;
class Collider;
class GameManager;
class GameObject;
class Transform;
class WashOnay;
class WashSad;
class aiscript;

class Wash : public Behaviour {
public:
    /// A car stands in the bay, stopped, waiting for or in its run.
    bool dolu = false;
    /// The car in the bay; none when the bay is free.
    CarMovement* cm = nullptr;
    /// Coin units waiting at the wash's coin spot.
    int paramiktari = 0;
    /// Anger units among the waiting coin units.
    int angerparamiktari = 0;
    /// The spot where the wash's coin piles are laid.
    GameObject* coinalma = nullptr;
    /// The wash button prompt (the visible marker of the button zone).
    Transform* interact = nullptr;
    /// The confirmation zone at the barrier.
    WashOnay* wo = nullptr;
    /// The washer (not used by the bay itself).
    aiscript* ais = nullptr;
    /// Game state: `otoyikadi`.
    GameManager* gm = nullptr;
    /// Guide arrow over the wash button.
    GameObject* arrow1 = nullptr;
    /// Guide arrow over the confirmation zone.
    GameObject* arrow2 = nullptr;
    /// A third guide arrow (scenery).
    GameObject* arrow3 = nullptr;
    /// The bay's mood clock; its own bubble is hidden when a run ends.
    WashSad* ws = nullptr;

    /// Barrier closing behind it, car rolling in, stop after a while; only into a free bay.
    void OnTriggerEnter(Collider& other) override;
    /// Brings the car in the bay to a stop and shows the button prompt.
    void Dur();
    /// Ends the run of the car in the bay: it drives out; the next car is asked in.
    void Bitti();
    /// Starts the endless bob and spin of a guide arrow.
    void AnimateArrow(GameObject* arrow);

    /// Seconds a car rolls on into the bay before it is stopped.
    static constexpr float kStopDelay = 2.5f;
    /// Seconds of its stop.
    static constexpr float kStopSeconds = 0.5f;
    /// Scale the button prompt rests at, and the scale its pulse reaches.
    static constexpr float kPromptScale = 0.05f;
    static constexpr float kPromptPulse = 0.04f;

private:
    void ShowButtonPrompt();
    void ResetCar(CarMovement& car);

    float moveDistance = 1.0f;
    float moveDuration = 1.0f;
    float rotationSpeed = 90.0f;
};

}  // namespace fc
