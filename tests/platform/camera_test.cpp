/*
 * Checks a camera's mappings from world points to the viewport, the screen and view space, and
 * from screen pixels to canvas units. Most expected values are built from the camera's own axes
 * and field of view, under a tilted pose away from the origin. Viewport x and y run from 0 to 1
 * across the image, z is the depth along forward, and the screen is 540 x 960 unless a test
 * changes it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* obj = scene.CreateObject("Camera");
        obj->transform().localPosition = Vec3(1, 2, 3);
        obj->transform().SetEulerAngles(Vec3(30, 45, 0));  // pitched down, heading north-east
        cam = obj->AddComponent<Camera>();
    }
    Vec3 Eye() const { return cam->transform().position(); }
    Scene scene;
    Camera* cam = nullptr;
};

TEST_F(CameraTest, PointStraightAheadIsTheViewportCentre) {
    const Vec3 v = cam->WorldToViewportPoint(Eye() + cam->forward() * 10.0f);
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 0.5f, 1e-5f);
    EXPECT_NEAR(v.z, 10.0f, 1e-4f);
    const Vec3 s = cam->WorldToScreenPoint(Eye() + cam->forward() * 10.0f);
    EXPECT_NEAR(s.x, 270.0f, 1e-3f);
    EXPECT_NEAR(s.y, 480.0f, 1e-3f);
}

TEST_F(CameraTest, LensShiftMovesTheImageNotTheViewingDirection) {
    const Vec3 forward = cam->forward();
    // The shift is taken off the viewport position: 0.5 - (-0.1) = 0.6 across and 0.5 - 0.2 = 0.3
    // up. The top edge moves by the same amount, from 1.0 to 0.8.
    cam->lensShift = Vec2(-0.1f, 0.2f);
    EXPECT_NEAR(glm::distance(cam->forward(), forward), 0.0f, 1e-6f);
    const Vec3 ahead = cam->WorldToViewportPoint(Eye() + forward * 10.0f);
    EXPECT_NEAR(ahead.x, 0.6f, 1e-5f);  // a shift left shows the aim point right of centre
    EXPECT_NEAR(ahead.y, 0.3f, 1e-5f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    // Points keep their places relative to one another: the top edge comes down into view.
    const float halfH = 10.0f * std::tan(cam->fieldOfView * 0.5f * kDeg2Rad);
    EXPECT_NEAR(cam->WorldToViewportPoint(Eye() + forward * 10.0f + cam->up() * halfH).y, 0.8f,
                1e-4f);
}

TEST_F(CameraTest, EdgesOfTheFieldOfViewAreTheViewportEdges) {
    const float d = 7.0f;
    // The field of view is the vertical angle in degrees; half of it gives the half height at
    // distance d, and the aspect ratio turns that into the half width.
    const float halfH = d * std::tan(cam->fieldOfView * 0.5f * kDeg2Rad);
    const float halfW = halfH * cam->aspect();
    const Vec3 ahead = Eye() + cam->forward() * d;
    struct Case {
        Vec3 offset;
        Vec2 viewport;
    };
    const Case cases[] = {
        {cam->up() * halfH, {0.5f, 1.0f}},
        {-cam->up() * halfH, {0.5f, 0.0f}},
        {cam->right() * halfW, {1.0f, 0.5f}},
        {-cam->right() * halfW + cam->up() * halfH, {0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        const Vec3 v = cam->WorldToViewportPoint(ahead + c.offset);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-4f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-4f);
        EXPECT_NEAR(v.z, d, 1e-4f);
        const Vec3 s = cam->WorldToScreenPoint(ahead + c.offset);
        // Looser than the viewport check because rounding there is multiplied by up to 960 pixels.
        EXPECT_NEAR(s.x, c.viewport.x * 540.0f, 0.05f);
        EXPECT_NEAR(s.y, c.viewport.y * 960.0f, 0.05f);
    }
}

// Depth is signed, not a distance, so its sign tells a point behind the eye from one in front.
TEST_F(CameraTest, PointBehindHasNegativeDepth) {
    EXPECT_LT(cam->WorldToViewportPoint(Eye() - cam->forward() * 5.0f).z, 0.0f);
}

TEST_F(CameraTest, ViewMatrixPutsTheEyeAtTheOriginLookingDownMinusZ) {
    const Mat4 view = cam->ViewMatrix();
    const Vec4 eye = view * Vec4(Eye(), 1.0f);
    EXPECT_NEAR(glm::length(Vec3(eye)), 0.0f, 1e-5f);
    const Vec4 ahead = view * Vec4(Eye() + cam->forward() * 3.0f, 1.0f);
    EXPECT_NEAR(ahead.z, -3.0f, 1e-5f);
    const Vec4 right = view * Vec4(Eye() + cam->right(), 1.0f);
    EXPECT_NEAR(right.x, 1.0f, 1e-5f);
    // The projection keeps points between the clip planes inside the depth range.
    const Vec4 clip = cam->ProjectionMatrix() * ahead;
    // Depth after the divide by w runs from -1 to 1, as in OpenGL.
    EXPECT_GT(clip.z / clip.w, -1.0f);
    EXPECT_LT(clip.z / clip.w, 1.0f);
}

TEST_F(CameraTest, ScreenPointToCanvasMeasuresFromTheCentreInCanvasUnits) {
    // 540 x 960 is half the reference canvas: one canvas unit is half a pixel.
    EXPECT_EQ(cam->ScreenPointToCanvas(Vec2(270, 480)), Vec2(0, 0));
    // The corner is 270 and 480 pixels from the centre, doubled to 540 and 960 units.
    EXPECT_EQ(cam->ScreenPointToCanvas(Vec2(540, 960)), Vec2(540, 960));
    EXPECT_EQ(cam->ScreenPointToCanvas(Vec2(0, 0)), Vec2(-540, -960));
    // A wider screen fits the reference height: 960 pixels for 1920 units, the extra width
    // shows more canvas.
    cam->screenSize = Vec2(1280, 960);
    // The right edge is 640 pixels from the centre, so 1280 units at two per pixel; fitting the
    // reference width of 1080 instead would give 540.
    const Vec2 p = cam->ScreenPointToCanvas(Vec2(1280, 480));
    EXPECT_NEAR(p.x, 1280.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace fc
