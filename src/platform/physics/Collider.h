#pragma once
/// Base of the collision shapes: trigger flag, centre, enabled flag; registers with the physics
/// world.
///
/// A collider takes part while it is enabled and its object is active in the hierarchy. It belongs
/// to the nearest `Rigidbody` on its own object or an ancestor; without one it is static (it may
/// still be moved by its transform). Its layer is its object's `layer` (0..31), read when a ray
/// is cast and when the world's layer matrix decides which colliders may meet. Field changes
/// (the layer included) are picked up at the next physics step.

#include <cstdint>
#include <initializer_list>

#include "platform/base/Math.h"
#include "platform/physics/ColliderShape.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace fc {

class PhysicsWorld;
class Rigidbody;
struct ColliderProxy;

class Collider : public Component {
public:
    ~Collider() override;

    bool enabled() const { return enabled_; }
    /// Switches the collider on or off; off ends its contacts as deactivation does.
    void SetEnabled(bool on);
    /// The object's layer, 0..31.
    int layer() const { return gameObject() ? gameObject()->layer : 0; }
    /// The rigid body on this object or the nearest ancestor that has one, or nullptr (static).
    Rigidbody* attachedRigidbody() const;
    /// Stable id in its physics world, in creation order; 0 before the collider first took part.
    uint32_t id() const { return id_; }
    /// True while the collider takes part in the physics world.
    bool inWorld() const { return proxy_ != nullptr; }
    /// World position of the shape's centre.
    Vec3 worldCenter() const;
    /// The shape in world units for the given world scale of the object.
    virtual ColliderShape WorldShape(const Vec3& lossyScale) const = 0;

    void OnHierarchyActiveChanged(bool active) override;
    void OnComponentDestroyed() override;

protected:
    /// A shape names the floats its WorldShape reads besides the scale (at most three), so that
    /// the physics can tell an unchanged shape by comparing them.
    void SetShapeInputs(std::initializer_list<const float*> inputs) {
        shapeInputCount_ = 0;
        for (const float* f : inputs)
            if (shapeInputCount_ < kMaxShapeInputs) shapeInputs_[shapeInputCount_++] = f;
        // Floats side by side (a vector's fields, neighbouring members) compare as one run.
        shapeInputsRun_ = true;
        const auto first = reinterpret_cast<uintptr_t>(shapeInputs_[0]);
        for (int i = 1; i < shapeInputCount_; ++i)
            if (reinterpret_cast<uintptr_t>(shapeInputs_[i]) != first + i * sizeof(float))
                shapeInputsRun_ = false;
        shapeInputsFollowCenter_ = shapeInputsRun_ && shapeInputCount_ > 0 &&
                                   first == reinterpret_cast<uintptr_t>(&center) + sizeof(Vec3);
    }

private:
    friend class PhysicsWorld;
    void UpdateRegistration();

    PhysicsWorld* world_ = nullptr;   // set at the first registration
    ColliderProxy* proxy_ = nullptr;  // non-null while in the world
    uint32_t id_ = 0;
    bool enabled_ = true;
    static constexpr int kMaxShapeInputs = 3;
    const float* shapeInputs_[kMaxShapeInputs] = {};
    int shapeInputCount_ = 0;               // none named: the shape is worked out to compare
    bool shapeInputsRun_ = false;           // the inputs are consecutive floats
    bool shapeInputsFollowCenter_ = false;  // ... and the first comes right after `center`

public:
    /// A trigger reports overlaps and never blocks anything.
    bool isTrigger = false;
    /// Centre of the shape in the object's local space. The last field here: a shape's own
    /// fields come right after it, and the physics compares them with it in one go.
    Vec3 center{0.0f};
};

}  // namespace fc
