#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace fc::physics_test {
namespace {

// Bodies and solids that join a world which has stepped already (its own lists of objects are
// made by then) take part in the next step as the first ones did.
TEST(PhysicsLateBodies, WhatJoinsAfterSomeStepsMeetsWhatWasThere) {
    enum class Late { Walker, Wall, Pusher };
    for (Late late : {Late::Walker, Late::Wall, Late::Pusher}) {
        SCOPED_TRACE(late == Late::Walker ? "walker" : late == Late::Wall ? "wall" : "pusher");
        PhysicsScene s;
        GameObject* parked = s.Zone("parked", {0, 0, 8.0f}, Vec3(1.0f), false);
        parked->AddComponent<Rigidbody>()->isKinematic = true;
        // The wall's face is at x = 1.5; a walker (radius 0.5) stops with its centre at 1.
        auto wall = [&] { s.Zone("wall", {2.0f, 0, 0}, {1.0f, 4.0f, 4.0f}, false); };
        auto walker = [&] { return s.Walker("walker", {-1.0f, 0, 0}, {4.0f, 0, 0}); };
        GameObject* moving = nullptr;
        if (late == Late::Walker) wall();
        if (late == Late::Wall) moving = walker();
        if (late == Late::Pusher) moving = s.Walker("ball", {0, 0, 0});
        s.Step(3);
        if (late == Late::Wall) wall();
        if (late == Late::Walker) moving = walker();
        GameObject* car = nullptr;
        if (late == Late::Pusher) {
            car = s.Zone("car", {-2.0f, 0, 0}, Vec3(1.0f), false);
            car->AddComponent<Rigidbody>()->isKinematic = true;
        }
        for (int i = 0; i < 30; ++i) {
            if (car) car->transform().localPosition.x += 0.1f;
            s.Step();
        }
        const float x = moving->transform().position().x;
        if (late == Late::Pusher) {
            // Pushed along by the car, whose face ends at x = 1.5.
            EXPECT_GE(x, 1.5f + 0.5f - 0.05f);
        } else {
            EXPECT_LT(x, 1.0f + 0.02f);
            EXPECT_GT(x, 1.0f - 0.05f);
        }
        EXPECT_EQ(PhysicsScene::Log(moving).Count("collide"), 1);
    }
}

}  // namespace
}  // namespace fc::physics_test
