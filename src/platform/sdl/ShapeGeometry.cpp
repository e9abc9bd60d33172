#include "platform/sdl/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace fc {
namespace {

constexpr int kRoundSegments = 16;
// The tube of the torus is at most this share of its outer radius, so the ring keeps a hole.
constexpr float kTorusThickest = 0.4f;

// Every shape is convex around its centre (the plane faces up), so each triangle is turned to
// face away from the centre and no winding needs to be spelled out below.
class Builder {
public:
    void Tri(Vec3 a, Vec3 b, Vec3 c, const Vec3& outward) {
        Vec3 n = glm::cross(b - a, c - a);
        if (glm::length(n) < 1e-9f) return;  // degenerate sliver
        n = glm::normalize(n);
        if (glm::dot(n, outward) < 0.0f) {
            std::swap(b, c);
            n = -n;
        }
        for (const Vec3& p : {a, b, c})
            out.vertices.insert(out.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    void Tri(const Vec3& a, const Vec3& b, const Vec3& c) { Tri(a, b, c, (a + b + c) / 3.0f); }
    void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    ShapeGeometry out;
};

float MinAxis(const Vec3& v) {
    return std::min({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

Vec3 Ring(float angle, float radius, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

void Box(Builder& b, Vec3 h) {
    const Vec3 c[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                       {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    b.Quad(c[0], c[1], c[2], c[3]);
    b.Quad(c[4], c[5], c[6], c[7]);
    b.Quad(c[0], c[1], c[5], c[4]);
    b.Quad(c[3], c[2], c[6], c[7]);
    b.Quad(c[0], c[3], c[7], c[4]);
    b.Quad(c[1], c[2], c[6], c[5]);
}

void Cylinder(Builder& b, float topRadius) {
    const float step = 2.0f * kPi / kRoundSegments;
    const Vec3 top(0, 0.5f, 0), bottom(0, -0.5f, 0);
    for (int i = 0; i < kRoundSegments; ++i) {
        const float a0 = i * step, a1 = (i + 1) * step;
        const Vec3 b0 = Ring(a0, 0.5f, -0.5f), b1 = Ring(a1, 0.5f, -0.5f);
        b.Tri(bottom, b0, b1, Vec3(0, -1, 0));
        if (topRadius <= 0.0f) {
            b.Tri(top, b0, b1, (b0 + b1) * 0.5f);
            continue;
        }
        const Vec3 t0 = Ring(a0, topRadius, 0.5f), t1 = Ring(a1, topRadius, 0.5f);
        b.Tri(top, t0, t1, Vec3(0, 1, 0));
        b.Quad(b0, b1, t1, t0);
    }
}

void Wedge(Builder& b) {
    // Full height at the back (-Z), sloping to the floor at the front (+Z).
    const Vec3 bl(-0.5f, -0.5f, -0.5f), br(0.5f, -0.5f, -0.5f), fl(-0.5f, -0.5f, 0.5f),
        fr(0.5f, -0.5f, 0.5f), tl(-0.5f, 0.5f, -0.5f), tr(0.5f, 0.5f, -0.5f);
    b.Quad(bl, br, fr, fl);
    b.Quad(bl, br, tr, tl);
    b.Quad(tl, tr, fr, fl);
    b.Tri(bl, tl, fl, Vec3(-1, 0, 0));
    b.Tri(br, tr, fr, Vec3(1, 0, 0));
}

// A sphere of radius r whose upper half is lifted and lower half lowered by `halfStraight`:
// with a straight part it is a capsule. The equator ring appears twice, once for each half.
void Capsule(Builder& b, float r, float halfStraight) {
    const int rings = kRoundSegments / 2;
    std::vector<std::vector<Vec3>> rows;
    for (int row = 0; row <= rings + 1; ++row) {
        const int ring = row <= rings / 2 ? row : row - 1;
        const float theta = kPi * static_cast<float>(ring) / rings;
        const float lift = row <= rings / 2 ? halfStraight : -halfStraight;
        std::vector<Vec3> pts;
        for (int seg = 0; seg <= kRoundSegments; ++seg) {
            const float phi = 2.0f * kPi * static_cast<float>(seg) / kRoundSegments;
            pts.emplace_back(r * std::sin(theta) * std::cos(phi), r * std::cos(theta) + lift,
                             r * std::sin(theta) * std::sin(phi));
        }
        rows.push_back(std::move(pts));
    }
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        for (int j = 0; j < kRoundSegments; ++j)
            b.Quad(rows[i][j], rows[i][j + 1], rows[i + 1][j + 1], rows[i + 1][j]);
}

// A box with its edges and corners cut at 45 degrees by `r`.
void ChamferBox(Builder& b, const Vec3& h, float r) {
    const Vec3 a = h - Vec3(r);
    auto p = [&](int axis, Vec3 sg) {
        Vec3 q = a * sg;
        q[axis] = h[axis] * sg[axis];
        return q;
    };
    const float s[2] = {-1.0f, 1.0f};
    for (float x : s)
        for (float y : s)
            for (float z : s)
                b.Tri(p(0, {x, y, z}), p(1, {x, y, z}), p(2, {x, y, z}));
    for (int k = 0; k < 3; ++k) {
        const int i = (k + 1) % 3, j = (k + 2) % 3;
        auto sg = [&](float sk, float si, float sj) {
            Vec3 v;
            v[k] = sk;
            v[i] = si;
            v[j] = sj;
            return v;
        };
        for (float sk : s)  // the face across axis k
            b.Quad(p(k, sg(sk, -1, -1)), p(k, sg(sk, 1, -1)), p(k, sg(sk, 1, 1)),
                   p(k, sg(sk, -1, 1)));
        for (float si : s)  // the edges along axis k
            for (float sj : s)
                b.Quad(p(i, sg(-1, si, sj)), p(i, sg(1, si, sj)), p(j, sg(1, si, sj)),
                       p(j, sg(-1, si, sj)));
    }
}

// A ring of outer radius `outer` round Y whose round tube has radius `tube`; each triangle is
// turned away from the tube's centre line (the ring is not convex about its centre).
void Torus(Builder& b, float outer, float tube) {
    const int around = kRoundSegments, across = kRoundSegments / 2;
    const float mid = std::max(outer - tube, 0.0f);
    auto at = [&](int i, int j) {
        const float a = 2.0f * kPi * static_cast<float>(i) / around;
        const float t = 2.0f * kPi * static_cast<float>(j) / across;
        const float r = mid + tube * std::cos(t);
        return Vec3(r * std::cos(a), tube * std::sin(t), r * std::sin(a));
    };
    for (int i = 0; i < around; ++i) {
        const float a = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / around;
        const Vec3 centre(mid * std::cos(a), 0.0f, mid * std::sin(a));
        for (int j = 0; j < across; ++j) {
            const Vec3 p0 = at(i, j), p1 = at(i + 1, j), p2 = at(i + 1, j + 1), p3 = at(i, j + 1);
            b.Tri(p0, p1, p2, (p0 + p1 + p2) / 3.0f - centre);
            b.Tri(p0, p2, p3, (p0 + p2 + p3) / 3.0f - centre);
        }
    }
}

void Plane(Builder& b) {
    const Vec3 up(0, 1, 0);
    b.Tri({-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, up);
    b.Tri({-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, up);
}

// Round parts are built at their drawn size; elliptic sections are stretched from the circle.
ShapeGeometry Stretched(ShapeGeometry g, const Vec3& by) {
    for (size_t v = 0; v + 5 < g.vertices.size(); v += 6) {
        Vec3 n(g.vertices[v + 3] / by.x, g.vertices[v + 4] / by.y, g.vertices[v + 5] / by.z);
        n = glm::normalize(n);
        g.vertices[v] *= by.x;
        g.vertices[v + 1] *= by.y;
        g.vertices[v + 2] *= by.z;
        g.vertices[v + 3] = n.x;
        g.vertices[v + 4] = n.y;
        g.vertices[v + 5] = n.z;
    }
    return g;
}

}  // namespace

bool ShapeKeepsProportions(MeshShape shape) {
    return shape == MeshShape::Capsule || shape == MeshShape::RoundedBox ||
           shape == MeshShape::Torus;
}

ShapeGeometry BuildShape(MeshShape shape, const Vec3& size) {
    Builder b;
    switch (shape) {
        case MeshShape::Box:
            Box(b, Vec3(0.5f));
            break;
        case MeshShape::Cylinder:
            Cylinder(b, 0.5f);
            break;
        case MeshShape::Cone:
            Cylinder(b, 0.0f);
            break;
        case MeshShape::Wedge:
            Wedge(b);
            break;
        case MeshShape::Sphere:
            Capsule(b, 0.5f, 0.0f);
            break;
        case MeshShape::RoundedBox:
            ChamferBox(b, glm::abs(size) * 0.5f, 0.15f * MinAxis(size));
            break;
        case MeshShape::Capsule: {
            // Round in the narrower of x and z; the other is stretched.
            const float r = 0.5f * std::min(std::abs(size.x), std::abs(size.z));
            const float halfStraight = std::max(0.0f, 0.5f * std::abs(size.y) - r);
            Capsule(b, r, halfStraight);
            const float safe = std::max(r, 1e-6f);
            return Stretched(std::move(b.out), {std::abs(size.x) * 0.5f / safe, 1.0f,
                                                std::abs(size.z) * 0.5f / safe});
        }
        case MeshShape::Plane:
            Plane(b);
            break;
        case MeshShape::Torus: {
            // Round in the narrower of x and z, like the capsule; the other is stretched.
            const float outer = 0.5f * std::min(std::abs(size.x), std::abs(size.z));
            const float tube = std::min(0.5f * std::abs(size.y), outer * kTorusThickest);
            Torus(b, outer, tube);
            const float safe = std::max(outer, 1e-6f);
            return Stretched(std::move(b.out), {std::abs(size.x) * 0.5f / safe, 1.0f,
                                                std::abs(size.z) * 0.5f / safe});
        }
    }
    return std::move(b.out);
}

}  // namespace fc
