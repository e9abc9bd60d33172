#include "platform/scene/Transform.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fc {

namespace {

// Four floats worked lane by lane (SSE on x86-64, NEON on ARM64): each lane does the very
// operations, operands in the very order, of glm's code for its component, so the same bits.
// Rotations are held as glm keeps them in memory, x, y, z, w.
using Lanes = float __attribute__((vector_size(16)));
using LaneBits = int32_t __attribute__((vector_size(16)));
static_assert(offsetof(Quat, x) == 0 && offsetof(Quat, w) == 12 && sizeof(Quat) == 16);

constexpr int32_t kSignBit = INT32_MIN;
// Where the rotation starts in the fields (and in their seen copy).
constexpr size_t kBasisStart = sizeof(Vec3);

Lanes ToLanes(const Vec3& v) {
    return Lanes{v.x, v.y, v.z, 0.0f};
}

Lanes ToLanes(const Quat& q) {
    Lanes v;
    std::memcpy(&v, &q, sizeof v);
    return v;
}

Quat ToQuat(Lanes v) {
    return Quat(v[3], v[0], v[1], v[2]);
}

// 16 bytes from `bytes` on, as they lie.
Lanes LoadLanes(const unsigned char* bytes) {
    Lanes v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

// The first three lanes, the fourth zero.
Lanes KeepXYZ(Lanes v) {
    return reinterpret_cast<Lanes>(reinterpret_cast<LaneBits>(v) & LaneBits{-1, -1, -1, 0});
}

Lanes FlipSigns(Lanes v, LaneBits signs) {
    return reinterpret_cast<Lanes>(reinterpret_cast<LaneBits>(v) ^ signs);
}

// glm::cross: x.y * y.z - y.y * x.z and so on round.
Lanes Cross(Lanes a, Lanes b) {
    const Lanes aYZX = __builtin_shufflevector(a, a, 1, 2, 0, 3);
    const Lanes aZXY = __builtin_shufflevector(a, a, 2, 0, 1, 3);
    const Lanes bYZX = __builtin_shufflevector(b, b, 1, 2, 0, 3);
    const Lanes bZXY = __builtin_shufflevector(b, b, 2, 0, 1, 3);
    return aYZX * bZXY - bYZX * aZXY;
}

// glm's quat * vec3: v + ((uv * w) + uuv) * 2 with uv = cross(q.xyz, v), uuv = cross(q.xyz, uv);
// `q` holds x, y, z, w.
Lanes Rotate(Lanes q, Lanes v) {
    const Lanes axis = KeepXYZ(q);
    const Lanes uv = Cross(axis, v);
    const Lanes uuv = Cross(axis, uv);
    const Lanes w = __builtin_shufflevector(q, q, 3, 3, 3, 3);
    return v + ((uv * w) + uuv) * 2.0f;
}

// glm's dot of two rotations: (w w + x x) + (y y + z z).
float Dot(Lanes a, Lanes b) {
    const Lanes products = a * b;
    return (products[3] + products[0]) + (products[1] + products[2]);
}

// glm::inverse: the conjugate over the dot product.
Lanes Inverse(Lanes q) {
    return FlipSigns(q, LaneBits{kSignBit, kSignBit, kSignBit, 0}) / Dot(q, q);
}

// glm's product p * q: w = p.w q.w - p.x q.x - p.y q.y - p.z q.z,
// x = p.w q.x + p.x q.w + p.y q.z - p.z q.y and so on round (a - b is a + -b).
Lanes Product(Lanes p, Lanes q) {
    const Lanes pw = __builtin_shufflevector(p, p, 3, 3, 3, 3);
    const Lanes second =
        __builtin_shufflevector(p, p, 0, 1, 2, 0) * __builtin_shufflevector(q, q, 3, 3, 3, 0);
    const Lanes third =
        __builtin_shufflevector(p, p, 1, 2, 0, 1) * __builtin_shufflevector(q, q, 2, 0, 1, 1);
    const Lanes fourth =
        __builtin_shufflevector(p, p, 2, 0, 1, 2) * __builtin_shufflevector(q, q, 1, 2, 0, 2);
    const LaneBits wSign{0, 0, 0, kSignBit};
    return ((pw * q + FlipSigns(second, wSign)) + FlipSigns(third, wSign)) - fourth;
}

// glm::normalize: identity for a length at most 0, else each part times 1 / length.
Lanes Normalize(Lanes q) {
    const float len = std::sqrt(Dot(q, q));
    if (len <= 0.0f) return Lanes{0.0f, 0.0f, 0.0f, 1.0f};
    return q * (1.0f / len);
}

}  // namespace

Transform::FieldLanes Transform::Fields() const {
    // Whole 16-byte loads from the fields' places: the bytes after each vector are other fields
    // of the object and their lane is cleared.
    const auto* bytes = reinterpret_cast<const unsigned char*>(this);
    return {KeepXYZ(LoadLanes(bytes)), LoadLanes(bytes + 12), KeepXYZ(LoadLanes(bytes + 28))};
}

// The parent has been looked at first, so its basis version is its answer for these inputs.
uint64_t Transform::Record(const Transform* p, uint64_t parentVersion) const {
    // `p` is the parent link, so the inputs are the 48 bytes from the fields on; rotation,
    // scale and parent link are the last 36 of them.
    const auto* live = reinterpret_cast<const unsigned char*>(this);
    auto* seen = reinterpret_cast<unsigned char*>(&seen_);
    const uint64_t parentBasis = p ? p->basisVersion_ : 0;
    const bool sameBasis =
        seenParentBasis_ == parentBasis &&
        std::memcmp(live + kBasisStart, seen + kBasisStart, sizeof(Seen) - kBasisStart) == 0;
    std::memcpy(seen, live, sizeof(Seen));
    seenParentVersion_ = parentVersion;
    seenParentBasis_ = parentBasis;
    hasPosition_ = false;
    if (!sameBasis) {
        hasRotation_ = hasScale_ = false;
        ++basisVersion_;
    }
    return ++version_;
}

// A level below the one that changed: its fields and parent link are as seen (the walk up
// found them so), only its parent's version moved. Record's work less what stays the same.
uint64_t Transform::RecordParentMoved(const Transform* p, uint64_t parentVersion) const {
    seenParentVersion_ = parentVersion;
    hasPosition_ = false;
    if (seenParentBasis_ != p->basisVersion_) {
        seenParentBasis_ = p->basisVersion_;
        hasRotation_ = hasScale_ = false;
        ++basisVersion_;
    }
    return ++version_;
}

// The levels from here up to `changed` were found as seen, `changed` differs. `changed` records
// whatever its parent answers: the parent's version only grows, so an answer other than the
// one it was compared with is newer than any it saw. Each level below then sees its parent's
// new version and records too: a check level by level would record the very same levels.
// Out of line: it is the rare case, and keeping it apart leaves the checks without a frame.
[[gnu::noinline]] uint64_t Transform::CheckChainForChange(uint64_t sweep,
                                                          const Transform* changed) const {
    sweep_ = sweep;
    const Transform* p = parentTransform();
    if (this == changed) return Record(p, p ? p->ChangeStamp(sweep) : 0);
    return RecordParentMoved(p, p->CheckChainForChange(sweep, changed));
}

uint64_t Transform::Validate() const {
    for (const Transform* t = this;;) {
        const Transform* p = t->parent_;
        if (!t->SeesSame(p ? p->version_ : 0)) return ValidateChain(t);
        if (!p) return version_;
        t = p;
    }
}

[[gnu::noinline]] uint64_t Transform::ValidateChain(const Transform* changed) const {
    const Transform* p = parentTransform();
    if (this == changed) return Record(p, p ? p->Validate() : 0);
    return RecordParentMoved(p, p->ValidateChain(changed));
}

// Built down from the root as rotation() and lossyScale() always were, so the same bits.
const Quat& Transform::CachedRotation() const {
    if (!hasRotation_) {
        const Transform* p = parentTransform();
        worldRotation_ = p ? ChildRotation(p->CachedRotation(), localRotation) : localRotation;
        hasRotation_ = true;
    }
    return worldRotation_;
}

const Vec3& Transform::CachedScale() const {
    if (!hasScale_) {
        const Transform* p = parentTransform();
        worldScale_ = p ? p->CachedScale() * localScale : localScale;
        hasScale_ = true;
    }
    return worldScale_;
}

const Vec3& Transform::CachedPosition() const {
    if (!hasPosition_) {
        const Transform* p = parentTransform();
        worldPosition_ = p ? p->TransformPoint(localPosition) : localPosition;
        hasPosition_ = true;
    }
    return worldPosition_;
}

Mat4 Transform::localToWorld() const {
    Mat4 local = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                 glm::scale(Mat4(1.0f), localScale);
    const Transform* p = parentTransform();
    return p ? p->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    Validate();
    // Member by member: a copy of the whole kept vector went through the stack.
    const Vec3& w = CachedPosition();
    return Vec3(w.x, w.y, w.z);
}

void Transform::SetPosition(const Vec3& pos) {
    const Transform* p = parentTransform();
    localPosition = p ? p->InverseTransformPoint(pos) : pos;
}

Quat Transform::rotation() const {
    Validate();
    return CachedRotation();
}

void Transform::SetRotation(const Quat& q) {
    const Transform* p = parentTransform();
    const Lanes turn = ToLanes(q);
    localRotation = ToQuat(Normalize(p ? Product(Inverse(ToLanes(p->rotation())), turn) : turn));
}

Vec3 Transform::lossyScale() const {
    Validate();
    return CachedScale();
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    // Up the chain in a loop, level by level as the nested transforms would do it.
    Lanes v = ToLanes(local);
    for (const Transform* t = this; t; t = t->parent_)
        v = t->LevelUp(v);
    return Vec3(v[0], v[1], v[2]);
}

// One level up: the local position plus the local rotation of the scaled point.
Transform::Lanes Transform::LevelUp(Lanes v) const {
    const FieldLanes f = Fields();
    return f.position + Rotate(f.rotation, f.scale * v);
}

// One level down: the inverse rotation turns the point less the local position, and each axis
// is divided by its scale, or gives 0 where that scale is 0.
Transform::Lanes Transform::LevelDown(Lanes inParent, Lanes inverseRotation) const {
    const FieldLanes f = Fields();
    const Lanes d = Rotate(inverseRotation, inParent - f.position);
    return f.scale != 0.0f ? d / f.scale : Lanes{};
}

Vec3 Transform::PointToParent(const Vec3& local) const {
    const Lanes v = LevelUp(ToLanes(local));
    return Vec3(v[0], v[1], v[2]);
}

Vec3 Transform::PointFromParent(const Vec3& inParent, const Quat& inverseRotation) const {
    const Lanes v = LevelDown(ToLanes(inParent), ToLanes(inverseRotation));
    return Vec3(v[0], v[1], v[2]);
}

Quat Transform::ChildRotation(const Quat& parentWorld, const Quat& local) {
    return ToQuat(Normalize(Product(ToLanes(parentWorld), ToLanes(local))));
}

Quat Transform::LocalRotationUnder(const Quat& parentInverse, const Quat& world) {
    return ToQuat(Normalize(Product(ToLanes(parentInverse), ToLanes(world))));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Lanes v = InverseLanes(world);
    return Vec3(v[0], v[1], v[2]);
}

// Down from the root, level by level in four float lanes, with glm::inverse(localRotation).
Transform::Lanes Transform::InverseLanes(const Vec3& world) const {
    const Transform* p = parentTransform();
    const Lanes inParent = p ? p->InverseLanes(world) : ToLanes(world);
    return LevelDown(inParent, Inverse(ToLanes(localRotation)));
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    SetRotation(LookRotation(target - position(), up));
}

}  // namespace fc
