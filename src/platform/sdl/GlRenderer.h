#pragma once
/// Draws a scene's render data with OpenGL ES 3: the 3D world through the scene's first active
/// camera, then the screen interface. Needs the window's context to be current.

#include <memory>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace fc {

class Scene;
class Log;
struct RenderContext;
class WorldPass;
class UiPass;

/// Figures of the last frame drawn.
struct RenderStats {
    size_t meshes = 0;
    size_t triangles = 0;
    size_t textTextures = 0;
};

class GlRenderer {
public:
    /// Builds the shaders; throws std::runtime_error when the driver refuses them.
    explicit GlRenderer(Log* log);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Colour behind everything.
    Color clearColor{0.55f, 0.74f, 0.90f, 1.0f};

    /// Font file for labels whose font names none.
    void SetDefaultFontFile(const std::string& file);
    /// Draws one frame onto a drawable of `size` pixels; cameras get that screen size.
    void Render(Scene& scene, Vec2 size);
    const RenderStats& stats() const { return stats_; }
    /// Waits until everything drawn so far is on the framebuffer (for timing).
    void Finish();

private:
    std::unique_ptr<RenderContext> ctx_;
    std::unique_ptr<WorldPass> world_;
    std::unique_ptr<UiPass> ui_;
    RenderStats stats_;
};

}  // namespace fc
