#pragma once
/// Draws the 3D scene's render data: solid meshes flat-shaded by one directional light, blob
/// shadows, then the blended things back to front (see-through meshes, lines, sprites, puffs,
/// world labels).

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/ShadowMap.h"
#include "platform/sdl/SightFade.h"

namespace fc {

class Scene;
class GameObject;
class Camera;
class MeshRenderer;
class SpriteRenderer;
class ParticleEffect;
class LineRenderer;
class WorldLabel;
class BlobShadow;
struct RenderContext;
struct GpuMesh;
class Frustum;

/// What one frame draws in 3D, gathered from the active objects.
struct WorldItems {
    Camera* camera = nullptr;
    std::vector<MeshRenderer*> meshes;
    std::vector<SpriteRenderer*> sprites;
    std::vector<ParticleEffect*> particles;
    std::vector<LineRenderer*> lines;
    std::vector<WorldLabel*> labels;
    std::vector<BlobShadow*> shadows;
};

/// Collects the visible render data of the scene (the first active camera is the view).
WorldItems GatherWorld(Scene& scene);

class WorldPass {
public:
    explicit WorldPass(RenderContext& ctx);
    ~WorldPass();

    /// Pixel height world labels are drawn at before scaling.
    static constexpr int kWorldTextPixels = 64;
    /// Ground distance ahead of the camera the shadow map centres on when it looks up.
    static constexpr float kFocusFallback = 30.0f;
    /// Longest time step a fade takes in one frame (after a pause, a fade does not jump).
    static constexpr double kLongestFadeStep = 0.1;
    /// Bounding radius below which a mesh casts no real shadow.
    static constexpr float kSmallestCaster = 0.45f;
    /// Direction towards the light, in the world.
    Vec3 lightDirection = glm::normalize(Vec3(-0.35f, 0.85f, -0.45f));

    /// Real shadows from the light (a shadow map); the blob shadows are drawn either way.
    bool realShadows = true;

    /// Renders the shadow map for the items seen through the camera (when real shadows are on).
    /// Call before Draw, ahead of anything drawn to the screen that frame.
    void CastShadows(const WorldItems& items, const Camera& camera);
    /// Draws the items through the camera at scene time `time` (for the puffs), with the
    /// shadows of the last CastShadows.
    void Draw(const WorldItems& items, const Camera& camera, double time);
    /// Triangles drawn in the last Draw.
    size_t trianglesDrawn() const { return triangles_; }

private:
    struct Entry {
        float depth;
        std::function<void()> draw;
        bool mesh;
    };
    static void SortForEarlyDepth(std::vector<const MeshRenderer*>& meshes, const Camera& camera);
    static bool CastsInto(const Frustum& box, const MeshRenderer& m);
    static bool InView(const Frustum& f, const MeshRenderer& m);
    static Mat4 ModelOf(const MeshRenderer& mr, const GpuMesh& mesh);
    void DrawMesh(const MeshRenderer& mr, const Mat4& viewProj, float alpha);
    void DrawShadows(const WorldItems& items, const Mat4& viewProj);
    void DrawBlended(const WorldItems& items, const Camera& camera, const Mat4& viewProj,
                     double time);
    void DrawSorted(std::vector<Entry>& entries, const Mat4& viewProj);
    void AddSprite(const SpriteRenderer& s, const Camera& camera);
    void AddPuffs(const ParticleEffect& p, const Camera& camera, double time);
    void AddLine(const LineRenderer& l, const Camera& camera);
    void AddLabel(const WorldLabel& l);

    RenderContext& ctx_;
    std::unique_ptr<GlProgram> program_;
    GLint uMvp_ = -1, uNormal_ = -1, uColor_ = -1, uLight_ = -1, uLit_ = -1;
    GLint uLightMvp_ = -1, uShadow_ = -1, uShadowOn_ = -1;
    std::unique_ptr<ShadowMap> shadowMap_;
    Mat4 lightViewProj_{1.0f};
    Mat4 lightToTexture_{1.0f};
    bool shadowsCast_ = false;
    SightFade fade_;
    std::vector<const MeshRenderer*> visible_, opaque_;
    std::vector<ShadowCaster> casters_;
    double lastTime_ = 0.0;
    size_t triangles_ = 0;
    float viewHandedness_ = 1.0f;
};

}  // namespace fc
