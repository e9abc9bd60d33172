#include "ui/ViewProjection.h"

#include <cstring>

#include "platform/render/Camera.h"

namespace fc {

ViewProjection ViewProjection::Of(const Camera& camera) {
    return {camera.ViewMatrix(), camera.ProjectionMatrix(), camera.screenSize};
}

const Mat4& ProjectionMemo::Of(const Camera& camera) {
    const float in[kInputs] = {camera.fieldOfView,  camera.nearClipPlane, camera.farClipPlane,
                               camera.screenSize.x, camera.screenSize.y,  camera.lensShift.x,
                               camera.lensShift.y};
    // Compared as bits: 0 and -0, or two NaNs, are told apart rather than taken as the same.
    if (!valid_ || std::memcmp(in, inputs_, sizeof in) != 0) {
        std::memcpy(inputs_, in, sizeof in);
        projection_ = camera.ProjectionMatrix();
        valid_ = true;
    }
    return projection_;
}

Vec3 ViewProjection::Viewport(const Vec3& world) const {
    return Camera::ViewportPointThrough(view, projection, world);
}

}  // namespace fc
