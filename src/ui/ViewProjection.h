#pragma once
/// A camera's view and projection taken once, for behaviours that project many points in one
/// frame: `Camera::WorldToViewportPoint` builds and inverts both matrices on every call. The
/// points go through the camera's own arithmetic, so they come out bit for bit the same.

#include "platform/base/Math.h"

namespace fc {

class Camera;

struct ViewProjection {
    /// World to view space, view to clip space, and the screen in pixels, as the camera has
    /// them now.
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec2 screenSize{0.0f};

    /// Takes the camera's matrices now; a later move of the camera is not seen.
    static ViewProjection Of(const Camera& camera);

    /// As `Camera::WorldToViewportPoint`.
    Vec3 Viewport(const Vec3& world) const;
    /// As `Camera::WorldToScreenPoint`, from a viewport point this gave.
    Vec3 ScreenFromViewport(const Vec3& viewport) const {
        return Vec3(viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.z);
    }
};

/// The camera's projection, worked out again only when its lens or screen (the camera's own
/// fields, nothing read through the scene) differs by a bit from last time: a following camera
/// moves every frame, but its lens hardly ever changes.
class ProjectionMemo {
public:
    const Mat4& Of(const Camera& camera);

private:
    static constexpr int kInputs = 7;
    bool valid_ = false;
    float inputs_[kInputs] = {};
    Mat4 projection_{1.0f};
};

}  // namespace fc
