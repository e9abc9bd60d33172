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
    /// Exhaust effects, or none.
    ParticleEffect* ps1 = nullptr;
    ParticleEffect* ps2 = nullptr;
    /// Wheel positions: right front, right rear, left front, left rear.
    GameObject* sagon = nullptr;
    GameObject* sagarka = nullptr;
    GameObject* solon = nullptr;
    GameObject* solarka = nullptr;
    /// Nozzle tip and ring marker, put at their places when the model is painted.
    GameObject* pompaucu = nullptr;
    GameObject* yuvarlak = nullptr;
    Vec3 pompapos{0.0f};
    Vec3 yuvarlakpos{0.0f};

    /// The model is shown: paint it and hand its parts to the car.
    void OnEnable() override;
};

}  // namespace fc
