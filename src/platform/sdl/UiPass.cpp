/*
 * Turns a scene's active widgets into textured quads in screen pixels, between one Begin and one
 * Flush of the shared quad batch. Draw sets the blend state and projection, then lets each
 * rectangle add its picture, slider and label in that order, so a label lies over the plate of its
 * own button. Joysticks come last and so cover the rest. The helpers add to the batch that Draw
 * opened and must not be called outside it. Rectangles are laid out in local units around their
 * pivot and mapped by LocalToScreen, while the joystick is placed directly in pixels.
 */
#include "platform/sdl/UiPass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/RenderContext.h"
#include "platform/sdl/SceneWalk.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextLabel.h"

namespace fc {
namespace {

constexpr int kMaxTextPixels = 256;
// A line's height over the font size, near enough for every font the game uses.
constexpr float kLineSpacing = 1.2f;

QuadCorners FromLocal(const glm::mat3& toScreen, Vec2 lo, Vec2 hi) {  // for text
    auto map = [&](Vec2 p) { return Vec3(Vec2(toScreen * glm::vec3(p, 1.0f)), 0.0f); };
    QuadCorners q;
    q.position = {map(lo), map({hi.x, lo.y}), map(hi), map({lo.x, hi.y})};
    return q;
}

QuadCorners Square(Vec2 centre, float half) {
    QuadCorners q;
    q.position = {
        Vec3(centre.x - half, centre.y - half, 0), Vec3(centre.x + half, centre.y - half, 0),
        Vec3(centre.x + half, centre.y + half, 0), Vec3(centre.x - half, centre.y + half, 0)};
    return q;
}

}  // namespace

void UiPass::Draw(Scene& scene, Vec2 screenSize) {
    const CanvasMetrics m = CanvasMetrics::For(screenSize);
    // The quads all lie at z 0 and the order of adding decides what is on top. With culling off, a
    // rectangle mirrored by a negative scale still shows.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ctx_.quads.Begin(glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y, -1.0f, 1.0f));
    for (RectTransform* rt : CanvasOrder(scene)) {
        DrawImageLike(*rt, m);
        if (auto* slider = rt->gameObject()->GetComponent<Slider>()) DrawSlider(*rt, *slider, m);
        if (auto* label = rt->gameObject()->GetComponent<Label>()) DrawLabel(*rt, *label, m);
    }
    ForEachActive<Joystick>(scene, [&](Joystick& j) {
        DrawJoystick(j, m.scale);
        return true;
    });
    ctx_.quads.Flush();
}

void UiPass::DrawImageLike(const RectTransform& rt, const CanvasMetrics& m) {
    const GameObject& obj = *rt.gameObject();
    const Image* image = obj.GetComponent<Image>();
    const Button* button = obj.GetComponent<Button>();
    if (!image && !button) return;
    const Vec2 size = rt.Size(m);
    // The pivot is the local origin: a 200 by 80 rectangle with pivot (0.5, 0) runs from (-100, 0)
    // to (100, 80).
    const Vec2 lo = -rt.pivot * size;
    const glm::mat3 toScreen = rt.LocalToScreen(m);
    const PlaneMap map = [&](Vec2 p) { return Vec3(Vec2(toScreen * glm::vec3(p, 1.0f)), 0.0f); };
    if (!image) {  // a button with no picture of its own: a plain plate
        const Color plate =
            button->interactable ? Color{0.96f, 0.96f, 0.96f, 1} : Color{0.6f, 0.6f, 0.6f, 0.8f};
        const PictureTexture& rounded = ctx_.pictures.Get("rounded");
        ctx_.quads.AddRect(rounded.texture, map, lo, lo + size, plate, true, 1.0f, rounded.corner);
        return;
    }
    const PictureTexture& pic = ctx_.pictures.Get(image->sprite.empty() ? "square" : image->sprite);
    const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
    // The track goes in first, so the filled part covers its left end. With lo.x -100, width 200
    // and fill 0.25 the coloured part ends at x -50.
    if (pic.showsTrack && fill < 1.0f)
        ctx_.quads.AddRect(pic.texture, map, lo, lo + size,
                           Color{0.1f, 0.1f, 0.1f, 0.45f * image->color.a}, pic.sliced, 1.0f,
                           pic.corner);
    if (fill <= 0.0f) return;
    ctx_.quads.AddRect(pic.texture, map, lo, {lo.x + size.x * fill, lo.y + size.y}, image->color,
                       pic.sliced, fill, pic.corner);
}

void UiPass::DrawSlider(const RectTransform& rt, const Slider& slider, const CanvasMetrics& m) {
    // A track a third of the height across the rectangle, filled up to the value, and a round
    // handle as tall as the rectangle at the value.
    const Vec2 size = rt.Size(m);
    const Vec2 lo = -rt.pivot * size;
    const glm::mat3 toScreen = rt.LocalToScreen(m);
    const PlaneMap map = [&](Vec2 p) { return Vec3(Vec2(toScreen * glm::vec3(p, 1.0f)), 0.0f); };
    const float mid = lo.y + size.y * 0.5f;
    const float half = size.y / 6.0f;
    // For a 200 by 30 rectangle with a centred pivot and value 0.25, `at` is -50, the track is 10
    // high and the handle's radius is 15.
    const float at = lo.x + size.x * slider.normalizedValue();
    const GLuint rounded = ctx_.pictures.Get("rounded").texture;
    const float dim = slider.interactable ? 1.0f : 0.5f;
    ctx_.quads.AddRect(rounded, map, {lo.x, mid - half}, {lo.x + size.x, mid + half},
                       Color{0.05f, 0.05f, 0.08f, 0.7f * dim}, true);
    if (at > lo.x)
        ctx_.quads.AddRect(rounded, map, {lo.x, mid - half}, {at, mid + half},
                           Color{0.30f, 0.70f, 1.0f, dim}, true);
    const float r = size.y * 0.5f;
    ctx_.quads.AddRect(ctx_.pictures.Get("disc").texture, map, {at - r, mid - r}, {at + r, mid + r},
                       Color{1.0f, 1.0f, 1.0f, dim}, false);
}

void UiPass::DrawLabel(const RectTransform& rt, const Label& label, const CanvasMetrics& m) {
    // Font size 20 at scale 1.5 asks for 30 pixels; dividing by the scale below brings the texture
    // back to local units.
    const int pixels =
        std::clamp(static_cast<int>(std::lround(label.fontSize * m.scale)), 1, kMaxTextPixels);
    // A rectangle with room for two lines or more wraps its text (descriptions); a one-line
    // rectangle shrinks text too wide for it.
    const Vec2 size = rt.Size(m);
    // Font size 20 needs a height of 48 to wrap. The wrap width is in texture pixels, hence the
    // scale.
    const bool wraps = size.x > 0.0f && size.y >= 2.0f * kLineSpacing * label.fontSize;
    const int wrapWidth = wraps ? static_cast<int>(size.x * m.scale) : 0;
    // Alpha goes into the quad's tint and not into this request, so a fading label keeps asking
    // for the same texture.
    const TextTexture* tex =
        ctx_.text.Get(ctx_.FontFileOf(label), pixels, label.text,
                      Color{label.color.r, label.color.g, label.color.b, 1}, wrapWidth);
    if (!tex) return;
    // Centred in the rectangle, shrunk to fit it.
    Vec2 half = Vec2(tex->width, tex->height) / m.scale * 0.5f;
    // Both axes shrink by one factor to keep the letters' shape: 300 wide in 200 gives 2/3. Only
    // wrapped text is also held to the height, measured after this step.
    if (size.x > 0.0f && 2 * half.x > size.x) half *= size.x / (2 * half.x);
    if (wraps && 2 * half.y > size.y) half *= size.y / (2 * half.y);
    const Vec2 centre = (Vec2(0.5f) - rt.pivot) * size;
    ctx_.quads.Add(tex->texture, FromLocal(rt.LocalToScreen(m), centre - half, centre + half),
                   Color{1, 1, 1, label.color.a});
}

void UiPass::DrawJoystick(const Joystick& j, float scale) {
    if (!j.pressed()) return;
    const float radius = j.handleRadius;
    ctx_.quads.Add(ctx_.pictures.Get("disc").texture, Square(j.center(), radius),
                   Color{0, 0, 0, 0.18f});
    ctx_.quads.Add(ctx_.pictures.Get("ring").texture, Square(j.center(), radius),
                   Color{1, 1, 1, 0.7f});
    // The knob's half size follows the screen scale but stops at 24 pixels, which it reaches at
    // scales below about 0.27.
    ctx_.quads.Add(ctx_.pictures.Get("disc").texture,
                   Square(j.handlePosition(), std::max(24.0f, 90.0f * scale)),
                   Color{1, 1, 1, 0.85f});
}

}  // namespace fc
