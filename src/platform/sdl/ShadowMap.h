#pragma once
/// Depth of the scene seen from the one directional light, for real shadows: a square depth
/// texture over a box of ground round the point the camera looks at, re-fitted every frame and
/// moved in whole texels so that the shadow edges do not crawl as the camera follows.

#include <GLES3/gl3.h>

#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "platform/sdl/GlProgram.h"

namespace fc {

/// One mesh drawn into the shadow map.
struct ShadowCaster {
    GLuint vao = 0;
    GLsizei vertexCount = 0;
    Mat4 model{1.0f};
    bool operator==(const ShadowCaster&) const = default;
};

class ShadowMap {
public:
    /// Texels along a side.
    static constexpr int kSize = 768;
    /// Half the side of the ground box the map covers (a portrait view at the station's
    /// camera distance, with room for the long shadows of things just off screen).
    static constexpr float kHalfExtent = 34.0f;
    /// Height range of the light's box round the ground.
    static constexpr float kDepthRange = 120.0f;

    /// Builds the depth texture and its framebuffer; throws std::runtime_error when the
    /// driver refuses them.
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Fits the light's view round `focus` for light coming from `towardsLight`; returns the
    /// light's view-projection.
    const Mat4& Fit(const Vec3& focus, const Vec3& towardsLight);
    /// Renders the casters seen through the fitted view, unless the map already holds just
    /// these casters through the same view (a still scene costs no shadow pass). Restores the
    /// framebuffer and viewport. Returns whether it rendered.
    bool Render(const std::vector<ShadowCaster>& casters);
    /// The comparison-sampled depth texture.
    GLuint texture() const { return depth_; }
    const Mat4& lightViewProj() const { return viewProj_; }

private:
    std::unique_ptr<GlProgram> program_;
    GLint uMvp_ = -1;
    GLuint depth_ = 0;
    GLuint fbo_ = 0;
    Mat4 viewProj_{1.0f};
    float viewHandedness_ = 1.0f;
    // What the map holds now.
    std::vector<ShadowCaster> drawn_;
    Mat4 drawnViewProj_{0.0f};
    bool valid_ = false;
};

/// The point on the ground (y = 0) the ray from `eye` along `forward` meets, or the point
/// `fallback` units ahead when the ray never comes down to it.
Vec3 GroundFocus(const Vec3& eye, const Vec3& forward, float fallback);

}  // namespace fc
