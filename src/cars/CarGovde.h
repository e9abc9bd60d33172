#pragma once
/// The body of a customer car (child 0 of the car): reacts to the route markers its trigger
/// enters. It sets the car's target heading and current marker, starts and stops the car with
/// speed tweens, makes the customer pay at the exit of a slot or of the wash, and sends the car
/// back to the pool at the end of the road.
///
/// Road and wash markers are known by their tags; the markers of the held slot by identity, since
/// the slot search and the slot's release copy them in here.

#include <functional>

#include "platform/scene/Behaviour.h"

namespace fc {

class CarMovement;
class GameObject;
class PlayerController;
class Wash;

class CarGovde : public Behaviour {
public:
    /// The car this body belongs to.
    CarMovement* cm = nullptr;
    // Markers of the slot held or just left; none when not in use.
    /// Where the car turns off the road toward the slot.
    GameObject* girisyeri = nullptr;
    /// On the way in to the slot.
    GameObject* pompagiris = nullptr;
    /// On the way in, after `pompagiris`.
    GameObject* pompadonus = nullptr;
    /// The slot's exit, where the customer pays.
    GameObject* popmacikis = nullptr;
    /// Brings the car back to the road.
    GameObject* yoladonus = nullptr;
    /// The object of the slot taken at the last search.
    GameObject* istasyon = nullptr;
    /// Lays the coin piles.
    PlayerController* playerController = nullptr;
    /// The car-wash bay.
    Wash* wash = nullptr;
    /// 1 when the customer turned angry while waiting; taken by the next payment.
    int anger = 0;

    /// Reacts to the road, wash or slot marker the body has entered.
    void OnTriggerEnter(Collider& other) override;

    /// Pays one coin unit at a coin spot: a pile at `coinalma`, an anger unit if angry.
    void PayUnit(GameObject* coinalma, int& paramiktari, int& angerparamiktari);

private:
    void TakeHeading(GameObject* marker);
    void RoadMarkers(GameObject* marker);
    void WashMarkers(GameObject* marker);
    void SlotMarkers(GameObject* marker);
    void StopAtEntrance(GameObject* marker);
    void StopAtWashQueue();
    void ReturnToPool();
    void PayAtSlotExit(GameObject* marker);
    void TweenSpeed(float to, float duration, std::function<void()> done);
};

}  // namespace fc
