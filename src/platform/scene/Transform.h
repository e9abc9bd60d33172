#pragma once
/// Local placement of a scene object; world values are derived through the parent chain.

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    /// One level of TransformPoint: a local point in the parent's space.
    Vec3 PointToParent(const Vec3& local) const;
    /// One level of InverseTransformPoint: a point in the parent's space in local space, with
    /// `inverseRotation` the inverse of `localRotation` (kept by a caller that turns by the same
    /// rotation again and again).
    Vec3 PointFromParent(const Vec3& inParent, const Quat& inverseRotation) const;
    /// The world rotation rotation() gives a child turned by `local` under a parent whose world
    /// rotation is `parentWorld`.
    static Quat ChildRotation(const Quat& parentWorld, const Quat& local);
    /// The local rotation SetRotation(world) gives under a parent whose world rotation's inverse
    /// is `parentInverse`.
    static Quat LocalRotationUnder(const Quat& parentInverse, const Quat& world);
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
    void SweptRotationScale(uint64_t sweep, Quat& rotation, Vec3& scale) const {
        ChangeStamp(sweep);
        rotation = hasRotation_ ? worldRotation_ : CachedRotation();
        scale = hasScale_ ? worldScale_ : CachedScale();
    }
    /// Engine use: `position()` and `rotation()` as of the change check of `sweep`.
    Vec3 SweptPosition(uint64_t sweep) const {
        ChangeStamp(sweep);
        return hasPosition_ ? worldPosition_ : CachedPosition();
    }
    Quat SweptRotation(uint64_t sweep) const {
        ChangeStamp(sweep);
        return hasRotation_ ? worldRotation_ : CachedRotation();
    }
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
    /// Record for a level whose own inputs are as seen and whose parent `p` has a new version.
    uint64_t RecordParentMoved(const Transform* p, uint64_t parentVersion) const;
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
    /// One level of TransformPoint and of InverseTransformPoint (with the inverse of the local
    /// rotation given), in lanes.
    Lanes LevelUp(Lanes v) const;
    Lanes LevelDown(Lanes inParent, Lanes inverseRotation) const;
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

// In the header: the physics asks every collider's transform for its stamp each step, and the
// check is shorter than a call.
inline bool Transform::SeesSame(uint64_t parentVersion) const {
    // The fields and the parent link lie side by side as 48 bytes, as do their seen copies.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Transform, localPosition) == 0 &&
                  offsetof(Transform, localRotation) == 12 &&
                  offsetof(Transform, localScale) == 28 && offsetof(Transform, parent_) == 40 &&
                  offsetof(Transform, seen_) == 48 && sizeof(Seen) == 48);
#pragma GCC diagnostic pop
    const auto* live = reinterpret_cast<const unsigned char*>(this);
    const auto* seen = reinterpret_cast<const unsigned char*>(&seen_);
#if defined(__SSE2__)
    const auto* l = reinterpret_cast<const __m128i*>(live);
    const auto* v = reinterpret_cast<const __m128i*>(seen);
    const __m128i same01 =
        _mm_and_si128(_mm_cmpeq_epi8(_mm_load_si128(l), _mm_load_si128(v)),
                      _mm_cmpeq_epi8(_mm_load_si128(l + 1), _mm_load_si128(v + 1)));
    const __m128i same =
        _mm_and_si128(same01, _mm_cmpeq_epi8(_mm_load_si128(l + 2), _mm_load_si128(v + 2)));
    return _mm_movemask_epi8(same) == 0xFFFF && seenParentVersion_ == parentVersion;
#else
    uint64_t diff = 0;
    for (size_t i = 0; i < sizeof(Seen); i += sizeof diff) {
        uint64_t a, b;
        std::memcpy(&a, live + i, sizeof a);
        std::memcpy(&b, seen + i, sizeof b);
        diff |= a ^ b;
    }
    return diff == 0 && seenParentVersion_ == parentVersion;
#endif
}

// Most checks find nothing changed: one walk up compares each level with the version its
// parent holds now (which is its answer when nothing differs). The walk stops at a level
// already checked in this sweep. A level it marks as checked and then finds changed, or below
// one, takes the level-by-level path, which asks no mark below the level that changed.
inline uint64_t Transform::CheckForChange(uint64_t sweep) const {
    for (const Transform* t = this;;) {
        t->sweep_ = sweep;
        const Transform* p = t->parent_;
        if (!t->SeesSame(p ? p->version_ : 0)) return CheckChainForChange(sweep, t);
        if (!p || p->sweep_ == sweep) return version_;
        t = p;
    }
}

}  // namespace fc
