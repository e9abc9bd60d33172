#pragma once
/// One wheel station beside the lift: where the attendant puts the air hose on one tyre.
///
/// The stations are chained: the air machine opens the first, and each one, once its tyre is
/// full (more than three seconds of frame time) and the hose has been taken off again, opens the
/// next, the last one the air machine. Putting the hose on shows that wheel's air connector on
/// the lifted car and points the hose at its valve; the station's gauge rises and then flashes.
/// The attendant has to step out and in again to take the hose off.

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class AirMachine;
class CarMovement;
class Collider;
class GameObject;
class SpringMeshStretch;
class SpriteRenderer;
class benzin;

class WheelAir : public Behaviour {
public:
    /// Seconds a tyre takes; it is full once strictly more have passed.
    static constexpr float kFillSeconds = 3.0f;
    /// Wheel numbers.
    static constexpr int kRightFront = 1;
    static constexpr int kLeftFront = 2;
    static constexpr int kRightRear = 3;
    static constexpr int kLeftRear = 4;

    /// The next station; none for the last one.
    WheelAir* wa = nullptr;
    /// The hose is on this wheel and filling runs.
    bool takti = false;

private:
    /// Seconds since the hose went on.
    float time = 0.0f;

public:
    /// The station's pressure gauge.
    SpriteRenderer* sr = nullptr;
    /// The tyre is full: the hose may be taken off.
    bool takepompa = false;
    /// The air machine of this lift.
    AirMachine* am = nullptr;
    /// The lift slot; its `car` is the car being served.
    fc::benzin* benzin = nullptr;
    /// Which wheel: 1 right front, 2 left front, 3 right rear, 4 left rear.
    int number = kRightFront;
    /// The gauge's colour saved at activation.
    fc::Color Color;
    /// Where the gauge rests (empty); it rises to local Y 0 as the tyre fills.
    Vec3 gaugeRest{-0.2f, -37.0f, 0.2f};

    /// Resets the timer and flags, and saves the gauge's colour.
    void OnEnable() override;
    /// Counts filling time while the hose is on.
    void Update(float dt) override;
    /// The attendant puts the hose on, or takes it off once the tyre is full.
    void OnTriggerEnter(Collider& other) override;
    /// Hose on: the hand end hides, this wheel's connector shows, the hose runs to its valve.
    void Takti();
    /// Hose off: every connector hides, the hose runs back to the hand end.
    void Cikartti();

    /// Seconds of filling so far.
    float filledSeconds() const { return time; }
    /// The wheel position (valve) of the served car that `number` names, or none.
    GameObject* Valve() const;

private:
    CarMovement* ServedCar() const;
    SpringMeshStretch* Hose() const;
    void StartGauge();
    void ResetGauge();
    void Pulse() const;
};

}  // namespace fc
