#pragma once
/// Builders of the pooled cars: the customer car with its body, five body models, fuel cap,
/// service icons and mood bubble, and the passing car with its five painted models.
///
/// Customer car ("cardis"; CarMovement, solid body box, kinematic body), children:
///   0 "Body"        CarGovde, trigger box, tag "car" (the spawn point counts it)
///   1 "vosvos", 2 "hb", 3 "sport", 4 "suv", 5 "cybertruck"   body models, one shown at a time;
///       each: CarProperties, a switched-off capsule (for the cloths), and children
///       0 "Sensor" (Onkisim, trigger ahead of the car), 1..4 wheels (1 and 2 steered),
///       5..8 the tyres' air connectors, inactive, each holding its wheel position
///       ("sagon", "solon", "sagarka", "solarka") as child 0,
///       9 and 10 exhaust effects (not on the electric cybertruck)
///   6 "Kapak"       fuel cap: 0 "Nozzle" (0 "HoseEnd"), 1 "Plug" (0 "CableEnd"),
///                   2 "Progress" (the gauge sprite), 3 "NozzlePrompt"; the services reach
///                   them through the car's `kapakParts`
///   7 "Icons"       0 fuel, 1 charge, 2 wash icon
///   8 "MoodBubble"  0 "Face" (the bubble's particle effect)
/// Cars face their own -z (they drive with negative speed). Everything the station must wire
/// (slot lists, census, game state, cloths, camera, attendant, wash) is left to the caller.

#include <string>

#include "platform/base/Math.h"

namespace fc {

class CarGovde;
class CarMovement;
class GameObject;
class NpcCarMovement;
class Scene;

/// A built customer car.
struct CustomerCarParts {
    /// The car object ("cardis").
    GameObject* root = nullptr;
    /// Its driving behaviour, on the root.
    CarMovement* movement = nullptr;
    /// Its body behaviour, on child 0.
    CarGovde* body = nullptr;
};

/// A built passing car.
struct PassingCarParts {
    /// The car object.
    GameObject* root = nullptr;
    /// Its driving behaviour, on the root.
    NpcCarMovement* movement = nullptr;
};

/// Builds an inactive (pooled) customer car under `parent` at a world position and heading.
CustomerCarParts MakeCustomerCar(Scene& scene, GameObject* parent, const Vec3& position,
                                 float heading, const std::string& name = "CustomerCar");

/// Builds an inactive (pooled) passing car; root tagged "car", children 0..4 the models
/// vosvos, cybertruck, sport, suv, hb.
PassingCarParts MakePassingCar(Scene& scene, GameObject* parent, const Vec3& position,
                               float heading, const std::string& name = "PassingCar");

}  // namespace fc
