#pragma once
/// Swings the cat's legs while it walks: diagonal pairs step together, in step with the ground
/// it covers; standing still they come to rest. It only reads where the cat is.

#include <array>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class GameObject;

class CatGait : public Behaviour {
public:
    /// Ground covered by one stride (a swing forward and back), and the widest swing in degrees.
    static constexpr float kStride = 1.6f;
    static constexpr float kSwing = 32.0f;

    /// Leg pivots: front left, front right, back left, back right.
    std::array<GameObject*, 4> legs{};
    /// Wags while walking (a turn about its up axis); none is fine.
    GameObject* tail = nullptr;

    void Start() override;
    void Update(float dt) override;

private:
    Vec3 last_{0.0f};
    float phase_ = 0.0f;
    float amount_ = 0.0f;
};

}  // namespace fc
