/*
 * Derives view and projection matrices from the object's transform and the lens fields, then
 * carries world points through them to viewport, pixel and canvas coordinates. Nothing is cached,
 * so each call sees the current transform and screen size.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"

namespace fc {

float Camera::aspect() const {
    return screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
}

Vec3 Camera::forward() const {
    return transform().forward();
}
Vec3 Camera::right() const {
    return transform().right();
}
Vec3 Camera::up() const {
    return transform().up();
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    return ViewMatrixAt(t.position(), t.rotation());
}

Mat4 Camera::ViewMatrixAt(const Vec3& position, const Quat& rotation) {
    // The world is left-handed with +Z forward; flipping Z gives OpenGL's right-handed view.
    const Mat4 world = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
    // The inverse takes world points into the camera's space first; the flip then turns a point 5
    // ahead into z -5.
    return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix() const {
    // The shift is scaled by w, so after the divide it is equal at every depth: lensShift.y 0.15
    // moves NDC y by -0.3, and the view's centre from 0.5 to 0.35.
    const Mat4 lens = Perspective(fieldOfView * kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
    // Shifting the image is a move in clip space (NDC spans 2 across the view).
    return glm::translate(Mat4(1.0f), Vec3(-2.0f * lensShift.x, -2.0f * lensShift.y, 0.0f)) * lens;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    return ViewportPointThrough(ViewMatrix(), ProjectionMatrix(), world);
}

Vec3 Camera::ViewportPointThrough(const Mat4& view, const Mat4& projection, const Vec3& world) {
    const Vec4 v = view * Vec4(world, 1.0f);
    const Vec4 clip = projection * v;
    const float depth = -v.z;
    // A point in the camera's own plane has no projection; the centre is returned instead of
    // dividing by zero.
    if (clip.w == 0.0f) return Vec3(0.5f, 0.5f, depth);
    return Vec3(clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, depth);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    return Vec3(v.x * screenSize.x, v.y * screenSize.y, v.z);
}

Vec2 Camera::ScreenPointToCanvas(Vec2 screen, Vec2 canvasRefSize) const {
    const CanvasMetrics m = CanvasMetrics::For(screenSize, canvasRefSize);
    // Subtracting half the screen moves the origin from the corner to the centre; dividing by the
    // scale turns pixels into canvas units.
    return (screen - screenSize * 0.5f) / m.scale;
}

}  // namespace fc
