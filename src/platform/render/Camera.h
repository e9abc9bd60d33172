#pragma once
/// The game camera: a perspective view from its object's transform, looking along +Z, with the
/// projections the interface needs. Screen points are pixels from the bottom-left corner, y up.

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/widgets/RectTransform.h"

namespace fc {

class Camera : public Component {
public:
    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    /// Nearest distance drawn.
    float nearClipPlane = 0.3f;
    /// Farthest distance drawn.
    float farClipPlane = 1000.0f;
    /// Off-centre framing as a fraction of the view (a camera-maker's lens shift): with
    /// (0, 0.15) the point straight ahead shows 15 % of the view's height below the centre.
    /// The viewing direction, and so the joystick's axes, stay as they are.
    Vec2 lensShift{0.0f};
    /// What must stay in sight (the player's character): solids standing between the camera
    /// and it fade to see-through while they hide it. None: nothing fades.
    GameObject* keepInSight = nullptr;
    /// Heights above `keepInSight`'s position that are kept in sight (its feet and its head).
    Vec2 keepInSightHeights{0.5f, 2.0f};
    /// The screen in pixels (portrait phone by default).
    Vec2 screenSize{540.0f, 960.0f};

    /// Width over height.
    float aspect() const;
    /// Viewing direction in the world.
    Vec3 forward() const;
    /// The screen's right in the world.
    Vec3 right() const;
    /// The screen's up in the world.
    Vec3 up() const;

    /// World to view space (OpenGL convention: the camera looks down -Z, x right, y up).
    Mat4 ViewMatrix() const;
    /// The same for a camera at world `position` turned by world `rotation` (for a caller that
    /// needs the camera's place too and reads it once).
    static Mat4 ViewMatrixAt(const Vec3& position, const Quat& rotation);
    /// View to clip space for the current screen size (OpenGL depth range -1..1).
    Mat4 ProjectionMatrix() const;

    /// Viewport coordinates: x and y 0..1 across the view (bottom-left origin), z the depth in
    /// world units along the viewing direction. A point behind the camera has z < 0 and its x, y
    /// come out mirrored.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    /// The viewport point of `world` through a view and a projection taken earlier (for many
    /// points in one frame); the very arithmetic of `WorldToViewportPoint`.
    static Vec3 ViewportPointThrough(const Mat4& view, const Mat4& projection, const Vec3& world);
    /// Screen pixels (x, y) and the same depth as the viewport point.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// A screen point in canvas units, measured from the centre of a screen-overlay canvas
    /// authored at `canvasRefSize` and fitted to this screen.
    Vec2 ScreenPointToCanvas(Vec2 screen, Vec2 canvasRefSize = kReferenceCanvas) const;
};

}  // namespace fc
