#pragma once
/// Fades to see-through the solids that stand between the camera and what it must keep in
/// sight (Camera::keepInSight), easing in and out over a fraction of a second.

#include <unordered_map>
#include <vector>

#include "platform/base/Math.h"

namespace fc {

class Camera;
class MeshRenderer;

/// True when the segment a..b passes through the unit box mapped by `shapeToWorld`.
bool SegmentHitsShape(const Mat4& shapeToWorld, const Vec3& a, const Vec3& b);

class SightFade {
public:
    /// Opacity of a solid while it hides the kept object.
    static constexpr float kHiddenAlpha = 0.2f;
    /// Seconds a fade takes either way.
    static constexpr float kFadeSeconds = 0.2f;

    /// Moves every mesh's fade `dt` seconds towards hidden or shown.
    void Update(const std::vector<MeshRenderer*>& meshes, const Camera& camera, float dt);
    /// The opacity `mesh` is drawn with now, from its own `alpha`.
    float AlphaOf(const MeshRenderer* mesh, float alpha) const;

private:
    // 0 shown .. 1 faded, for the meshes on their way; meshes not held are shown.
    std::unordered_map<const MeshRenderer*, float> fade_;
};

}  // namespace fc
