// Off-screen markers and the overlay follower on a small scene: a camera at the origin looking
// along +Z over a 540 x 960 screen, and markers on a reference canvas fitted to that screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// Several targets and their markers on the same small scene.
struct CrowdScene {
    MarkerScene s;
    std::vector<GameObject*> targets;
    std::vector<RectTransform*> markers;

    explicit CrowdScene(const std::vector<Vec3>& at) {
        s.markers->targetMarkerPairs.clear();
        for (size_t i = 0; i < at.size(); ++i) {
            GameObject* t = s.scene.CreateObject("Target" + std::to_string(i));
            t->transform().SetPosition(at[i]);
            GameObject* mk = s.scene.CreateObject("Marker" + std::to_string(i), s.canvas, false);
            auto* rt = mk->AddComponent<RectTransform>();
            rt->sizeDelta = Vec2(100.0f);
            s.scene.CreateObject("Arrow", mk);
            s.scene.CreateObject("Inner", mk);
            targets.push_back(t);
            markers.push_back(rt);
            s.markers->targetMarkerPairs.push_back({t, rt});
        }
    }
    Vec2 At(size_t i) const { return markers[i]->ScreenPosition(s.m); }
    float Raw(size_t i) const {
        return s.camera->WorldToScreenPoint(targets[i]->transform().position()).y;
    }
    float Size() const { return 100.0f * s.m.scale; }
};

// Cars far to one side and below the view all clamp to one corner of the edge: their markers
// stack up from it along the edge, in the order their cars lie, none covering another.
TEST(MultiObjectMarker, MarkersOnOneEdgeSpreadAlongItInTheOrderOfTheirTargets) {
    CrowdScene c({{500.0f, -300.0f, 10.0f},
                  {500.0f, -450.0f, 10.0f},
                  {500.0f, -200.0f, 10.0f},
                  {-500.0f, -300.0f, 10.0f}});  // the other side: alone there
    c.s.Frame();
    const Vec2 screen = c.s.camera->screenSize;
    const float edge = c.At(0).x;
    ASSERT_TRUE(edge == 0.0f || edge == screen.x);
    std::vector<size_t> byRaw = {0, 1, 2};
    std::sort(byRaw.begin(), byRaw.end(), [&](size_t a, size_t b) { return c.Raw(a) < c.Raw(b); });
    for (size_t k = 0; k < byRaw.size(); ++k) {
        const Vec2 at = c.At(byRaw[k]);
        ASSERT_TRUE(c.markers[byRaw[k]]->gameObject()->activeSelf());
        EXPECT_NEAR(at.x, edge, 1e-3f) << "still on its car's edge";
        EXPECT_GE(at.y, 0.2f * screen.y - 1e-3f);
        EXPECT_LE(at.y, 0.8f * screen.y + 1e-3f);
        if (k > 0) {
            EXPECT_GE(at.y - c.At(byRaw[k - 1]).y, c.Size() - 1e-3f) << "in car order, apart";
        }
    }
    EXPECT_NEAR(c.At(byRaw[0]).y, 0.2f * screen.y, 1e-3f)
        << "the lowest car's marker keeps its place";
    EXPECT_NEAR(c.At(3).y, 0.2f * screen.y, 1e-3f) << "alone on its edge: where it always was";
    EXPECT_NEAR(c.At(3).x, screen.x - edge, 1e-3f);

    // The next frame puts every marker on the very same spot.
    std::vector<Vec2> before;
    for (size_t i = 0; i < c.markers.size(); ++i)
        before.push_back(c.At(i));
    c.s.Frame();
    for (size_t i = 0; i < c.markers.size(); ++i)
        EXPECT_EQ(c.At(i), before[i]) << "marker " << i;
}

// Moved along the edge or not, each marker's arrow turns toward its own target's place on the
// screen, as far as the arrow may turn.
TEST(MultiObjectMarker, EachArrowPointsAtItsOwnTarget) {
    CrowdScene c({{500.0f, -300.0f, 10.0f},
                  {500.0f, -450.0f, 10.0f},
                  {14.0f, -2.0f, 10.0f},   // a little off to the side, slightly low
                  {0.0f, 0.0f, -10.0f}});  // straight behind: no tilt
    c.s.Frame();
    for (size_t i = 0; i < c.markers.size(); ++i) {
        GameObject* m = c.markers[i]->gameObject();
        ASSERT_TRUE(m->activeSelf()) << i;
        const Quat q = m->transform().localRotation * m->child(0)->transform().localRotation;
        const Vec3 arrow = q * Vec3(-1.0f, 0.0f, 0.0f);  // unturned, the arrow points left
        const Vec3 screen = c.s.camera->WorldToScreenPoint(c.targets[i]->transform().position());
        const Vec2 to = Vec2(screen) - c.At(i);
        const float off = glm::degrees(std::acos(
            std::clamp(glm::dot(glm::normalize(Vec2(arrow)), glm::normalize(to)), -1.0f, 1.0f)));
        const float tilt = glm::degrees(glm::angle(m->child(0)->transform().localRotation));
        if (i == 3) {
            EXPECT_NEAR(tilt, 0.0f, 1e-3f) << "behind the camera";
        } else {
            EXPECT_LT(off, 0.5f) << "marker " << i << " is " << off << " degrees off";
            EXPECT_LE(tilt, MultiObjectMarker::kMostTilt + 1e-3f);
        }
    }
    EXPECT_GT(
        glm::degrees(glm::angle(c.markers[0]->gameObject()->child(0)->transform().localRotation)),
        1.0f)
        << "moved up the edge, the marker looks down at its car";
}

// Where a marker goes depends on the targets, not on the order the list holds them in.
TEST(MultiObjectMarker, SpreadPlacesDoNotDependOnTheListOrder) {
    const std::vector<Vec3> at = {{500.0f, -300.0f, 10.0f},
                                  {500.0f, -310.0f, 12.0f},
                                  {500.0f, 0.0f, 10.0f},
                                  {520.0f, 5.0f, 11.0f}};
    CrowdScene a(at);
    CrowdScene b({at[3], at[1], at[0], at[2]});
    a.s.Frame();
    b.s.Frame();
    const size_t inB[] = {2, 1, 3, 0};
    for (size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(glm::distance(a.At(i), b.At(inB[i])), 0.0f, 1e-3f) << "target " << i;
}

// A camera that drifts a little moves the spread markers a little: nothing jumps.
TEST(MultiObjectMarker, SpreadMarkersFollowASmoothCameraSmoothly) {
    CrowdScene c({{500.0f, -300.0f, 10.0f},
                  {500.0f, -320.0f, 30.0f},
                  {500.0f, 10.0f, 10.0f},
                  {500.0f, 30.0f, 20.0f}});
    c.s.Frame();
    std::vector<Vec2> last;
    for (size_t i = 0; i < c.markers.size(); ++i)
        last.push_back(c.At(i));
    for (int f = 0; f < 60; ++f) {
        c.s.camera->transform().localPosition.y += 0.05f;
        c.s.Frame();
        for (size_t i = 0; i < c.markers.size(); ++i) {
            EXPECT_LT(glm::distance(c.At(i), last[i]), 0.25f * c.Size()) << "frame " << f;
            last[i] = c.At(i);
        }
    }
}

// More markers than the band holds: they share it evenly, all inside it.
TEST(MultiObjectMarker, MoreMarkersThanTheEdgeHoldsShareItEvenly) {
    std::vector<Vec3> at;
    for (int i = 0; i < 16; ++i)  // 16 markers of 50 pixels: longer than the band
        at.push_back({500.0f, -300.0f - 10.0f * static_cast<float>(i), 10.0f});
    CrowdScene c(at);
    c.s.Frame();
    const Vec2 screen = c.s.camera->screenSize;
    std::vector<float> ys;
    for (size_t i = 0; i < at.size(); ++i)
        ys.push_back(c.At(i).y);
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys.front(), 0.2f * screen.y, 1e-2f);
    EXPECT_NEAR(ys.back(), 0.8f * screen.y, 1e-2f);
    const float step = (ys.back() - ys.front()) / static_cast<float>(ys.size() - 1);
    for (size_t k = 1; k < ys.size(); ++k)
        EXPECT_NEAR(ys[k] - ys[k - 1], step, 1e-2f);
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
    // On any one edge the shown markers stand apart along it.
    const CanvasMetrics cm = CanvasMetrics::For(mk.mainCamera->screenSize);
    for (size_t i = 0; i < mk.targetMarkerPairs.size(); ++i)
        for (size_t j = i + 1; j < mk.targetMarkerPairs.size(); ++j) {
            RectTransform* a = mk.targetMarkerPairs[i].marker;
            RectTransform* b = mk.targetMarkerPairs[j].marker;
            if (!a->gameObject()->activeSelf() || !b->gameObject()->activeSelf()) continue;
            const Vec2 pa = a->ScreenPosition(cm), pb = b->ScreenPosition(cm);
            const float size = a->Size(cm).x * cm.scale;
            if (pa.x == pb.x) {
                EXPECT_GE(std::abs(pa.y - pb.y), size - 1e-2f) << i << " and " << j;
            } else if (pa.y == pb.y) {
                EXPECT_GE(std::abs(pa.x - pb.x), size - 1e-2f) << i << " and " << j;
            }
        }
    mk.liftte = true;
    w.Run(0.05f);
    for (const TargetMarkerPair& p : mk.targetMarkerPairs)
        EXPECT_FALSE(p.marker->gameObject()->activeSelf());
}

}  // namespace
}  // namespace fc
