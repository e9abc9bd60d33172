/*
 * Decides how see-through each mesh is drawn while it blocks the camera's view. Update runs a
 * segment test per mesh, from the camera to two heights on the kept object, and moves that mesh's
 * entry in fade_ up or down. AlphaOf then reads fade_, so it reflects the latest Update.
 */
#include "platform/sdl/SightFade.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace fc {
namespace {

bool IsWithin(const GameObject* obj, const GameObject* root) {
    for (; obj; obj = obj->parent())
        if (obj == root) return true;
    return false;
}

// Dereferences camera.keepInSight, so the caller checks that for null first. Either of the two
// sight lines being blocked is enough.
bool Hides(const MeshRenderer& m, const Camera& camera, const Vec3& eye) {
    // Flat ground and markings lie under the character, never in front of it.
    if (!m.seeThroughWhenHiding || m.shape == MeshShape::Plane ||
        IsWithin(m.gameObject(), camera.keepInSight))
        return false;
    const Vec3 base = camera.keepInSight->transform().position();
    const Mat4 shape = m.ShapeToWorld();
    return SegmentHitsShape(shape, eye, base + Vec3(0.0f, camera.keepInSightHeights.x, 0.0f)) ||
           SegmentHitsShape(shape, eye, base + Vec3(0.0f, camera.keepInSightHeights.y, 0.0f));
}

}  // namespace

// Maps the segment into the box's local space and clips it against the three slabs from -0.5 to
// 0.5. With p.x = -2 and d.x = 4, the x slab leaves t from 0.375 to 0.625.
bool SegmentHitsShape(const Mat4& shapeToWorld, const Vec3& a, const Vec3& b) {
    // A shape scaled to nothing on some axis has no inverse, so it counts as not hit.
    if (std::abs(glm::determinant(shapeToWorld)) < 1e-12f) return false;
    const Mat4 toLocal = glm::inverse(shapeToWorld);
    const Vec3 p = Vec3(toLocal * Vec4(a, 1.0f));
    const Vec3 d = Vec3(toLocal * Vec4(b, 1.0f)) - p;
    float t0 = 0.0f, t1 = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this slab: dividing by d would blow up, so the start point alone decides.
        if (std::abs(d[axis]) < 1e-9f) {
            if (std::abs(p[axis]) > 0.5f) return false;
            continue;
        }
        float near = (-0.5f - p[axis]) / d[axis];
        float far = (0.5f - p[axis]) / d[axis];
        if (near > far) std::swap(near, far);
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1) return false;
    }
    return true;
}

void SightFade::Update(const std::vector<MeshRenderer*>& meshes, const Camera& camera, float dt) {
    // Built afresh each call, so meshes that are fully shown or absent from `meshes` drop out and
    // their pointers are not kept.
    std::unordered_map<const MeshRenderer*, float> next;
    // A dt of 0.05 gives a step of 0.25, a full fade in four calls.
    const float step = kFadeSeconds > 0.0f ? dt / kFadeSeconds : 1.0f;
    const Vec3 eye = camera.transform().position();
    for (const MeshRenderer* m : meshes) {
        const bool hides = camera.keepInSight && Hides(*m, camera, eye);
        auto it = fade_.find(m);
        const float was = it == fade_.end() ? 0.0f : it->second;
        const float now = std::clamp(was + (hides ? step : -step), 0.0f, 1.0f);
        if (now > 0.0f) next.emplace(m, now);
    }
    fade_ = std::move(next);
}

float SightFade::AlphaOf(const MeshRenderer* mesh, float alpha) const {
    auto it = fade_.find(mesh);
    if (it == fade_.end()) return alpha;
    // The min keeps a mesh already fainter than kHiddenAlpha from turning more opaque. Alpha 1 at
    // half fade gives 1 + (0.2 - 1) * 0.5 = 0.6.
    return alpha + (std::min(alpha, kHiddenAlpha) - alpha) * it->second;
}

}  // namespace fc
