#pragma once
/// Builds the pump of a fuel slot: the pump body with its nozzle, the hose, the pump interaction
/// zone and the fuel point beside the car's filler, wired to the slot.
///
/// Pump root (static solid box), children:
///   0 "NozzleOnPump"  the nozzle hanging on the pump (`ip`)
///   1 "Hose"          hose start anchor; ElasticRope and LineRenderer, both off
///   2 "PumpZone"      InteractPomp, trigger box, inactive, rest scale 0.35;
///                     child 0 "Ring" (pompayuvarlak, a flat ring sprite)
///   3 "FuelPoint"     Fuel, trigger box, inactive, at a world position of its own
/// The slot's `interact` is set to the zone. Carriers are recognised by their collider tags
/// ("Player", "aicalisan"); their nozzle holder's parent must be their nozzle-in-hand visual.

#include <cstdint>

#include "platform/base/Math.h"
#include "service/MoodClock.h"

namespace fc {

class ElasticRope;
class Fuel;
class GameManager;
class GameObject;
class InteractPomp;
class LineRenderer;
class Scene;
class Toggle;
class aiscript;
class benzin;

/// Scene values of one pump.
struct PumpSettings {
    /// World position of the pump body.
    Vec3 position{0.0f};
    /// Heading of the pump body in degrees.
    float heading = 0.0f;
    /// Size of the pump body.
    Vec3 bodySize{1.2f, 2.4f, 0.8f};
    /// Where the nozzle hangs and the hose starts, in the pump's space.
    Vec3 nozzleOffset{0.7f, 1.3f, 0.0f};
    /// Centre of the interaction zone in the pump's space.
    Vec3 zoneOffset{0.0f, 0.0f, 2.0f};
    /// World size of the interaction zone at rest.
    Vec3 zoneSize{2.5f, 3.0f, 2.5f};
    /// World position of the fuel point (beside the stopped car's filler).
    Vec3 fuelPoint{0.0f, 0.0f, 5.0f};
    /// World size of the fuel point.
    Vec3 fuelPointSize{2.5f, 3.0f, 2.5f};
    /// Layers the hose slides off.
    uint32_t hoseMask = 0;
    /// Width of the drawn hose.
    float hoseWidth = 0.08f;
    /// Timers and faces of the mood clocks of the zone and of the fuel point.
    MoodClock mood;
};

/// The parts of a built pump.
struct PumpParts {
    /// The pump body (static solid box).
    GameObject* root = nullptr;
    /// Child 0: the nozzle hanging on the pump.
    GameObject* nozzleOnPump = nullptr;
    /// Child 1: the hose's start anchor.
    GameObject* hose = nullptr;
    /// The hose simulation, on `hose`.
    ElasticRope* rope = nullptr;
    /// The hose's drawn line, on `hose`.
    LineRenderer* line = nullptr;
    /// Child 2: the pump interaction zone.
    GameObject* zone = nullptr;
    /// The zone's behaviour.
    InteractPomp* interact = nullptr;
    /// The pulsing ring under the zone.
    GameObject* ring = nullptr;
    /// Child 3: the fuel point beside the car's filler.
    GameObject* fuelPoint = nullptr;
    /// The fuel point's behaviour.
    Fuel* fuel = nullptr;
};

/// Builds a pump under `parent` for `slot`; `worker` (the pump worker) and `haptics` may be null.
PumpParts MakePump(Scene& scene, GameObject* parent, fc::benzin* slot, GameManager* gm,
                   Toggle* haptics, fc::aiscript* worker, const PumpSettings& settings = {});

}  // namespace fc
