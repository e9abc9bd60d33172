// The markers project through a copy of the camera's matrices taken once a frame: every point
// must come out bit for bit as the camera itself projects it, wherever the camera stands.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/ViewProjection.h"

namespace fc {
namespace {

// Compares bytes, not values: 0.0f and -0.0f count as different, and a NaN matches a NaN with the
// same bits, which == would get the other way round.
bool SameBits(const Vec3& a, const Vec3& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ViewProjection, ProjectsBitForBitAsTheCameraFromAnyPose) {
    Scene scene;
    Camera* camera = scene.CreateObject("Camera")->AddComponent<Camera>();
    struct Pose {
        Vec3 at, euler;
        Vec2 shift;
    };
    const Pose poses[] = {
        {Vec3(0.0f), Vec3(0.0f), Vec2(0.0f)},
        {Vec3(3.5f, 12.0f, -9.25f), Vec3(48.0f, 33.0f, 0.0f), Vec2(0.0f, 0.15f)},
        {Vec3(-40.0f, 2.0f, 71.0f), Vec3(-12.0f, 190.0f, 7.0f), Vec2(0.1f, -0.2f)},
    };
    // Seen from the first pose, at the origin without rotation, z = 10 and z = -30 lie on opposite
    // sides of the camera, and (-8, 0, 0) lies in its own plane, at depth zero.
    const Vec3 points[] = {Vec3(0.0f, 0.0f, 10.0f), Vec3(500.0f, -300.0f, 10.0f),
                           Vec3(1.0f, 2.0f, -30.0f), Vec3(0.1f, 0.7f, 3.3f),
                           Vec3(-8.0f, 0.0f, 0.0f)};
    for (const Pose& pose : poses) {
        camera->transform().SetPosition(pose.at);
        camera->transform().SetLocalEulerAngles(pose.euler);
        camera->lensShift = pose.shift;
        // Taken only after position, angles and shift are set: the copy doesn't follow later
        // changes, so each pose needs a new one.
        const ViewProjection view = ViewProjection::Of(*camera);
        for (const Vec3& p : points) {
            const Vec3 viewport = view.Viewport(p);
            EXPECT_TRUE(SameBits(viewport, camera->WorldToViewportPoint(p)));
            // Starts from the viewport point already computed, so the two-step route must match
            // the camera's single call.
            EXPECT_TRUE(SameBits(view.ScreenFromViewport(viewport), camera->WorldToScreenPoint(p)));
        }
    }
}

bool SameMatrix(const Mat4& a, const Mat4& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The memo must see every field the projection is made from, each changed on its own.
TEST(ViewProjection, ProjectionMemoFollowsEveryLensChange) {
    Scene scene;
    Camera* camera = scene.CreateObject("Camera")->AddComponent<Camera>();
    ProjectionMemo memo;
    // The first call meets the change just made, the second an unchanged camera. A memo that
    // missed the change would return the previous step's matrix and fail under this label.
    const auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(SameMatrix(memo.Of(*camera), camera->ProjectionMatrix()));
        EXPECT_TRUE(SameMatrix(memo.Of(*camera), camera->ProjectionMatrix()));  // kept
    };
    check("first");
    camera->transform().SetPosition(Vec3(4.0f, 5.0f, 6.0f));
    check("moved (no lens change)");
    camera->fieldOfView = 45.0f;
    check("field of view");
    camera->nearClipPlane = 0.5f;
    check("near plane");
    camera->farClipPlane = 200.0f;
    check("far plane");
    camera->lensShift = Vec2(0.0f, 0.15f);
    check("lens shift up");
    // Only x changes here, from 0 to 0.1 with y still 0.15, so comparing y alone would be caught.
    camera->lensShift = Vec2(0.1f, 0.15f);
    check("lens shift across");
    camera->screenSize = Vec2(1080.0f, camera->screenSize.y);
    check("screen width");
    camera->screenSize = Vec2(1080.0f, 1600.0f);
    check("screen height");
}

}  // namespace
}  // namespace fc
