#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/sdl/Frustum.h"

namespace fc {
namespace {

TEST(Frustum, KeepsWhatMayShowAndDropsWhatCannot) {
    // Looking down -Z from the origin, 60 degrees, square, 1 to 100.
    const Mat4 viewProj = glm::perspective(glm::radians(60.0f), 1.0f, 1.0f, 100.0f);
    const Frustum f(viewProj);
    struct Case {
        Vec3 centre;
        float radius;
        bool shows;
    };
    const Case cases[] = {
        {{0, 0, -10}, 1.0f, true},    // straight ahead
        {{0, 0, 10}, 1.0f, false},    // behind
        {{0, 0, -150}, 1.0f, false},  // beyond the far plane
        {{30, 0, -10}, 1.0f, false},  // far off to the side
        {{7, 0, -10}, 2.0f, true},    // straddles the side plane
        {{0, 0, -0.5f}, 1.0f, true},  // straddles the near plane
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.MayShow(c.centre, c.radius), c.shows) << c.centre.x << "," << c.centre.z;
}

TEST(Frustum, ShapeBoundsHoldTheWholeBox) {
    const Mat4 m = glm::translate(Mat4(1.0f), Vec3(1, 2, 3)) *
                   glm::rotate(Mat4(1.0f), 0.7f, Vec3(0, 1, 0)) *
                   glm::scale(Mat4(1.0f), Vec3(4, 2, 6));
    Vec3 c;
    float r = 0.0f;
    ShapeBounds(m, c, r);
    EXPECT_NEAR(glm::distance(c, Vec3(1, 2, 3)), 0.0f, 1e-5f);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        EXPECT_LE(glm::distance(Vec3(m * Vec4(corner, 1.0f)), c), r + 1e-4f) << i;
    }
}

}  // namespace
}  // namespace fc
