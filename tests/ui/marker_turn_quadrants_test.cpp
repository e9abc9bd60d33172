// A marker's turn in every quarter around the camera: most directions are told by their signs
// alone, the rest by their angle; either way the turn must be the angle's.

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/RectTransform.h"
#include "ui/MultiObjectMarker.h"

namespace fc {
namespace {

TEST(MarkerTurnQuarters, EveryDirectionTurnsByItsAngle) {
    struct Case {
        const char* name;
        Vec2 at;  // the target's x, y beside the camera
        float turn;
    };
    const Case cases[] = {
        {"right, low", {17.0f, -10.0f}, 180.0f},
        {"right", {20.0f, 0.0f}, 180.0f},
        {"up", {0.0f, 20.0f}, 180.0f},
        {"left, high", {-17.0f, 10.0f}, 180.0f},
        {"left, on +0", {-20.0f, 0.0f}, 180.0f},
        {"left, on -0", {-20.0f, -0.0f}, 0.0f},
        {"left, low", {-17.0f, -10.0f}, 0.0f},
        {"just below the turning angle", {-3.65f, -19.66f}, 0.0f},
        {"just above it", {-3.3f, -19.73f}, 180.0f},
        {"down", {0.0f, -20.0f}, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Camera* camera = scene.CreateObject("Camera")->AddComponent<Camera>();
        GameObject* canvas = scene.CreateObject("Canvas");
        auto* rt = canvas->AddComponent<RectTransform>();
        rt->anchorMin = Vec2(0.0f);
        rt->anchorMax = Vec2(1.0f);
        rt->sizeDelta = Vec2(0.0f);
        GameObject* mk = scene.CreateObject("Marker", canvas, false);
        RectTransform* marker = mk->AddComponent<RectTransform>();
        scene.CreateObject("Arrow", mk);
        scene.CreateObject("Inner", mk);
        GameObject* target = scene.CreateObject("Target");
        target->transform().SetPosition(Vec3(c.at.x, c.at.y, 1.0f));
        auto* markers = canvas->AddComponent<MultiObjectMarker>();
        markers->mainCamera = camera;
        markers->targetMarkerPairs.push_back({target, marker});
        scene.Begin();
        scene.Tick(1.0f / 60.0f);
        ASSERT_TRUE(mk->activeSelf());
        EXPECT_NEAR(glm::degrees(glm::angle(mk->transform().localRotation)), c.turn, 1e-3f);
    }
}

}  // namespace
}  // namespace fc
