#pragma once
/// The car wash: its bay, barrier and button, and the coins its customers leave.

#include "platform/scene/Behaviour.h"

namespace fc {

class CarMovement;
class GameManager;
class GameObject;
class WashOnay;

class Wash : public Behaviour {
public:
    /// Coin units waiting at the wash's coin spot.
    int paramiktari = 0;
    /// Anger units among the waiting coin units.
    int angerparamiktari = 0;
    /// The spot where the wash's coin piles are laid.
    GameObject* coinalma = nullptr;
    /// The car in the bay; none when the bay is free.
    CarMovement* cm = nullptr;
    /// The confirmation zone at the barrier.
    WashOnay* wo = nullptr;
    /// Game state: `otoyikadi`.
    GameManager* gm = nullptr;
    /// Guide arrow over the confirmation zone.
    GameObject* arrow2 = nullptr;

    /// Starts the endless bob and spin of a guide arrow.
    void AnimateArrow(GameObject* arrow);

private:
    float moveDistance = 1.0f;
    float moveDuration = 1.0f;
    float rotationSpeed = 90.0f;
};

}  // namespace fc
