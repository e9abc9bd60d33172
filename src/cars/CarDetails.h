#pragma once
/// The parts that make a body model read as a car at a glance: a roof over the glass, head and
/// tail lights, bumpers and a grille, hub caps, and the trim of each kind (the luxury models
/// wear chrome and gold, the sport model a wing, the SUV roof rails, the electric truck a light
/// bar). All are drawn parts only, added after the model's working parts so that no child a
/// behaviour reaches moves.

#include <vector>

#include "cars/CarModels.h"

namespace fc {

class GameObject;
class Scene;

/// Adds the details of `model` (a body of kind `kind`, its glass cabin `cabinHeight` tall) to
/// the model object; `wheels` get hub caps.
void AddCarDetails(Scene& scene, GameObject* model, CarModel kind, float cabinHeight,
                   const std::vector<GameObject*>& wheels);

/// The luxury bodies (they pay twice for fuel and come during VIP time).
inline bool IsLuxury(CarModel kind) {
    return kind == CarModel::sport || kind == CarModel::suv;
}

}  // namespace fc
