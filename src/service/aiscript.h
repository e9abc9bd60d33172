#pragma once
/// A hired worker who walks the station on the navigation mesh and serves pumps (`pompaci`) or
/// the car wash (`yikamaci`).
///
/// Between jobs it waits at a waiting spot; each frame it picks the first work point of its
/// `targets` that wants doing and walks there; the pump and wash zones do the work when its
/// collider (a child tagged "aicalisan") touches them. A pump worker idling exactly on its spot
/// may fall asleep (one draw in thirty every 4 s) and then does nothing until the attendant
/// bumps into it. Child 1 of the worker object is its sleep bubble.

#include <vector>

#include "core/AnimatorFlag.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class Animator;
class GameObject;
class NavAgent;
class Transform;

class aiscript : public Behaviour {
public:
    /// Moves the worker; destination, stopped flag and velocity are used.
    NavAgent* agent = nullptr;
    /// Work points in priority order: pump zones (pump worker), wash prompts (washer).
    std::vector<Transform*> targets;
    /// Set when the worker heads to its chosen target.
    bool secti = false;
    /// First waiting spot.
    Transform* waitingArea = nullptr;
    /// Second waiting spot (pump worker).
    Transform* waitingarea2 = nullptr;
    /// The work point chosen now (a pump zone or a wash prompt); none when none.
    Transform* sectigi = nullptr;
    /// The worker's nozzle holder; its parent is the nozzle-in-hand visual.
    GameObject* pompa = nullptr;
    /// Not used by the logic.
    bool pompatak = false;
    /// The fuel point the worker carries a nozzle to; none when none.
    GameObject* pompaa = nullptr;
    /// Worker animation; bool parameter "run".
    Animator* anim = nullptr;
    /// Not used by the logic.
    float magnitude = 0.0f;
    /// This worker serves pumps.
    bool pompaci = false;
    /// This worker serves the car wash.
    bool yikamaci = false;
    /// The worker is asleep.
    bool uyudu = false;
    /// The camera; the sleep bubble faces it.
    GameObject* cam = nullptr;
    /// Seconds idled on a waiting spot.
    float time = 0.0f;
    /// The pump worker has already been sent to a waiting spot.
    bool beklemealanisecti = false;
    /// Sleeping is forbidden (while a car is on the lift).
    bool uyuyamaz = false;

    /// Walking speed from which the run animation plays.
    static constexpr float kRunSpeed = 3.0f;
    /// Seconds on a waiting spot between two sleep draws.
    static constexpr float kSleepEvery = 4.0f;

    /// Animation, bubble, choice of a target and the walk to it, the idle timer.
    void Update(float dt) override;
    /// Wakes up when the attendant bumps into it.
    void OnCollisionEnter(Collision& collision) override;

    /// The first target that wants doing now, or none.
    Transform* GetActiveTarget() const;
    /// Sent on to `target` (the fuel point, when a nozzle has been taken); ignored while asleep.
    void Geldi(Transform* target);
    /// One draw in thirty: falls asleep.
    void RandomUyku();

    /// The sleep bubble (child 1 of the worker object), or none.
    GameObject* sleepBubble() const;
    /// Standing exactly (x and z) on one of its waiting spots.
    bool OnWaitingSpot() const;

private:
    void Idle(float dt);
    void HeadToTarget();
    bool TargetStale() const;
    bool Qualifies(const Transform* target) const;
    bool HoldingNozzle() const;

    // The animator's "run" flag.
    AnimatorFlag run_{"run"};
};

}  // namespace fc
