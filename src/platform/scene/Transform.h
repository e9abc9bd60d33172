#pragma once
/// Local placement of a scene object; world values are derived through the parent chain.

#include "platform/base/Math.h"

namespace fc {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    /// Position in the parent's space.
    Vec3 localPosition{0.0f};
    /// Rotation relative to the parent.
    Quat localRotation = QuatIdentity();
    /// Scale along the local axes.
    Vec3 localScale{1.0f};

    /// World position.
    Vec3 position() const;
    /// Moves the object so that its world position is `p`.
    void SetPosition(const Vec3& p);
    /// World rotation.
    Quat rotation() const;
    /// Turns the object so that its world rotation is `q`.
    void SetRotation(const Quat& q);
    /// World Euler angles in degrees.
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    /// Turns the object to world Euler angles in degrees.
    void SetEulerAngles(const Vec3& e) { SetRotation(Euler(e)); }
    /// Local Euler angles in degrees.
    Vec3 localEulerAngles() const { return ToEuler(localRotation); }
    /// Sets the local rotation from Euler angles in degrees.
    void SetLocalEulerAngles(const Vec3& e) { localRotation = Euler(e); }
    /// Product of the scales up the chain (no shear).
    Vec3 lossyScale() const;

    /// World direction of local +Z.
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    /// World direction of local +X.
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    /// World direction of local +Y.
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    /// Local point to world.
    Vec3 TransformPoint(const Vec3& local) const;
    /// World point to local.
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Local-to-world matrix.
    Mat4 localToWorld() const;

    /// Turns so that forward points at `target`.
    void LookAt(const Vec3& target, const Vec3& up = Vec3(0, 1, 0));

    /// The object it places.
    GameObject* gameObject() const { return owner_; }

private:
    const Transform* parentTransform() const;
    GameObject* owner_;
};

}  // namespace fc
