#pragma once
/// The wash's confirmation zone at the barrier: registers the car waiting to be let in and, when
/// the attendant or the washer steps in while its prompt is shown, opens the barrier and lets
/// that car roll into the bay.
///
/// Only one car is registered at a time: a car that arrives while another is registered is
/// taken up once that one has gone in and it stands at the wait point itself.

#include "platform/scene/Behaviour.h"

namespace fc {

class CarMovement;
class Collider;
class GameManager;
class GameObject;
class Wash;
class aiscript;

class WashOnay : public Behaviour {
public:
    /// The washer.
    aiscript* ais = nullptr;
    /// The bay.
    Wash* wash = nullptr;
    /// The confirmation prompt, shown while a car waits to be let in.
    GameObject* interact = nullptr;
    /// The car waiting at the barrier; none when none.
    CarMovement* cm = nullptr;
    /// Game state (not read).
    GameManager* gm = nullptr;
    /// The barrier arm; open is local rotation (0, 0, -90), closed (0, 0, 0).
    GameObject* bariyer = nullptr;

    /// Seconds the barrier takes to open or close.
    static constexpr float kBarrierSeconds = 2.0f;

    /// A car arriving is registered; a carrier stepping in confirms it.
    void OnTriggerEnter(Collider& other) override;
    /// A carrier standing in confirms; a car left waiting unregistered is taken up.
    void OnTriggerStay(Collider& other) override;

    /// Swings the barrier arm up.
    void OpenBarrier();
    /// Swings the barrier arm down (once it is up, when it is still rising).
    void CloseBarrier();

private:
    void Register(CarMovement& car);
    void Contact(Collider& other);
    void Confirm(bool byPlayer);
    void SendWasherBack();
    CarMovement* CarOf(Collider& other) const;
    bool PromptShown() const;

    bool opening_ = false;
    bool closeAfter_ = false;
};

}  // namespace fc
