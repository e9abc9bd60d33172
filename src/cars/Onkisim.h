#pragma once
/// The front sensor of a customer car's body model: a trigger ahead of the car that stops the car
/// while another customer car ("cardis") or the attendant ("Player") is in front of it.
///
/// Two cars whose sensors see each other would wait for ever; the one with the higher `sira`
/// then shifts the other car's body box back by one unit for two seconds, once per meeting, which
/// can end its own contact so that it drives on first. Every push is taken back by its own
/// delayed `AA`, so overlapping pushes never leave a box shifted.

#include <deque>
#include <set>

#include "cars/ComponentMemo.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class BoxCollider;
class CarMovement;

class Onkisim : public Behaviour {
public:
    /// The car this sensor belongs to.
    CarMovement* cm = nullptr;
    /// Armed when the sensor meets a car; disarmed once it has pushed that car back.
    bool gerial = false;
    /// The car in front, as last seen.
    CarMovement* onundekicm = nullptr;
    /// The body box pushed back longest ago and not yet taken back; none otherwise.
    BoxCollider* bc = nullptr;

    /// A car or the attendant in front stops the car; a car arms the push-back.
    void OnTriggerEnter(Collider& other) override;
    /// Keeps the car stopped; of two cars seeing each other the higher order pushes the other back.
    void OnTriggerStay(Collider& other) override;
    /// The way is clear: the car starts again.
    void OnTriggerExit(Collider& other) override;
    /// Switched off while it sees someone (at a slot's markers, at the wash barrier): no exit
    /// will come, so the car is let go as an exit would, or it would stand there for ever.
    void OnDisable() override;

    /// Takes back the oldest pending push (z of the box centre minus 1).
    void AA();

    /// Seconds a pushed box stays shifted.
    static constexpr float kPushSeconds = 2.0f;

private:
    void PushBack(BoxCollider* box);
    // Boxes pushed and not yet taken back, oldest first (every push waits the same time).
    std::deque<BoxCollider*> pushed_;
    // Cars and the attendant inside the sensor now.
    std::set<const Collider*> seen_;
    // The car in front's movement, found once per meeting rather than at every stay.
    ComponentMemo<CarMovement> frontCar_;
};

}  // namespace fc
