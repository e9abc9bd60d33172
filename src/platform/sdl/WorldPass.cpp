/*
 * Collects a scene's 3D components into lists and draws them in a fixed sequence. GatherWorld
 * walks the object tree, CastShadows renders the shadow map and leaves its matrix and a flag for
 * the main draw, and Draw then renders solid meshes, blob shadows and blended things. Solids write
 * depth; the blended things only test against it and so must be sorted far to near. Meshes use
 * program_ while the rest goes through the shared batch ctx_.quads, so each switch between the two
 * has to flush the batch and make program_ current again.
 */
#include "platform/sdl/WorldPass.h"

#include <algorithm>
#include <functional>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/Frustum.h"
#include "platform/sdl/RenderContext.h"
#include "platform/sdl/Shaders.h"
#include "platform/sdl/ShadowMap.h"
#include "platform/services/Log.h"
#include "platform/widgets/TextLabel.h"

namespace fc {
namespace {

// Walks depth first, a parent before its children. An inactive object ends the walk for its whole
// subtree. A component lands in at most one list, that of the first cast that matches.
void Gather(GameObject* obj, WorldItems& out) {
    if (!obj->activeInHierarchy()) return;
    for (const auto& c : obj->components()) {
        Component* comp = c.get();
        if (auto* m = dynamic_cast<MeshRenderer*>(comp)) {
            if (m->enabled) out.meshes.push_back(m);
        } else if (auto* s = dynamic_cast<SpriteRenderer*>(comp)) {
            if (s->enabled) out.sprites.push_back(s);
        } else if (auto* p = dynamic_cast<ParticleEffect*>(comp)) {
            if (p->enabled) out.particles.push_back(p);
        } else if (auto* l = dynamic_cast<LineRenderer*>(comp)) {
            // A line needs two points to have a segment; AddLine relies on this, as it reads the
            // first point without checking.
            if (l->enabled && l->positionCount() >= 2) out.lines.push_back(l);
        } else if (auto* w = dynamic_cast<WorldLabel*>(comp)) {
            if (!w->text.empty()) out.labels.push_back(w);
        } else if (auto* b = dynamic_cast<BlobShadow*>(comp)) {
            if (b->enabled) out.shadows.push_back(b);
        } else if (auto* cam = dynamic_cast<Camera*>(comp)) {
            // The first camera met in walk order wins. With none the pointer stays null, and a
            // caller has to check it before passing a reference to CastShadows or Draw.
            if (!out.camera) out.camera = cam;
        }
    }
    for (const auto& ch : obj->children())
        Gather(ch.get(), out);
}

// Depth is measured along the view direction, not as straight distance: from a camera at the
// origin looking along +Z, the point (3, 0, 4) has depth 4, not 5. Points behind the camera come
// out negative.
float ViewDepth(const Camera& camera, const Vec3& p) {
    return glm::dot(p - camera.transform().position(), camera.forward());
}

// A quad facing the camera, or lying in the plane of `right` and `up`.
QuadCorners Facing(const Vec3& centre, const Vec3& right, const Vec3& up, Vec2 lo, Vec2 hi) {
    QuadCorners q;
    q.position = {centre + right * lo.x + up * lo.y, centre + right * hi.x + up * lo.y,
                  centre + right * hi.x + up * hi.y, centre + right * lo.x + up * hi.y};
    return q;
}

// Multiplies the alpha instead of replacing it: a colour at 0.5 with a puff at 0.5 gives 0.25.
Color WithAlpha(Color c, float a) {
    c.a *= a;
    return c;
}

}  // namespace

// The lists hold plain pointers into the scene and own nothing, so they must be used before any of
// those objects is destroyed.
WorldItems GatherWorld(Scene& scene) {
    WorldItems items;
    for (const auto& r : scene.roots())
        Gather(r.get(), items);
    return items;
}

WorldPass::WorldPass(RenderContext& ctx)
    : ctx_(ctx), program_(std::make_unique<GlProgram>(shaders::kWorldVert, shaders::kWorldFrag)) {
    uMvp_ = program_->Uniform("uMvp");
    uNormal_ = program_->Uniform("uNormal");
    uColor_ = program_->Uniform("uColor");
    uLight_ = program_->Uniform("uLight");
    uLit_ = program_->Uniform("uLit");
    uLightMvp_ = program_->Uniform("uLightMvp");
    uShadow_ = program_->Uniform("uShadow");
    uShadowOn_ = program_->Uniform("uShadowOn");
    // A shadow map that cannot be created is not fatal: shadowMap_ stays null, CastShadows then
    // does nothing, and the blob shadows still draw.
    try {
        shadowMap_ = std::make_unique<ShadowMap>();
    } catch (const std::exception& e) {
        if (ctx_.log) ctx_.log->Warning(std::string("No real shadows: ") + e.what());
    }
}

WorldPass::~WorldPass() = default;

// Near solids first and the ground last, the highest ground layer first: what is hidden then
// fails the depth test before it is shaded (software renderers pay for every shaded pixel, and
// the ground layers cover the screen several times over).
void WorldPass::SortForEarlyDepth(std::vector<const MeshRenderer*>& meshes, const Camera& camera) {
    // The first part of the key puts planes after everything else; the second orders within each
    // group. A crate at depth 5, a house at depth 20 and planes at heights 0 and 0.1 come out as
    // crate, house, plane at 0.1, plane at 0.
    auto key = [&](const MeshRenderer* m) {
        const Vec3 at = m->transform().TransformPoint(m->offset);
        const bool ground = m->shape == MeshShape::Plane;
        return std::pair<int, float>(ground ? 1 : 0, ground ? -at.y : ViewDepth(camera, at));
    };
    // Keys are worked out once per mesh instead of in every comparison. Only the keys are
    // compared, so meshes with equal keys keep their scene order.
    std::vector<std::pair<std::pair<int, float>, const MeshRenderer*>> keyed;
    keyed.reserve(meshes.size());
    for (const MeshRenderer* m : meshes)
        keyed.push_back({key(m), m});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        meshes[i] = keyed[i].second;
}

bool WorldPass::CastsInto(const Frustum& box, const MeshRenderer& m) {
    Vec3 centre;
    float radius = 0.0f;
    ShapeBounds(m.ShapeToWorld(), centre, radius);
    // Small parts (lamps, hub caps, trim) would cost a draw each for a speck of shadow.
    return radius >= kSmallestCaster && box.MayShow(centre, radius);
}

// Tests a bounding sphere, so a mesh near the edge can pass with nothing of it on screen; that
// costs a draw but does not change the picture.
bool WorldPass::InView(const Frustum& f, const MeshRenderer& m) {
    Vec3 centre;
    float radius = 0.0f;
    ShapeBounds(m.ShapeToWorld(), centre, radius);
    return f.MayShow(centre, radius);
}

// Read from right to left: the built mesh is scaled to the wanted size, rotated, shifted by the
// offset, then placed by the object's transform. A side built at 2 and wanted at 4 is scaled by 2.
// CastShadows uses the same matrix, so a shadow matches its mesh.
Mat4 WorldPass::ModelOf(const MeshRenderer& mr, const GpuMesh& mesh) {
    return mr.transform().localToWorld() * glm::translate(Mat4(1.0f), mr.offset) *
           glm::mat4_cast(mr.rotation) * glm::scale(Mat4(1.0f), mr.size / mesh.builtSize);
}

void WorldPass::DrawMesh(const MeshRenderer& mr, const Mat4& viewProj, float alpha) {
    const GpuMesh& mesh = ctx_.meshes.Get(mr.shape, mr.size);
    const Mat4 model = ModelOf(mr, mesh);
    // The inverse transpose keeps normals perpendicular to their faces when the scale differs
    // between axes; the model matrix itself would tilt them.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    const Mat4 mvp = viewProj * model;
    const Mat4 lightMvp = lightToTexture_ * model;
    const Color c = mr.EffectiveColor();
    // Outward faces wind counter-clockwise in a right-handed space; a mirroring view (the world
    // is left-handed) or a mirrored transform turns that around.
    const float handedness = glm::determinant(glm::mat3(model)) * viewHandedness_;
    // Two mirrorings cancel out: a mirroring view (-1) with a model of determinant -8 gives 8 and
    // counter-clockwise fronts, while the same view with an unmirrored model gives clockwise ones.
    glFrontFace(handedness < 0.0f ? GL_CW : GL_CCW);
    glUniformMatrix4fv(uMvp_, 1, GL_FALSE, glm::value_ptr(mvp));
    glUniformMatrix4fv(uLightMvp_, 1, GL_FALSE, glm::value_ptr(lightMvp));
    glUniformMatrix3fv(uNormal_, 1, GL_FALSE, glm::value_ptr(normal));
    // The alpha comes from the caller, because a fade may have changed it; the colour's own alpha
    // is not used here.
    glUniform4f(uColor_, c.r, c.g, c.b, alpha);
    glUniform1f(uLit_, mr.lit ? 1.0f : 0.0f);
    glBindVertexArray(mesh.vao);
    glDrawArrays(GL_TRIANGLES, 0, mesh.vertexCount);
    triangles_ += static_cast<size_t>(mesh.vertexCount / 3);
}

void WorldPass::CastShadows(const WorldItems& items, const Camera& camera) {
    shadowsCast_ = shadowMap_ && realShadows;
    if (!shadowsCast_) return;
    const Vec3 eye = camera.transform().position();
    lightViewProj_ =
        shadowMap_->Fit(GroundFocus(eye, camera.forward(), kFocusFallback), lightDirection);
    // Clip space to texture space (0..1 on every axis) is done here once, not per pixel.
    lightToTexture_ = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f)) *
                      lightViewProj_;
    // Casters are tested against the light's volume and not the camera's view, so a mesh off
    // screen can still throw its shadow into the picture.
    const Frustum box(lightViewProj_);
    // See-through is judged below by the mesh's own colour alone. A solid mesh that fade_ is
    // currently thinning out therefore still casts its full shadow.
    casters_.clear();
    for (const MeshRenderer* m : items.meshes) {
        // Flat ground cannot shade anything, and fills the whole map: it is left out.
        if (m->EffectiveColor().a < 1.0f || !m->castShadows || m->shape == MeshShape::Plane ||
            !CastsInto(box, *m))
            continue;
        const GpuMesh& mesh = ctx_.meshes.Get(m->shape, m->size);
        casters_.push_back({mesh.vao, mesh.vertexCount, ModelOf(*m, mesh)});
    }
    shadowMap_->Render(casters_);
}

void WorldPass::Draw(const WorldItems& items, const Camera& camera, double time) {
    triangles_ = 0;
    // A pause of 5 seconds counts as 0.1, and a clock that has gone back counts as 0, so a fade
    // never runs backwards.
    const float dt = static_cast<float>(std::clamp(time - lastTime_, 0.0, kLongestFadeStep));
    lastTime_ = time;
    // Fades advance for all gathered meshes, in view or not, and before any AlphaOf below reads
    // them.
    fade_.Update(items.meshes, camera, dt);
    // The flag is used up here: a Draw without a fresh CastShadows runs without real shadows
    // instead of reading an old map.
    const bool shadows = shadowsCast_;
    shadowsCast_ = false;
    const Mat4 view = camera.ViewMatrix();
    const Mat4 viewProj = camera.ProjectionMatrix() * view;
    viewHandedness_ = glm::determinant(glm::mat3(view)) < 0.0f ? -1.0f : 1.0f;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program_->Use();
    glUniform3f(uLight_, lightDirection.x, lightDirection.y, lightDirection.z);
    glActiveTexture(GL_TEXTURE1);
    // The shadow map sits on unit 1. Unit 0 is made active again right after, so that later
    // texture binds do not replace it.
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap_->texture() : 0);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(uShadow_, 1);
    glUniform1f(uShadowOn_, shadows ? 1.0f : 0.0f);
    const Frustum frustum(viewProj);
    visible_.clear();
    for (const MeshRenderer* m : items.meshes)
        if (InView(frustum, *m)) visible_.push_back(m);
    // Alpha 1 and above goes here and anything lower goes to DrawBlended, which reads the same
    // visible_ list, so a visible mesh is drawn once.
    opaque_.clear();
    for (const MeshRenderer* m : visible_)
        if (fade_.AlphaOf(m, m->EffectiveColor().a) >= 1.0f) opaque_.push_back(m);
    SortForEarlyDepth(opaque_, camera);
    for (const MeshRenderer* m : opaque_)
        DrawMesh(*m, viewProj, 1.0f);
    // DrawMesh leaves the winding of its last mesh behind, so it is put back before quads are
    // drawn.
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // With depth writes off, blended things are still hidden by solids but cannot hide one
    // another.
    glDepthMask(GL_FALSE);
    // See-through things take no shadows: a roof over half the screen would pay a lookup for
    // every pixel of it. (Set while the mesh program is still the current one.)
    glUniform1f(uShadowOn_, 0.0f);
    DrawShadows(items, viewProj);
    DrawBlended(items, camera, viewProj, time);
    // The mask also governs glClear: left off, it would keep the depth buffer from being cleared
    // for the next frame.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

void WorldPass::DrawShadows(const WorldItems& items, const Mat4& viewProj) {
    if (items.shadows.empty()) return;
    // The offset pulls the discs towards the viewer in depth. Together with the small lift above
    // groundHeight it keeps them from flickering against the ground they lie on.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    ctx_.quads.Begin(viewProj);
    const GLuint tex = ctx_.pictures.Get("shadow").texture;
    for (const BlobShadow* b : items.shadows) {
        const Transform& t = b->transform();
        Vec3 centre = t.position();
        centre.y = b->groundHeight + 0.01f;
        // The disc turns with the object's heading only.
        Vec3 fwd = t.forward();
        fwd.y = 0.0f;
        // An object facing straight up or down has no heading left once y is dropped, so +Z stands
        // in; otherwise the quad would collapse to nothing.
        fwd = NormalizedOrZero(fwd);
        if (fwd == Vec3(0.0f)) fwd = Vec3(0, 0, 1);
        // A quarter turn of the heading on the ground: forward (0, 0, 1) gives right (1, 0, 0).
        const Vec3 right(fwd.z, 0.0f, -fwd.x);
        const Vec3 s = t.lossyScale();
        const Vec2 r(b->radius.x * std::abs(s.x), b->radius.y * std::abs(s.z));
        ctx_.quads.Add(tex, Facing(centre, right, fwd, -r, r), Color{1, 1, 1, b->opacity});
    }
    ctx_.quads.Flush();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::DrawBlended(const WorldItems& items, const Camera& camera, const Mat4& viewProj,
                            double time) {
    // Each entry pairs a depth with a deferred draw call, so things of different kinds can be
    // sorted together before anything is drawn. Some calls hold the camera by reference, so they
    // must run before this method returns.
    std::vector<Entry> entries, overlays;
    for (const MeshRenderer* m : visible_) {
        const float alpha = fade_.AlphaOf(m, m->EffectiveColor().a);
        if (alpha < 1.0f)
            entries.push_back({ViewDepth(camera, m->transform().TransformPoint(m->offset)),
                               [=, this] { DrawMesh(*m, viewProj, alpha); }, true});
    }
    for (const SpriteRenderer* s : items.sprites)
        (s->overlay ? overlays : entries)
            .push_back({ViewDepth(camera, s->transform().TransformPoint(s->offset)),
                        [=, this, &camera] { AddSprite(*s, camera); }, false});
    for (const ParticleEffect* p : items.particles)
        (p->overlay ? overlays : entries)
            .push_back({ViewDepth(camera, p->transform().TransformPoint(p->offset)),
                        [=, this, &camera] { AddPuffs(*p, camera, time); }, false});
    // A line is sorted as a whole by one middle point, index 2 of 5, however far its ends reach.
    for (const LineRenderer* l : items.lines)
        entries.push_back({ViewDepth(camera, l->WorldPosition(l->positionCount() / 2)),
                           [=, this, &camera] { AddLine(*l, camera); }, false});
    for (const WorldLabel* w : items.labels)
        entries.push_back(
            {ViewDepth(camera, w->transform().position()), [=, this] { AddLabel(*w); }, false});
    DrawSorted(entries, viewProj);
    // Overlays last and through everything in front of them.
    glDisable(GL_DEPTH_TEST);
    DrawSorted(overlays, viewProj);
    glEnable(GL_DEPTH_TEST);
}

void WorldPass::DrawSorted(std::vector<Entry>& entries, const Mat4& viewProj) {
    // Far to near; ties keep scene order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
    // Tells whether a quad batch is open. For mesh, sprite, puff, mesh the batch begins before the
    // sprite, stays open for the puff and is flushed before the second mesh; without that flush
    // the quads would be drawn after it and break the depth order.
    bool quads = false;
    program_->Use();
    glEnable(GL_CULL_FACE);
    for (const Entry& e : entries) {
        if (e.mesh && quads) {
            // See-through solids show only their near side.
            ctx_.quads.Flush();
            quads = false;
            program_->Use();
            glEnable(GL_CULL_FACE);
        } else if (!e.mesh && !quads) {
            ctx_.quads.Begin(viewProj);
            glDisable(GL_CULL_FACE);
            quads = true;
        }
        e.draw();
    }
    if (quads) ctx_.quads.Flush();
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

void WorldPass::AddSprite(const SpriteRenderer& s, const Camera& camera) {
    const Transform& t = s.transform();
    const Vec3 scale = t.lossyScale();
    // The absolute scale keeps -half the lower corner even on a mirrored object. Only the size
    // follows the scale; the axes below come from the camera or the object.
    const Vec2 half = s.size * Vec2(std::abs(scale.x), std::abs(scale.y)) * 0.5f;
    const Vec3 right = s.faceCamera ? camera.right() : t.right();
    const Vec3 up = s.faceCamera ? camera.up() : t.up();
    const Vec3 centre = t.TransformPoint(s.offset);
    const PlaneMap map = [&](Vec2 p) { return centre + right * p.x + up * p.y; };
    const PictureTexture& pic = ctx_.pictures.Get(s.sprite.empty() ? "square" : s.sprite);
    const Color color = s.EffectiveColor();
    const float fill = s.fill();
    if (pic.showsTrack && fill < 1.0f)
        ctx_.quads.AddRect(pic.texture, map, -half, half, Color{0.1f, 0.1f, 0.1f, 0.45f * color.a},
                           pic.sliced);
    if (fill <= 0.0f) return;
    // With half.x 2 and fill 0.25 the right edge lies at -1, a quarter of the way across. The
    // track, when there is one, was added before and shows to the right of it.
    ctx_.quads.AddRect(pic.texture, map, -half, {-half.x + 2 * half.x * fill, half.y}, color,
                       pic.sliced, fill);
}

void WorldPass::AddPuffs(const ParticleEffect& p, const Camera& camera, double time) {
    const std::string& picture =
        p.material && !p.material->picture.empty() ? p.material->picture : std::string("soft");
    const GLuint tex = ctx_.pictures.Get(picture).texture;
    const Color color = p.EffectiveColor();
    // An effect is sorted as one entry, so its puffs are drawn in the order LivePuffs returns
    // them, not by their own depth.
    for (const Puff& puff : p.LivePuffs(time)) {
        const Vec2 half(puff.size * 0.5f);
        ctx_.quads.Add(tex, Facing(puff.position, camera.right(), camera.up(), -half, half),
                       WithAlpha(color, puff.alpha));
    }
}

void WorldPass::AddLine(const LineRenderer& l, const Camera& camera) {
    const int n = l.positionCount();
    std::vector<Vec3> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        pts[static_cast<size_t>(i)] = l.WorldPosition(i);
    const Vec3 eye = camera.transform().position();
    // Gives half the line's width as a vector across both the line and the sight line, so the
    // ribbon turns towards the camera. The direction runs from the previous point to the next, and
    // the ends use themselves for the missing neighbour. Where the line points straight at the eye
    // or its points coincide, the result is zero and the ribbon narrows to nothing.
    auto side = [&](size_t i) {
        const Vec3 dir = pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0];
        const Vec3 s = NormalizedOrZero(glm::cross(dir, eye - pts[i]));
        return s * (l.width * 0.5f);
    };
    const Color color = l.EffectiveColor();
    // Neighbouring segments share the side vector at their common point, so the ribbon has no gaps
    // at its bends.
    Vec3 prev = side(0);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vec3 next = side(i + 1);
        QuadCorners q;
        q.position = {pts[i] - prev, pts[i + 1] - next, pts[i + 1] + next, pts[i] + prev};
        ctx_.quads.Add(0, q, color);
        prev = next;
    }
}

void WorldPass::AddLabel(const WorldLabel& l) {
    const TextTexture* tex = ctx_.text.Get(ctx_.FontFileOf(l), kWorldTextPixels, l.text,
                                           Color{l.color.r, l.color.g, l.color.b, 1});
    if (!tex) return;
    // Text reads along the object's +X with +Y up, seen from its -Z side.
    const float unit = l.fontSize / static_cast<float>(kWorldTextPixels);
    const Vec2 half(tex->width * unit * 0.5f, tex->height * unit * 0.5f);
    const Mat4 m = l.transform().localToWorld();
    auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0.0f, 1.0f)); };
    QuadCorners q;
    q.position = {at(-half.x, -half.y), at(half.x, -half.y), at(half.x, half.y),
                  at(-half.x, half.y)};
    ctx_.quads.Add(tex->texture, q, Color{1, 1, 1, l.color.a});
}

}  // namespace fc
