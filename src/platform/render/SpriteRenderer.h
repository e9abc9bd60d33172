#pragma once
/// A flat picture in the scene, normally turned to face the camera (icons, bubbles, gauges).

#include <string>

#include "platform/base/Math.h"
#include "platform/render/Renderer.h"

namespace fc {

class SpriteRenderer : public Renderer {
public:
    /// Name of the picture (the renderer knows how to draw each name).
    std::string sprite;
    /// Width and height in the object's local units.
    Vec2 size{1.0f, 1.0f};
    /// Centre in the object's local space.
    Vec3 offset{0.0f};
    /// Turned to the camera; when false the picture lies in the object's local XY plane.
    bool faceCamera = true;
    /// Visible part from the left, 0..1, unless the property block carries "_FillAmount".
    float fillAmount = 1.0f;

    /// Name of the fill property in the block.
    static constexpr const char* kFillProperty = "_FillAmount";
    /// The fill drawn: the property block's "_FillAmount" when set, else `fillAmount`, in 0..1.
    float fill() const;
};

}  // namespace fc
