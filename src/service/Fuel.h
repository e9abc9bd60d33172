#pragma once
/// The fuel point beside a car's filler, open from the moment a nozzle is taken at its pump until
/// the nozzle comes out of the car.
///
/// The carrier that took the nozzle walks in to put it into the filler; fuelling then takes more
/// than ten seconds of frame time and fills the car's gauge. Once complete, the same carrier
/// standing in the point (with empty hands) takes the nozzle out: the car is released at once
/// and the pump zone opens again for hanging the nozzle back. A worker may doze off at the car.

#include "cars/FuelCapParts.h"
#include "platform/scene/Behaviour.h"
#include "service/MoodClock.h"

namespace fc {

class CarMovement;
class Collider;
class GameObject;
class InteractPomp;
class SpriteRenderer;
class Toggle;
struct FuelCarrier;

class Fuel : public Behaviour {
public:
    /// Seconds of fuelling; it completes once strictly more have passed.
    static constexpr float kFuelSeconds = 10.0f;

    /// The pump this point belongs to.
    InteractPomp* ip = nullptr;
    /// The served car's fuel cap, bound at activation.
    GameObject* pompa = nullptr;
    /// Haptic switch of the settings; pulses only while on.
    Toggle* habtictoggle = nullptr;
    /// The nozzle is in the car and fuelling runs.
    bool takti = false;

private:
    /// Seconds since the nozzle went in.
    float time = 0.0f;
    /// The parts of `pompa`, bound with it.
    FuelCapParts cap_;

public:
    /// Fuelling is complete: the nozzle may be taken out (and later hung back).
    bool takepompa = false;
    /// The served car's fuel icon, bound at activation.
    SpriteRenderer* sr = nullptr;
    /// The tagged collider object of the worker that put the nozzle in.
    GameObject* ai = nullptr;
    /// The waiting customer's mood clock.
    MoodClock mood;

    /// Starts the clock and binds the served car's cap and fuel icon.
    void OnEnable() override;
    /// Counts fuelling time while the nozzle is in.
    void Update(float dt) override;
    /// Puts the nozzle in, or takes it out once fuelling is complete.
    void OnTriggerEnter(Collider& other) override;
    /// Takes the nozzle out for a carrier waiting inside once fuelling is complete.
    void OnTriggerStay(Collider& other) override;
    /// Settles the mood clock.
    void OnDisable() override;
    /// One chance in thirty that the worker who put the nozzle in falls asleep.
    void AISleep();
    /// Mood clock: the served customer turns sad.
    void Sad();
    /// Mood clock: the served customer turns angry.
    void Angry();

    /// Seconds of fuelling so far.
    float fuelledSeconds() const { return time; }

private:
    CarMovement* ServedCar() const;
    bool TakenBy(const FuelCarrier& c) const;
    bool MayInsert(const FuelCarrier& c) const;
    bool MayTakeOut(const FuelCarrier& c) const;
    void Insert(const FuelCarrier& c);
    void StartFilling();
    void Flash(SpriteRenderer* icon);
    void TakeOut(const FuelCarrier& c);
    void ReleaseCar();
    void Rearm();
    void Pulse() const;
};

}  // namespace fc
