#include "platform/scene/Transform.h"

#include <cstring>

#include "platform/scene/GameObject.h"

namespace fc {

namespace {

// Bitwise equality: a value that reads the same places the same (also -0 and NaN).
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

uint64_t Transform::CheckForChange(uint64_t sweep) const {
    sweep_ = sweep;
    const Transform* p = parentTransform();
    const uint64_t parentStamp = p ? p->ChangeStamp(sweep) : 0;
    if (seen_.parent == p && seen_.parentStamp == parentStamp &&
        SameBits(seen_.localPosition, localPosition) &&
        SameBits(seen_.localRotation, localRotation) && SameBits(seen_.localScale, localScale))
        return stamp_;
    seen_ = Seen{localPosition, localRotation, localScale, p, parentStamp};
    return ++stamp_;
}

const Transform* Transform::parentTransform() const {
    GameObject* p = owner_ ? owner_->parent() : nullptr;
    return p ? &p->transform() : nullptr;
}

void Transform::SweptRotationScale(uint64_t sweep, Quat& rotation, Vec3& scale) const {
    const uint64_t stamp = ChangeStamp(sweep);
    if (worldStamp_ != stamp + 1) {
        // The same steps as rotation() and lossyScale(), so the same bits.
        if (const Transform* p = parentTransform()) {
            Quat parentRotation;
            Vec3 parentScale;
            p->SweptRotationScale(sweep, parentRotation, parentScale);
            worldRotation_ = glm::normalize(parentRotation * localRotation);
            worldScale_ = parentScale * localScale;
        } else {
            worldRotation_ = localRotation;
            worldScale_ = localScale;
        }
        worldStamp_ = stamp + 1;
    }
    rotation = worldRotation_;
    scale = worldScale_;
}

Mat4 Transform::localToWorld() const {
    Mat4 local = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                 glm::scale(Mat4(1.0f), localScale);
    const Transform* p = parentTransform();
    return p ? p->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    const Transform* p = parentTransform();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vec3& pos) {
    const Transform* p = parentTransform();
    localPosition = p ? p->InverseTransformPoint(pos) : pos;
}

Quat Transform::rotation() const {
    const Transform* p = parentTransform();
    return p ? glm::normalize(p->rotation() * localRotation) : localRotation;
}

void Transform::SetRotation(const Quat& q) {
    const Transform* p = parentTransform();
    localRotation = p ? glm::normalize(glm::inverse(p->rotation()) * q) : glm::normalize(q);
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parentTransform();
    return p ? p->lossyScale() * localScale : localScale;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    const Vec3 v = localPosition + localRotation * (localScale * local);
    const Transform* p = parentTransform();
    return p ? p->TransformPoint(v) : v;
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
