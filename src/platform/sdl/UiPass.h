#pragma once
/// Draws the screen interface over the scene: images (colour, alpha, fill), buttons without an
/// image of their own as plain plates, sliders (track, fill and handle), labels with their markup,
/// and the floating joystick where the pointer went down. Widgets are drawn in scene order, later
/// ones on top.

#include "platform/base/Math.h"
#include "platform/widgets/RectTransform.h"

namespace fc {

class Scene;
class RectTransform;
class Label;
class Joystick;
class Slider;
struct RenderContext;

class UiPass {
public:
    explicit UiPass(RenderContext& ctx) : ctx_(ctx) {}

    /// Draws every active widget of the scene for a screen of `screenSize` pixels.
    void Draw(Scene& scene, Vec2 screenSize);

private:
    void DrawImageLike(const RectTransform& rt, const CanvasMetrics& m);
    void DrawSlider(const RectTransform& rt, const Slider& slider, const CanvasMetrics& m);
    void DrawLabel(const RectTransform& rt, const Label& label, const CanvasMetrics& m);
    void DrawJoystick(const Joystick& j, float scale);

    RenderContext& ctx_;
};

}  // namespace fc
