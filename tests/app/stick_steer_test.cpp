#include <gtest/gtest.h>

#include "app/autopilot/StickSteer.h"
#include "platform/base/Math.h"

namespace fc {
namespace {

struct CameraCase {
    const char* name;
    Vec3 euler;  // camera rotation, degrees
};

// The attendant walks along forward·v + right·h of the camera laid flat: whatever the camera
// does, the stick the autopilot pushes must walk the way it wants.
TEST(StickSteer, WalksTheWantedWayForAnyCamera) {
    const CameraCase cameras[] = {
        {"level, north", {0, 0, 0}},  {"tilted down", {35, 0, 0}},
        {"turned 120", {30, 120, 0}}, {"turned -75 steep", {70, -75, 0}},
        {"rolled", {20, 40, 15}},     {"behind and below", {-10, 200, 0}},
    };
    const Vec3 wanted[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, -1}, {0.3f, 0.5f, -0.9f}, {-0.2f, 0, 1}};
    for (const CameraCase& c : cameras) {
        const Quat rot = Euler(c.euler);
        const Vec3 fwd = rot * Vec3(0, 0, 1);
        const Vec3 right = rot * Vec3(1, 0, 0);
        for (const Vec3& w : wanted) {
            const Vec2 stick = StickFor(w, fwd, right);
            EXPECT_NEAR(glm::length(stick), 1.0f, 1e-4f) << c.name;
            EXPECT_LE(std::abs(stick.x), 1.0f);
            EXPECT_LE(std::abs(stick.y), 1.0f);
            const Vec3 walk = WalkFor(stick, fwd, right);
            const Vec3 flat = NormalizedOrZero(Vec3(w.x, 0, w.z));
            EXPECT_NEAR(glm::dot(walk, flat), 1.0f, 1e-4f) << c.name;
        }
    }
}

TEST(StickSteer, NoGroundDirectionOrNoCameraAxesGivesRest) {
    const Vec3 fwd(0, 0, 1), right(1, 0, 0);
    EXPECT_EQ(StickFor(Vec3(0, 1, 0), fwd, right), Vec2(0.0f));
    EXPECT_EQ(StickFor(Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(0, 1, 0)), Vec2(0.0f));
}

// Looking straight down, only the horizontal value moves the attendant: the thumb pushes
// sideways as far as that helps.
TEST(StickSteer, StraightDownUsesTheRightAxisOnly) {
    const Vec3 fwd(0, -1, 0), right(1, 0, 0);
    EXPECT_EQ(StickFor(Vec3(-1, 0, 0.2f), fwd, right), Vec2(-1.0f, 0.0f));
    EXPECT_EQ(StickFor(Vec3(1, 0, 0.2f), fwd, right), Vec2(1.0f, 0.0f));
}

}  // namespace
}  // namespace fc
