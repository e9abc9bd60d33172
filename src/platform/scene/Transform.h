#pragma once
/// Local placement of a scene object; world values are derived through the parent chain.

#include <cstdint>

#include "platform/base/Math.h"

namespace fc {

class GameObject;

// Aligned so that the change check compares the fields with what it saw in whole 16-byte words.
class alignas(16) Transform {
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

    /// A number that moves whenever the world placement may have changed since it was last
    /// looked at (a field here or up the chain, or the parent): whatever was worked out from
    /// the world placement still holds while it stands. Compares the chain to find out.
    uint64_t worldVersion() const { return Validate(); }

    /// Engine use: a number that changes whenever this transform's world placement may have
    /// changed since it was last looked at (its fields, an ancestor's fields, its parent).
    /// Within one sweep (`Scene::BeginTransformSweep`) each transform is compared with what it
    /// saw last only once and its parent's answer is shared by all its children, so nothing may
    /// move a transform while a sweep is in use.
    uint64_t ChangeStamp(uint64_t sweep) const {
        return sweep_ == sweep ? version_ : CheckForChange(sweep);
    }
    /// Engine use: the world rotation and lossy scale (the very values of `rotation()` and
    /// `lossyScale()`) as of the change check of `sweep`; children share their parent's.
    void SweptRotationScale(uint64_t sweep, Quat& rotation, Vec3& scale) const;
    /// Engine use: `position()` and `rotation()` as of the change check of `sweep`.
    Vec3 SweptPosition(uint64_t sweep) const;
    Quat SweptRotation(uint64_t sweep) const;
    /// Its parent changed: the next look reports a change whatever the fields say.
    void ParentChanged() { seen_.parent = this; }

private:
    friend class GameObject;
    const Transform* parentTransform() const { return parent_; }
    uint64_t CheckForChange(uint64_t sweep) const;
    /// CheckForChange where `changed`, this transform or an ancestor, differs from what it saw
    /// and the levels below it do not: records the change level by level.
    uint64_t CheckChainForChange(uint64_t sweep, const Transform* changed) const;
    /// Compares the chain up to the root with what was seen last (no sweep: every call looks).
    uint64_t Validate() const;
    /// Validate where `changed`, this transform or an ancestor, differs from what it saw and
    /// the levels below it do not: records the change level by level.
    uint64_t ValidateChain(const Transform* changed) const;
    /// True when the fields, the parent link and the parent's version `parentVersion` are all
    /// as last seen.
    bool SeesSame(uint64_t parentVersion) const;
    /// Takes the fields, `p` and its version as the inputs seen and bumps the version, which
    /// drops the world values worked out (rotation and scale only when their inputs differ).
    uint64_t Record(const Transform* p, uint64_t parentVersion) const;
    /// Four floats worked lane by lane.
    using Lanes = float __attribute__((vector_size(16)));
    /// The fields as lanes: position and scale with a zero fourth lane, the rotation as x, y,
    /// z, w.
    struct FieldLanes {
        Lanes position, rotation, scale;
    };
    FieldLanes Fields() const;
    /// InverseTransformPoint in lanes.
    Lanes InverseLanes(const Vec3& world) const;
    // World values for the inputs last seen; the chain must have been looked at first.
    const Quat& CachedRotation() const;
    const Vec3& CachedScale() const;
    const Vec3& CachedPosition() const;
    // The owner's parent's transform, set by GameObject with its parent link: walks up the chain
    // follow it without going through the objects. It comes right after the fields, so that the
    // two together are the 48 bytes that `seen_` copies and the change check compares.
    const Transform* parent_ = nullptr;
    // Fields are written directly by game code, so change is found by comparing with what was
    // seen; the parent link (never this transform itself) and its version stand for the whole
    // chain above. World rotation, position and scale are kept for those inputs, since game
    // code asks for them many times between moves.
    struct Seen {
        Vec3 localPosition{0.0f};
        Quat localRotation = QuatIdentity();
        Vec3 localScale{1.0f};
        const Transform* parent = nullptr;
    };
    alignas(16) mutable Seen seen_;
    mutable uint64_t seenParentVersion_ = 0;
    mutable uint64_t version_ = 0;
    mutable uint64_t sweep_ = 0;
    // Moves only when the world rotation or scale may have changed (own rotation or scale, the
    // parent link, the parent's basis): a move that leaves them keeps the values worked out.
    mutable uint64_t basisVersion_ = 0;
    mutable uint64_t seenParentBasis_ = 0;
    GameObject* owner_;
    mutable Quat worldRotation_ = QuatIdentity();
    mutable Vec3 worldPosition_{0.0f};
    mutable Vec3 worldScale_{1.0f};
    mutable bool hasRotation_ = false;
    mutable bool hasPosition_ = false;
    mutable bool hasScale_ = false;
};

}  // namespace fc
