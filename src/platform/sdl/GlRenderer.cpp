#include "platform/sdl/GlRenderer.h"

#include <GLES3/gl3.h>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/RenderContext.h"
#include "platform/sdl/UiPass.h"
#include "platform/sdl/WorldPass.h"

namespace fc {

GlRenderer::GlRenderer(Log* log)
    : ctx_(std::make_unique<RenderContext>(log)),
      world_(std::make_unique<WorldPass>(*ctx_)),
      ui_(std::make_unique<UiPass>(*ctx_)) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::SetDefaultFontFile(const std::string& file) {
    ctx_->defaultFontFile = file;
}

void GlRenderer::Render(Scene& scene, Vec2 size) {
    WorldItems items = GatherWorld(scene);
    stats_ = {};
    if (items.camera) {
        items.camera->screenSize = size;
        // Off-screen targets first: a software renderer that has to switch away from a screen
        // it has just cleared writes the whole clear out to memory and reads it back.
        world_->CastShadows(items, *items.camera);
    }
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glDepthMask(GL_TRUE);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (items.camera) {
        world_->Draw(items, *items.camera, scene.time());
        stats_.meshes = items.meshes.size();
        stats_.triangles = world_->trianglesDrawn();
    }
    ui_->Draw(scene, size);
    ctx_->text.EndFrame();
    stats_.textTextures = ctx_->text.size();
}

void GlRenderer::Finish() {
    glFinish();
}

}  // namespace fc
