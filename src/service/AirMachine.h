#pragma once
/// The lift's air machine zone, shown once the car is up: the attendant takes the air hose
/// here (which opens the first wheel station) and, after the fourth tyre, hangs it back here
/// (which shows the lift zone again so that the car can be lowered).
///
/// Only the attendant's collider counts: a car, a worker or the cat passing by does nothing.

#include "platform/scene/Behaviour.h"

namespace fc {

class Collider;
class GameObject;
class LiftInteract;
class WheelAir;

class AirMachine : public Behaviour {
public:
    /// The lift zone shown again when the hose is hung back.
    LiftInteract* li = nullptr;
    /// The first wheel station.
    WheelAir* wa = nullptr;
    /// The hose is out and tyres are being filled.
    bool mission = false;
    /// The hose in use; carries the cable (`SpringMeshStretch`).
    GameObject* kablo1 = nullptr;
    /// The hose hanging on the machine.
    GameObject* kablo2 = nullptr;

    /// Takes the hose, or hangs it back once the tyres are done.
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace fc
