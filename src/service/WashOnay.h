#pragma once
/// The wash's confirmation zone at the barrier: the car waiting there and its prompt.

#include "platform/scene/Behaviour.h"

namespace fc {

class CarMovement;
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
    /// The barrier arm.
    GameObject* bariyer = nullptr;
};

}  // namespace fc
