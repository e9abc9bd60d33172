#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/scene/Scene.h"
#include "support/FrameRunner.h"
#include "ui/SelfRotation.h"
#include "ui/SpringMeshStretch.h"

namespace fc::test {
namespace {

// A cable from a fixed point to an end held by a hand (the end's parent).
struct CableWorld {
    Scene scene;
    GameObject* fixed = nullptr;
    GameObject* hand = nullptr;
    GameObject* end = nullptr;
    GameObject* cable = nullptr;
    GameObject* mesh = nullptr;
    SpringMeshStretch* spring = nullptr;

    CableWorld() {
        fixed = scene.CreateObject("Fixed");
        hand = scene.CreateObject("Hand", nullptr, false);
        end = scene.CreateObject("End", hand);
        cable = scene.CreateObject("Cable", nullptr, false);
        mesh = scene.CreateObject("Mesh", cable);
        spring = cable->AddComponent<SpringMeshStretch>();
        spring->fixedPoint = fixed;
        spring->character = end;
        spring->karakterinelindeki = end;
        scene.Begin();
    }
    void Frame() { FrameRunner(scene).Run(kFrame); }
};

TEST(SpringMeshStretch, StretchesToTheEndAndShowsTheHandOnlyWhileShown) {
    CableWorld w;
    w.hand->transform().SetPosition(Vec3(0.0f, 0.0f, 23.0f));
    w.cable->SetActive(true);
    EXPECT_TRUE(w.hand->activeSelf()) << "showing the cable shows the hand end";
    w.Frame();
    EXPECT_FLOAT_EQ(w.spring->distance, 11.0f) << "23 units stretch the mesh 11 times";
    EXPECT_EQ(w.mesh->transform().localScale, Vec3(1.0f, 11.0f, 1.0f));
    EXPECT_NEAR(glm::dot(w.cable->transform().forward(), Vec3(0.0f, 0.0f, 1.0f)), 1.0f, 1e-5f);

    // The end moves off to the side: the cable turns to face it and stretches anew.
    w.hand->transform().SetPosition(Vec3(-4.6f, 0.0f, 0.0f));
    w.Frame();
    EXPECT_FLOAT_EQ(w.spring->distance, 4.6f * 11.0f / 23.0f);
    EXPECT_NEAR(glm::dot(w.cable->transform().forward(), Vec3(-1.0f, 0.0f, 0.0f)), 1.0f, 1e-5f);

    w.cable->SetActive(false);
    EXPECT_FALSE(w.hand->activeSelf()) << "hiding the cable hides the hand end";
}

TEST(SelfRotation, SpinsAboutItsOwnUpAxisUnderATiltedParent) {
    Scene scene;
    GameObject* parent = scene.CreateObject("Tilted");
    parent->transform().SetEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    GameObject* fan = scene.CreateObject("Fan", parent);
    auto* spin = fan->AddComponent<SelfRotation>();
    spin->Speed = 90.0f;
    scene.Begin();
    const Vec3 axis = fan->transform().up();
    const Vec3 blade = fan->transform().forward();
    FrameRunner(scene).Run(1.0);
    EXPECT_NEAR(glm::dot(fan->transform().up(), axis), 1.0f, 1e-4f) << "the axis stays put";
    // A quarter turn about the axis: the blade is now at right angles to where it was.
    EXPECT_NEAR(glm::dot(fan->transform().forward(), blade), 0.0f, 1e-3f);
    FrameRunner(scene).Run(1.0);
    EXPECT_NEAR(glm::dot(fan->transform().forward(), blade), -1.0f, 1e-3f);
}

// The turn of one frame is kept while speed and frame time stay the same: a change of either
// must turn by the new amount at once.
TEST(SelfRotation, FollowsAChangeOfSpeedOrFrameTimeAtOnce) {
    Scene scene;
    GameObject* fan = scene.CreateObject("Fan");
    auto* spin = fan->AddComponent<SelfRotation>();
    scene.Begin();
    struct Step {
        float speed, dt;
    };
    const Step steps[] = {{90.0f, 1.0f / 60.0f},  {90.0f, 1.0f / 60.0f}, {-45.0f, 1.0f / 60.0f},
                          {-45.0f, 1.0f / 30.0f}, {0.0f, 1.0f / 30.0f},  {90.0f, 1.0f / 60.0f}};
    Quat expected = fan->transform().localRotation;
    for (const Step& step : steps) {
        spin->Speed = step.speed;
        spin->Update(step.dt);
        expected = expected * Euler(Vec3(0.0f, step.speed * step.dt, 0.0f));
        const Quat got = fan->transform().localRotation;
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0)
            << "speed " << step.speed << " dt " << step.dt;
    }
}

}  // namespace
}  // namespace fc::test
