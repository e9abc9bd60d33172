// Off-screen markers and the overlay follower on a small scene: a camera at the origin looking
// along +Z over a 540 x 960 screen, and markers on a reference canvas fitted to that screen.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/RectTransform.h"
#include "ui/CanvasOverlayFollower.h"
#include "ui/MenuFixture.h"
#include "ui/MultiObjectMarker.h"

namespace fc {
namespace {

struct MarkerScene {
    Scene scene;
    Camera* camera = scene.CreateObject("Camera")->AddComponent<Camera>();
    GameObject* canvas = scene.CreateObject("Canvas");
    GameObject* target = scene.CreateObject("Target");
    RectTransform* marker = nullptr;
    MultiObjectMarker* markers = nullptr;
    CanvasMetrics m;

    MarkerScene() {
        auto* rt = canvas->AddComponent<RectTransform>();
        rt->anchorMin = Vec2(0.0f);
        rt->anchorMax = Vec2(1.0f);
        rt->sizeDelta = Vec2(0.0f);
        GameObject* mk = scene.CreateObject("Marker", canvas, false);
        marker = mk->AddComponent<RectTransform>();
        marker->sizeDelta = Vec2(100.0f);
        scene.CreateObject("Arrow", mk);
        scene.CreateObject("Inner", mk);
        markers = canvas->AddComponent<MultiObjectMarker>();
        markers->mainCamera = camera;
        markers->targetMarkerPairs.push_back({target, marker});
        m = CanvasMetrics::For(camera->screenSize);
        scene.Begin();
    }
    bool Shown() const { return marker->gameObject()->activeSelf(); }
    float Turn(const GameObject* obj) const {
        return glm::degrees(glm::angle(obj->transform().localRotation));
    }
    void Frame() { scene.Tick(1.0f / 60.0f); }
};

TEST(MultiObjectMarker, HidesForAVisibleTargetAndShowsAtTheEdgeForOneFarLeft) {
    MarkerScene s;
    s.target->transform().SetPosition(Vec3(0.0f, 0.0f, 10.0f));
    s.Frame();
    EXPECT_FALSE(s.Shown());
    s.target->transform().SetPosition(Vec3(500.0f, -300.0f, 10.0f));  // far to one side, low
    s.Frame();
    ASSERT_TRUE(s.Shown());
    const Vec3 screen = s.camera->WorldToScreenPoint(s.target->transform().position());
    const Vec2 at = s.marker->ScreenPosition(s.m);
    const float expectX = screen.x < 0.0f ? 0.0f : s.camera->screenSize.x;
    EXPECT_NEAR(at.x, expectX, 1e-3f);
    EXPECT_NEAR(at.y, 0.2f * s.camera->screenSize.y, 1e-3f) << "never nearer the bottom than 20 %";
    s.target->transform().SetPosition(Vec3(0.0f, 900.0f, 10.0f));  // far above
    s.Frame();
    EXPECT_NEAR(s.marker->ScreenPosition(s.m).y, 0.8f * s.camera->screenSize.y, 1e-3f);
}

TEST(MultiObjectMarker, ATargetBehindTheCameraIsOffScreenAtTheEdgeOfItsSide) {
    MarkerScene s;
    // Straight behind and a little to the right: it projects mirrored into the view.
    s.target->transform().SetPosition(Vec3(1.0f, 0.0f, -10.0f));
    const Vec3 vp = s.camera->WorldToViewportPoint(s.target->transform().position());
    ASSERT_TRUE(vp.x > 0 && vp.x < 1 && vp.y > 0 && vp.y < 1) << "mirrored into the view";
    s.Frame();
    ASSERT_TRUE(s.Shown());
    const float right = s.camera->WorldToViewportPoint(Vec3(1.0f, 0.0f, 10.0f)).x > 0.5f
                            ? s.camera->screenSize.x
                            : 0.0f;
    EXPECT_NEAR(s.marker->ScreenPosition(s.m).x, right, 1e-3f) << "on the side the target lies";
}

TEST(MultiObjectMarker, ATargetExactlyOnTheViewsEdgeCountsAsVisible) {
    MarkerScene s;
    // Walk x up to the first float whose viewport x is exactly 1.
    float x = 10.0f * std::tan(glm::radians(s.camera->fieldOfView * 0.5f)) * s.camera->aspect();
    auto vx = [&](float px) { return s.camera->WorldToViewportPoint(Vec3(px, 0, 10)).x; };
    for (int i = 0; i < 100000 && vx(x) > 1.0f; ++i)
        x = std::nextafter(x, 0.0f);
    for (int i = 0; i < 100000 && vx(x) < 1.0f; ++i)
        x = std::nextafter(x, 1e9f);
    const bool exact = vx(x) == 1.0f || vx(x = std::nextafter(x, 0.0f)) == 1.0f;
    if (!exact) GTEST_SKIP() << "no float lands exactly on this camera's edge";
    s.target->transform().SetPosition(Vec3(x, 0.0f, 10.0f));
    s.Frame();
    EXPECT_FALSE(s.Shown());
    s.target->transform().SetPosition(Vec3(std::nextafter(x, 1e9f) * 1.001f, 0.0f, 10.0f));
    s.Frame();
    EXPECT_TRUE(s.Shown());
}

struct TurnCase {
    float degrees;
    float turn;
};

class MarkerTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(MarkerTurn, DirectionAngleChoosesOneOfTwoTurnsAndTheInnerPartFollows) {
    MarkerScene s;
    const float a = glm::radians(GetParam().degrees);
    // Beside the camera in its own plane: far outside the view, at the given angle in x, y.
    s.target->transform().SetPosition(Vec3(20.0f * std::cos(a), 20.0f * std::sin(a), 1.0f));
    s.Frame();
    ASSERT_TRUE(s.Shown());
    EXPECT_NEAR(s.Turn(s.marker->gameObject()), GetParam().turn, 1e-3f);
    EXPECT_NEAR(s.Turn(s.marker->gameObject()->child(1)), GetParam().turn, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Angles, MarkerTurn,
                         ::testing::Values(TurnCase{-120.0f, 0.0f}, TurnCase{-90.0f, 180.0f},
                                           TurnCase{-101.0f, 0.0f}, TurnCase{45.0f, 180.0f}));

TEST(MultiObjectMarker, HiddenForAnInactiveOrUnsetTargetAndWhileOnTheLift) {
    MarkerScene s;
    s.target->transform().SetPosition(Vec3(500.0f, 0.0f, 10.0f));
    s.Frame();
    ASSERT_TRUE(s.Shown());
    s.markers->liftte = true;
    s.Frame();
    EXPECT_FALSE(s.Shown()) << "hidden while the lift is worked";
    s.markers->liftte = false;
    s.Frame();
    EXPECT_TRUE(s.Shown()) << "back once the lift is done";
    s.target->SetActive(false);
    s.Frame();
    EXPECT_FALSE(s.Shown());
    s.target->SetActive(true);
    s.markers->targetMarkerPairs[0].targetObject = nullptr;
    s.Frame();
    EXPECT_FALSE(s.Shown());
}

TEST(CanvasOverlayFollower, KeepsTheWidgetOverTheTargetAndFallsBackToTheOrigin) {
    MarkerScene s;
    GameObject* w = s.scene.CreateObject("Follower", s.canvas);
    auto* rt = w->AddComponent<RectTransform>();
    auto* f = s.canvas->AddComponent<CanvasOverlayFollower>();
    f->targetObject = s.target;
    f->canvasObject = rt;
    f->canvas = s.canvas->GetComponent<RectTransform>();
    f->mainCamera = s.camera;
    s.target->transform().SetPosition(Vec3(2.0f, 1.0f, 10.0f));
    s.Frame();
    const Vec3 screen = s.camera->WorldToScreenPoint(s.target->transform().position());
    EXPECT_NEAR(glm::distance(rt->ScreenPosition(s.m), Vec2(screen)), 0.0f, 1e-2f)
        << "the widget sits on the target's screen point";
    s.canvas->transform().localScale = Vec3(0.0f);  // the conversion has no answer
    s.Frame();
    EXPECT_EQ(w->transform().localPosition, Vec3(0.0f));
}

struct StationMarkers : test::MenuStation {};

TEST_F(StationMarkers, EachActiveTargetsMarkerShowsExactlyWhenItIsOffScreen) {
    MultiObjectMarker& mk = *st.ui.markers;
    ASSERT_EQ(mk.mainCamera, st.attendant.camera);
    ASSERT_FALSE(mk.targetMarkerPairs.empty());
    // A customer waiting at every pump: their zones show, most of them out of view.
    for (const StationSlot& s : st.slots)
        if (s.pump)
            for (GameObject* o = s.interact; o; o = o->parent())
                o->SetActive(true);
    // The attendant walks off to the cat's corner: the pumps fall out of view.
    st.attendant.body->SetPosition(st.data.cat);
    w.Run(1.0f);
    int shown = 0;
    for (const TargetMarkerPair& p : mk.targetMarkerPairs) {
        ASSERT_NE(p.targetObject, nullptr) << "every marker has a target";
        const Vec3 vp = mk.mainCamera->WorldToViewportPoint(p.targetObject->transform().position());
        const bool off = vp.z < 0 || vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1;
        EXPECT_EQ(p.marker->gameObject()->activeSelf(), p.targetObject->activeInHierarchy() && off)
            << p.targetObject->name;
        shown += p.marker->gameObject()->activeSelf();
    }
    EXPECT_GT(shown, 0) << "some waiting customer is off-screen";
    mk.liftte = true;
    w.Run(0.05f);
    for (const TargetMarkerPair& p : mk.targetMarkerPairs)
        EXPECT_FALSE(p.marker->gameObject()->activeSelf());
}

}  // namespace
}  // namespace fc
