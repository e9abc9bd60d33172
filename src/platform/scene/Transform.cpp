#include "platform/scene/Transform.h"

#include <cstring>

namespace fc {

namespace {

// Bitwise equality: a value that reads the same places the same (also -0 and NaN).
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

uint64_t Transform::Refresh(const Transform* p, uint64_t parentVersion) const {
    if (seen_.parent == p && seen_.parentVersion == parentVersion &&
        SameBits(seen_.localPosition, localPosition) &&
        SameBits(seen_.localRotation, localRotation) && SameBits(seen_.localScale, localScale))
        return version_;
    return Record(p, parentVersion);
}

// Out of line: it is the rare case, and keeping it apart leaves the checks without a frame.
[[gnu::noinline]] uint64_t Transform::Record(const Transform* p, uint64_t parentVersion) const {
    seen_ = Seen{localPosition, localRotation, localScale, p, parentVersion};
    hasRotation_ = hasPosition_ = hasScale_ = false;
    return ++version_;
}

uint64_t Transform::CheckForChange(uint64_t sweep) const {
    sweep_ = sweep;
    const Transform* p = parentTransform();
    return Refresh(p, p ? p->ChangeStamp(sweep) : 0);
}

uint64_t Transform::Validate() const {
    const Transform* p = parentTransform();
    return Refresh(p, p ? p->Validate() : 0);
}

// Built down from the root as rotation() and lossyScale() always were, so the same bits.
const Quat& Transform::CachedRotation() const {
    if (!hasRotation_) {
        const Transform* p = parentTransform();
        worldRotation_ = p ? glm::normalize(p->CachedRotation() * localRotation) : localRotation;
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

void Transform::SweptRotationScale(uint64_t sweep, Quat& rotation, Vec3& scale) const {
    ChangeStamp(sweep);
    rotation = CachedRotation();
    scale = CachedScale();
}

Vec3 Transform::SweptPosition(uint64_t sweep) const {
    ChangeStamp(sweep);
    return CachedPosition();
}

Quat Transform::SweptRotation(uint64_t sweep) const {
    ChangeStamp(sweep);
    return CachedRotation();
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
    localRotation = p ? glm::normalize(glm::inverse(p->rotation()) * q) : glm::normalize(q);
}

Vec3 Transform::lossyScale() const {
    Validate();
    return CachedScale();
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    const Vec3 v = localPosition + localRotation * (localScale * local);
    // The root returns its own point member by member: a whole copy went through the stack.
    if (const Transform* p = parentTransform()) return p->TransformPoint(v);
    return Vec3(v.x, v.y, v.z);
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Transform* p = parentTransform();
    const Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vec3 d = glm::inverse(localRotation) * (inParent - localPosition);
    auto safeDiv = [](float a, float s) { return s != 0.0f ? a / s : 0.0f; };
    return Vec3(safeDiv(d.x, localScale.x), safeDiv(d.y, localScale.y), safeDiv(d.z, localScale.z));
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    SetRotation(LookRotation(target - position(), up));
}

}  // namespace fc
