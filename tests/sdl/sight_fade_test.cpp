/*
 * Checks the geometry test and the fade that turn scenery see-through when it stands between the
 * camera and an object to keep in sight. The first test runs segments against one box. The others
 * share a fixture with a camera, a hero and two walls, and call Update with a time step before
 * reading each mesh's opacity through AlphaOf. The fade carries over from one Update to the next,
 * so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SightFade.h"

namespace fc {
namespace {

TEST(SegmentHitsShape, CrossesThroughOrPassesBy) {
    // A 2 x 4 x 2 box standing at (5, 2, 0).
    const Mat4 box =
        glm::translate(Mat4(1.0f), Vec3(5, 2, 0)) * glm::scale(Mat4(1.0f), Vec3(2, 4, 2));
    struct Case {
        Vec3 a, b;
        bool hits;
    };
    // The box spans x 4 to 6, y 0 to 4 and z -1 to 1, so the segment ending at x = 3 falls one
    // unit short and the one at y = 5 clears the top by one.
    const Case cases[] = {
        {{0, 1, 0}, {10, 1, 0}, true},   // straight through
        {{0, 5, 0}, {10, 5, 0}, false},  // over the top
        {{0, 1, 0}, {3, 1, 0}, false},   // stops short
        {{5, 1, 0}, {5, 1, 9}, true},    // starts inside
        {{0, 1, 3}, {10, 1, 3}, false},  // beside it
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentHitsShape(box, c.a, c.b), c.hits) << c.a.x << "," << c.a.y << "," << c.a.z;
}

class SightFadeTest : public ::testing::Test {
protected:
    // The straight line from the camera to the hero's origin passes (0, 5, -10). The wall there
    // covers x -3 to 3 and y 0 to 6, so it blocks the line, while the other begins at x = 27.
    void SetUp() override {
        GameObject* eye = scene.CreateObject("Camera");
        eye->transform().localPosition = Vec3(0, 10, -20);
        cam = eye->AddComponent<Camera>();
        hero = scene.CreateObject("Hero");
        heroMesh = hero->AddComponent<MeshRenderer>();
        GameObject* wall = scene.CreateObject("Wall");
        wall->transform().localPosition = Vec3(0, 3, -10);  // half-way, at the line of sight
        wallMesh = wall->AddComponent<MeshRenderer>(MeshShape::Box, Vec3(6, 6, 1));
        GameObject* aside = scene.CreateObject("Aside");
        aside->transform().localPosition = Vec3(30, 3, -10);
        asideMesh = aside->AddComponent<MeshRenderer>(MeshShape::Box, Vec3(6, 6, 1));
        wallMesh->seeThroughWhenHiding = true;
        asideMesh->seeThroughWhenHiding = true;
        meshes = {heroMesh, wallMesh, asideMesh};
    }
    Scene scene;
    Camera* cam = nullptr;
    GameObject* hero = nullptr;
    MeshRenderer *heroMesh = nullptr, *wallMesh = nullptr, *asideMesh = nullptr;
    std::vector<MeshRenderer*> meshes;
    SightFade fade;
};

TEST_F(SightFadeTest, OnlyWhatHidesTheKeptObjectFadesAndItEasesBack) {
    cam->keepInSight = hero;
    fade.Update(meshes, *cam, SightFade::kFadeSeconds * 0.5f);
    const float half = fade.AlphaOf(wallMesh, 1.0f);
    EXPECT_GT(half, SightFade::kHiddenAlpha);
    EXPECT_LT(half, 1.0f);
    // With the earlier half step this makes 1.5 fade times, enough to reach the hidden opacity
    // exactly.
    fade.Update(meshes, *cam, SightFade::kFadeSeconds);
    EXPECT_FLOAT_EQ(fade.AlphaOf(wallMesh, 1.0f), SightFade::kHiddenAlpha);
    EXPECT_FLOAT_EQ(fade.AlphaOf(asideMesh, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(fade.AlphaOf(heroMesh, 1.0f), 1.0f);  // the kept object itself never fades
    // A see-through solid fainter than the hidden opacity stays as it is.
    EXPECT_FLOAT_EQ(fade.AlphaOf(wallMesh, 0.1f), 0.1f);

    hero->transform().localPosition = Vec3(30, 0, 0);  // walks out from behind the wall
    // The line now passes x = 15 at the walls' depth, between the two, so neither blocks it.
    fade.Update(meshes, *cam, SightFade::kFadeSeconds * 2.0f);
    EXPECT_FLOAT_EQ(fade.AlphaOf(wallMesh, 1.0f), 1.0f);
}

TEST_F(SightFadeTest, NothingFadesWithoutAnObjectToKeepInSightOrUnlessItIsScenery) {
    // The wall already blocks the line here, but keepInSight has not been set.
    fade.Update(meshes, *cam, 1.0f);
    EXPECT_FLOAT_EQ(fade.AlphaOf(wallMesh, 1.0f), 1.0f);
    cam->keepInSight = hero;
    wallMesh->seeThroughWhenHiding = false;  // a car in front stays solid
    fade.Update(meshes, *cam, 1.0f);
    EXPECT_FLOAT_EQ(fade.AlphaOf(wallMesh, 1.0f), 1.0f);
}

}  // namespace
}  // namespace fc
