#pragma once
/// A passing car: drives straight along the road at high speed from the traffic spawner to the
/// "Finish" marker, where it goes back to the pool. It never turns, slows down or stops.

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class GameObject;
class Material;
class MeshRenderer;

class NpcCarMovement : public Behaviour {
public:
    /// Speed along the car's own z; -40 at every release (negative is forward).
    float moveSpeed = -40.0f;
    /// World position at the start hook; the car is put back there at the road's end.
    Vec3 startpos{0.0f};
    /// The model drawn at release: 0 vosvos, 1 cybertruck, 2 sport, 3 suv, 4 hb.
    int carturu = 0;
    GameObject* vosvos = nullptr;
    GameObject* cybertruck = nullptr;
    GameObject* sport = nullptr;
    GameObject* suv = nullptr;
    GameObject* hb = nullptr;
    /// Paint choices of vosvos, sport, suv and hb, and the renderers they go on.
    std::vector<Material*> mats;
    std::vector<Material*> sportmats;
    std::vector<Material*> suvmats;
    std::vector<Material*> hbmats;
    MeshRenderer* mr = nullptr;
    MeshRenderer* sportmr = nullptr;
    MeshRenderer* suvmr = nullptr;
    MeshRenderer* hbmr = nullptr;

    void Start() override;
    /// Release: draw and paint a model, full speed.
    void OnEnable() override;
    void Update(float dt) override;
    void OnTriggerEnter(Collider& other) override;

    /// The passing car's cruising speed.
    static constexpr float kSpeed = -40.0f;
};

}  // namespace fc
