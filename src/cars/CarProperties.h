#pragma once
/// One body model of a customer car. When the model is shown it paints itself and hands its own
/// parts (steered wheels, front sensor, wheel positions, exhaust) to the car.

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class CarMovement;
class GameObject;
class Material;
class MeshRenderer;
class ParticleEffect;

class CarProperties : public Behaviour {
public:
    /// Paint choices for `mr`.
    std::vector<Material*> mats;
    /// The painted renderer, or none.
    MeshRenderer* mr = nullptr;
    /// Wheels; entries 0 and 1 are the steered ones.
    std::vector<GameObject*> teker;
    /// The car the model belongs to.
    CarMovement* cm = nullptr;
    /// The model's front sensor object.
    GameObject* onkisim = nullptr;
    /// First exhaust effect, or none.
    ParticleEffect* ps1 = nullptr;
    /// Second exhaust effect; handed over only with the first.
    ParticleEffect* ps2 = nullptr;
    /// Wheel position: right front.
    GameObject* sagon = nullptr;
    /// Wheel position: right rear.
    GameObject* sagarka = nullptr;
    /// Wheel position: left front.
    GameObject* solon = nullptr;
    /// Wheel position: left rear.
    GameObject* solarka = nullptr;
    /// Nozzle tip, put at `pompapos` when the model is painted.
    GameObject* pompaucu = nullptr;
    /// Ring marker, put at `yuvarlakpos` when the model is painted.
    GameObject* yuvarlak = nullptr;
    /// Local position of the nozzle tip on this model.
    Vec3 pompapos{0.0f};
    /// Local position of the ring marker on this model.
    Vec3 yuvarlakpos{0.0f};

    /// The model is shown: paint it and hand its parts to the car.
    void OnEnable() override;
};

}  // namespace fc
