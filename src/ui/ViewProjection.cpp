#include "ui/ViewProjection.h"

#include "platform/render/Camera.h"

namespace fc {

ViewProjection ViewProjection::Of(const Camera& camera) {
    return {camera.ViewMatrix(), camera.ProjectionMatrix(), camera.screenSize};
}

Vec3 ViewProjection::Viewport(const Vec3& world) const {
    const Vec4 v = view * Vec4(world, 1.0f);
    const Vec4 clip = projection * v;
    const float depth = -v.z;
    if (clip.w == 0.0f) return Vec3(0.5f, 0.5f, depth);
    return Vec3(clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, depth);
}

}  // namespace fc
