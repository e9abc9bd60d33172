#pragma once
/// A passing car: drives straight along the road at high speed from the traffic spawner to the
/// "Finish" marker, where it goes back to the pool. It never turns, slows down or stops.

#include <vector>

#include "cars/StraightDrive.h"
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
    /// Model 0, the beetle.
    GameObject* vosvos = nullptr;
    /// Model 1, the electric truck; keeps its own paint.
    GameObject* cybertruck = nullptr;
    /// Model 2, the sports car.
    GameObject* sport = nullptr;
    /// Model 3, the SUV.
    GameObject* suv = nullptr;
    /// Model 4, the hatchback.
    GameObject* hb = nullptr;
    /// Paint choices of the beetle, for `mr`.
    std::vector<Material*> mats;
    /// Paint choices of the sports car, for `sportmr`.
    std::vector<Material*> sportmats;
    /// Paint choices of the SUV, for `suvmr`.
    std::vector<Material*> suvmats;
    /// Paint choices of the hatchback, for `hbmr`.
    std::vector<Material*> hbmats;
    /// The beetle's painted renderer.
    MeshRenderer* mr = nullptr;
    /// The sports car's painted renderer.
    MeshRenderer* sportmr = nullptr;
    /// The SUV's painted renderer.
    MeshRenderer* suvmr = nullptr;
    /// The hatchback's painted renderer.
    MeshRenderer* hbmr = nullptr;

    /// Remembers where it stands as `startpos`.
    void Start() override;
    /// Release: draw and paint a model, full speed.
    void OnEnable() override;
    /// Drives straight on at `moveSpeed`.
    void Update(float dt) override;
    /// The "Finish" marker puts the car back at `startpos` and into the pool.
    void OnTriggerEnter(Collider& other) override;

    /// The passing car's cruising speed.
    static constexpr float kSpeed = -40.0f;

private:
    // Drives it on.
    StraightDrive drive_;
};

}  // namespace fc
