#include "ui/ElasticRope.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

namespace {

constexpr float kHoseElasticity = 6.5f;
constexpr float kHoseDamping = 5.0f;
constexpr float kHoseSegmentLength = 0.92f;
/// Segments this short give no direction to cast along.
constexpr float kMinSegment = 0.00001f;
/// How far a point that met geometry is put off the surface.
constexpr float kPushOff = 0.1f;
/// Most segments a chain is built with: anchors absurdly far apart (a stray transform) would
/// otherwise ask for millions of points, or more than an int holds.
constexpr float kMaxSegments = 4096.0f;

#if defined(__SSE2__)
// A point's three floats in the low lanes of a register (the fourth lane zero), read and
// written without touching the next point. Each lane then takes the very operations the
// vector maths makes per component, in the same order, so the results are bit for bit theirs.
__m128 Load(const Vec3& v) {
    double xy;
    std::memcpy(&xy, &v.x, sizeof xy);
    return _mm_movelh_ps(_mm_castpd_ps(_mm_set_sd(xy)), _mm_set_ss(v.z));
}

void Store(Vec3& v, __m128 lanes) {
    const double xy = _mm_cvtsd_f64(_mm_castps_pd(lanes));
    std::memcpy(&v.x, &xy, sizeof xy);
    v.z = _mm_cvtss_f32(_mm_movehl_ps(lanes, lanes));
}
#endif

// glm's min(a, b) and max(a, b): (b < a ? b : a) and (a < b ? b : a) per component, which
// minps(b, a) and maxps(b, a) give per lane, NaNs and zeros alike.
void SegmentBox(const Vec3& a, const Vec3& b, Vec3& lo, Vec3& hi) {
#if defined(__SSE2__)
    const __m128 x = Load(a);
    const __m128 y = Load(b);
    Store(lo, _mm_min_ps(y, x));
    Store(hi, _mm_max_ps(y, x));
#else
    lo = glm::min(a, b);
    hi = glm::max(a, b);
#endif
}

/// Segments between `from` and `to`: the distance over the spacing, rounded up.
int SegmentCount(const Vec3& from, const Vec3& to, float spacing) {
    if (!(spacing > 0.0f)) return 0;
    const float n = std::ceil(glm::length(to - from) / spacing);
    // Anchors at non-finite places give no sensible chain: keep the single end point.
    if (!std::isfinite(n) || !(n > 0.0f)) return 0;
    return static_cast<int>(std::min(n, kMaxSegments));
}

}  // namespace

void ElasticRope::OnEnable() {
    elasticity = kHoseElasticity;
    damping = kHoseDamping;
    segmentLength = kHoseSegmentLength;
    InitializeRope();
}

void ElasticRope::Update(float dt) {
    SimulateRopePhysics(dt);
    HandleCollisions();
    UpdateRopeRenderer();
}

void ElasticRope::InitializeRope() {
    ropePositions.clear();
    velocities.clear();
    if (!startPoint || !endPoint) return;
    const Vec3 from = startPoint->transform().position();
    const Vec3 to = endPoint->transform().position();
    const int n = SegmentCount(from, to, segmentLength);
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        ropePositions.push_back(from + (to - from) * t);
        velocities.push_back(Vec3(0.0f));
    }
    ropePositions.push_back(to);
    velocities.push_back(Vec3(0.0f));
}

void ElasticRope::SimulateRopePhysics(float dt) {
    const size_t count = ropePositions.size();
    if (count == 0 || velocities.size() != count) return;
    std::vector<Vec3>& p = ropePositions;
    std::vector<Vec3>& v = velocities;
#if defined(__SSE2__)
    // The loop below, three components at a time. The points are reached through plain
    // pointers: the byte-wise stores could otherwise be the vectors' own fields, read again.
    if (count > 2) {
        Vec3* const points = p.data();
        Vec3* const speeds = v.data();
        const __m128 k = _mm_set1_ps(elasticity);
        const __m128 c = _mm_set1_ps(damping);
        const __m128 h = _mm_set1_ps(dt);
        __m128 before = Load(points[0]);
        __m128 at = Load(points[1]);
        for (size_t i = 1; i + 1 < count; ++i) {
            const __m128 after = Load(points[i + 1]);
            const __m128 force = _mm_add_ps(_mm_mul_ps(k, _mm_sub_ps(before, at)),
                                            _mm_mul_ps(k, _mm_sub_ps(after, at)));
            __m128 speed = Load(speeds[i]);
            speed = _mm_add_ps(speed, _mm_mul_ps(_mm_sub_ps(force, _mm_mul_ps(c, speed)), h));
            at = _mm_add_ps(at, _mm_mul_ps(speed, h));
            Store(speeds[i], speed);
            Store(points[i], at);
            before = at;
            at = after;
        }
    }
#else
    for (size_t i = 1; i + 1 < count; ++i) {
        // p[i - 1] already holds this frame's value, p[i + 1] still last frame's.
        const Vec3 force = elasticity * (p[i - 1] - p[i]) + elasticity * (p[i + 1] - p[i]);
        v[i] += (force - damping * v[i]) * dt;
        p[i] += v[i] * dt;
    }
#endif
    // With a single point both writes hit it; the end anchor's comes last.
    if (startPoint) p.front() = startPoint->transform().position();
    if (endPoint) p.back() = endPoint->transform().position();
}

void ElasticRope::HandleCollisions() {
    const size_t count = ropePositions.size();
    if (count < 3 || velocities.size() != count) return;
    // A scene's systems stay until it goes: the world found once serves every frame.
    if (!physics_) physics_ = scene().GetSystem<PhysicsWorld>();
    const PhysicsWorld* physics = physics_;
    if (!physics) return;
    // Every cast below runs between two of the points as they are now: what the hose could
    // meet lies within their bounds, gathered once for all of them; with nothing there, none can
    // hit, and the casts are skipped.
    Vec3 lo = ropePositions[1];
    Vec3 hi = lo;
#if defined(__SSE2__)
    // glm's min(lo, p) is (p < lo ? p : lo) per component, minps(p, lo) the same for each lane
    // (NaNs and zeros alike); so for max.
    __m128 low = Load(lo);
    __m128 high = low;
    for (size_t i = 2; i < count; ++i) {
        const __m128 at = Load(ropePositions[i]);
        low = _mm_min_ps(at, low);
        high = _mm_max_ps(at, high);
    }
    Store(lo, low);
    Store(hi, high);
#else
    for (size_t i = 2; i < count; ++i) {
        lo = glm::min(lo, ropePositions[i]);
        hi = glm::max(hi, ropePositions[i]);
    }
#endif
    near_.Gather(*physics, lo, hi, collisionMask);
    if (near_.empty()) return;
    for (size_t i = 1; i + 1 < count; ++i) {
        // The box test against the gathered colliders is a fraction of a cast's cost, and most
        // segments lie clear of all of them even when something is near the hose: with nothing
        // near the segment's own box, its cast cannot hit (nor is its length needed).
        Vec3 boxLo, boxHi;
        SegmentBox(ropePositions[i], ropePositions[i + 1], boxLo, boxHi);
        if (!near_.AnyNearBox(boxLo, boxHi)) continue;
        const Vec3 d = ropePositions[i + 1] - ropePositions[i];
        const float length = glm::length(d);
        if (!(length > kMinSegment)) continue;  // no direction: nothing to cast
        RaycastHit hit;
        if (!near_.Raycast(ropePositions[i], d / length, length, hit)) continue;
        ropePositions[i] = hit.point + kPushOff * hit.normal;
        velocities[i] = Vec3(0.0f);
    }
}

void ElasticRope::UpdateRopeRenderer() {
    if (!ropeRenderer) return;
    ropeRenderer->SetPositions(ropePositions);
}

}  // namespace fc
