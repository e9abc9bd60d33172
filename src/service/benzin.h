#pragma once
/// A service slot (fuel pump, charger or lift): where one customer car stops and pays.
///
/// The behaviour's enabled flag means the slot is open; slots of areas not yet bought start
/// disabled and are enabled when their area opens. A searching car claims the slot by writing
/// `car` and `dolu`; the slot notices the arrival of that car's body (child 0), stops it, and then
/// either shows its interaction object (pump, lift) or charges the car by itself (charger).
/// `Mission`, `Elektrikli` and `Lastik` send a served car away.

#include <vector>

#include "cars/ComponentMemo.h"
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class CarMovement;
class GameManager;
class GameObject;
class LineRenderer;

class benzin : public Behaviour {
public:
    /// The customer car assigned to the slot; none when free.
    GameObject* car = nullptr;
    /// Marker where the assigned car turns off toward the slot.
    GameObject* girisyeri = nullptr;
    /// The slot is taken.
    bool dolu = false;
    /// Shown once the car stands still: the pump or lift interaction zone; none for a charger.
    GameObject* interact = nullptr;
    /// Marker on the way in.
    GameObject* pompagiris = nullptr;
    /// Marker on the way in, after `pompagiris`.
    GameObject* pompadonus = nullptr;
    /// Exit marker, where the car pays.
    GameObject* pompacikis = nullptr;
    /// Marker that brings the car back to the road.
    GameObject* yoladonus = nullptr;
    /// Coin units waiting at the slot's coin spot.
    int paramiktari = 0;
    /// Anger units among the waiting coin units.
    int angerparamiktari = 0;
    /// The car being served; set at arrival.
    CarMovement* cm = nullptr;
    /// The spot where this slot's coin piles are laid.
    GameObject* coinalma = nullptr;
    /// Charger only: the charger with its cable hung up.
    GameObject* kabloluelek = nullptr;
    /// Charger only: the charger with its cable off the hook; carries the cable line.
    GameObject* kablosuzele = nullptr;
    /// Game state, read for `elektriklisure`.
    GameManager* gameManager = nullptr;

    /// Arrival of the assigned car's body: stop it, then serve.
    void OnTriggerEnter(Collider& other) override;
    /// Keeps the charger cable on the car's plug while it hangs off the hook.
    void Update(float dt) override;

    /// Releases a fuelled car forward; the slot stays taken until the nozzle is hung back.
    void Mission();
    /// Ends a charge: frees the slot and backs the car out.
    void Elektrikli();
    /// Sends a car off the lift: frees the slot and backs the car off.
    void Lastik();

    /// The point the charger cable ends at while charging; none otherwise.
    GameObject* cableEnd() const { return cableEnd_; }

private:
    void Arrived(CarMovement* car);
    void StartCharging(CarMovement* car);
    void DrawCable();
    void Depart(CarMovement* car, float duration, bool driveOnAfter);

    GameObject* cableEnd_ = nullptr;
    // The cable's line, and its two points rebuilt in place every frame it is drawn.
    ComponentMemo<LineRenderer> cableLine_;
    std::vector<Vec3> cablePoints_ = std::vector<Vec3>(2);
};

}  // namespace fc
