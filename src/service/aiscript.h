#pragma once
/// A hired worker who walks the station on the navigation mesh and serves pumps or the wash.
///
/// Only what the fuelling zones use lives here so far: the agent, the chosen target, the nozzle
/// holder, the fuel point being carried to, the sleep flags and `Geldi`. The worker object's
/// child 1 is its sleep bubble; its trigger collider is a child tagged "aicalisan".

#include "platform/scene/Behaviour.h"

namespace fc {

class GameObject;
class NavAgent;
class Transform;

class aiscript : public Behaviour {
public:
    /// Moves the worker; destination and stopped flag are used.
    NavAgent* agent = nullptr;
    /// The work point chosen now (a pump zone or a wash prompt); none when none.
    Transform* sectigi = nullptr;
    /// The worker's nozzle holder; its parent is the nozzle-in-hand visual.
    GameObject* pompa = nullptr;
    /// The fuel point the worker carries a nozzle to; none when none.
    GameObject* pompaa = nullptr;
    /// The worker is asleep.
    bool uyudu = false;
    /// The worker has already been sent to a waiting spot.
    bool beklemealanisecti = false;
    /// Sleeping is forbidden (while a car is on the lift).
    bool uyuyamaz = false;

    /// Sent on to `target` (the fuel point, when a nozzle has been taken); ignored while asleep.
    void Geldi(Transform* target);

    /// The sleep bubble (child 1 of the worker object), or none.
    GameObject* sleepBubble() const;
};

}  // namespace fc
