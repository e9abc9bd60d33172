// The procedural torus: it fills the box it is drawn in, keeps its hole, and every triangle
// faces out of its tube (the builder's default turns triangles away from the shape's centre,
// which is wrong for a ring: its inner faces would show their backs).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/ShapeGeometry.h"

namespace fc {
namespace {

struct RingCase {
    Vec3 size;
};

class TorusGeometry : public ::testing::TestWithParam<RingCase> {};

TEST_P(TorusGeometry, FillsItsBoxAroundAHoleWithEveryFaceOutOfTheTube) {
    const Vec3 size = GetParam().size;
    ASSERT_TRUE(ShapeKeepsProportions(MeshShape::Torus)) << "the tube stays round at any size";
    const ShapeGeometry g = BuildShape(MeshShape::Torus, size);
    ASSERT_GT(g.vertexCount(), 0);
    ASSERT_EQ(g.vertexCount() % 3, 0);
    const float outer = 0.5f * std::min(size.x, size.z);
    const float tube = std::min(0.5f * size.y, outer * 0.4f);  // capped so a hole stays
    const float mid = outer - tube;
    Vec3 lo(1e9f), hi(-1e9f);
    float innermost = 1e9f;
    for (int t = 0; t < g.vertexCount(); t += 3) {
        Vec3 centroid(0.0f), normal(0.0f);
        for (int k = 0; k < 3; ++k) {
            const float* v = &g.vertices[static_cast<size_t>((t + k) * 6)];
            const Vec3 p(v[0], v[1], v[2]);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            // Back in the round ring's frame (x and z as if both were the narrower side).
            const Vec3 round(p.x * outer / (0.5f * size.x), p.y, p.z * outer / (0.5f * size.z));
            innermost = std::min(innermost, glm::length(Vec3(round.x, 0.0f, round.z)));
            centroid += round / 3.0f;
            normal = Vec3(v[3], v[4], v[5]);
        }
        const Vec3 flat(centroid.x, 0.0f, centroid.z);
        const Vec3 onLine = glm::length(flat) > 0.0f ? glm::normalize(flat) * mid : Vec3(0.0f);
        const Vec3 out = centroid - onLine;
        // The normal is stretched with the ring; its sign against the tube's outward way is kept.
        const Vec3 n(normal.x * (0.5f * size.x) / outer, normal.y,
                     normal.z * (0.5f * size.z) / outer);
        EXPECT_GT(glm::dot(n, out), 0.0f) << "triangle " << t / 3 << " faces into its tube";
    }
    const float eps = 1e-4f;
    EXPECT_NEAR(hi.x, 0.5f * size.x, 0.02f * size.x);
    EXPECT_NEAR(hi.z, 0.5f * size.z, 0.02f * size.z);
    EXPECT_NEAR(hi.y, tube, eps);
    EXPECT_NEAR(lo.y, -tube, eps);
    EXPECT_LE(hi.x, 0.5f * size.x + eps);
    EXPECT_GE(lo.x, -0.5f * size.x - eps);
    EXPECT_GE(innermost, mid - tube - eps) << "the hole stays open";
    EXPECT_GT(innermost, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Rings, TorusGeometry,
                         ::testing::Values(RingCase{Vec3(1.0f, 0.14f, 1.0f)},
                                           RingCase{Vec3(0.9f, 0.12f, 0.6f)},
                                           RingCase{Vec3(0.5f, 2.0f, 0.5f)}));

}  // namespace
}  // namespace fc
