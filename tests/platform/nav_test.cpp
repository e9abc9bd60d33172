#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/base/Random.h"
#include "platform/nav/ExactPlacement.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/Scene.h"
#include "support/FrameRunner.h"

namespace fc {
namespace {

using test::FrameRunner;
using test::kFrame;

// A 20 x 20 yard with a wall across the middle (x from -6 to 6 at z = 0), open at both ends.
std::unique_ptr<NavMesh> YardWithWall() {
    NavMeshBuilder b;
    b.AddGroundRect(Vec2(-10, -10), Vec2(10, 10));
    b.AddObstacle({Vec3(0, 1, 0), Vec3(12, 2, 1)});
    std::string error;
    auto mesh = b.Build(&error);
    EXPECT_NE(mesh, nullptr) << error;
    return mesh;
}

float PathLength(const std::vector<Vec3>& path) {
    float sum = 0;
    for (size_t i = 1; i < path.size(); ++i)
        sum += glm::length(path[i] - path[i - 1]);
    return sum;
}

// True when the segment a-b crosses the wall's footprint (|x| < 6, |z| < 0.5).
bool CrossesWall(const Vec3& a, const Vec3& b) {
    for (int i = 0; i <= 100; ++i) {
        const Vec3 p = a + (b - a) * (i / 100.0f);
        if (std::fabs(p.x) < 6.0f && std::fabs(p.z) < 0.5f) return true;
    }
    return false;
}

TEST(NavMeshTest, PathGoesAroundTheObstacle) {
    auto mesh = YardWithWall();
    ASSERT_NE(mesh, nullptr);
    const Vec3 from(0, 0, -4), to(0, 0, 4);
    const std::vector<Vec3> path = mesh->FindPath(from, to);
    ASSERT_GE(path.size(), 3u);  // at least one corner beside the wall
    EXPECT_NEAR(path.front().x, from.x, 0.05f);
    EXPECT_NEAR(path.front().z, from.z, 0.05f);
    EXPECT_NEAR(path.back().x, to.x, 0.05f);
    EXPECT_NEAR(path.back().z, to.z, 0.05f);
    for (size_t i = 1; i < path.size(); ++i)
        EXPECT_FALSE(CrossesWall(path[i - 1], path[i])) << i;
    // Around an end of the wall: at least twice sqrt(6^2 + 4^2).
    EXPECT_GT(PathLength(path), 14.0f);
    EXPECT_LT(PathLength(path), 18.0f);
}

TEST(NavMeshTest, UnreachableOrOffMeshGivesNoPath) {
    NavMeshBuilder b;
    b.AddGroundRect(Vec2(-10, -10), Vec2(10, 10));
    b.AddObstacle({Vec3(0, 1, 0), Vec3(30, 2, 1)});  // cuts the yard in two
    auto mesh = b.Build();
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->FindPath(Vec3(0, 0, -4), Vec3(0, 0, 4)).empty());
    EXPECT_FALSE(mesh->FindPath(Vec3(0, 0, -4), Vec3(3, 0, -6)).empty());
    EXPECT_TRUE(mesh->FindPath(Vec3(0, 0, -4), Vec3(50, 0, 50)).empty());
    Vec3 snapped;
    EXPECT_FALSE(mesh->SamplePosition(Vec3(50, 0, 50), snapped));
}

TEST(NavMeshTest, BuildWithoutGroundFails) {
    std::string error;
    EXPECT_EQ(NavMeshBuilder().Build(&error), nullptr);
    EXPECT_FALSE(error.empty());
}

class NavAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        nav = scene.AddSystem(std::make_unique<NavSystem>(YardWithWall()));
        walker = scene.CreateObject("walker");
        walker->transform().localPosition = Vec3(0, 0, -4);
        agent = walker->AddComponent<NavAgent>();
        scene.Begin();
    }
    // Steps until the agent arrives; returns the frames it took, or -1.
    int RunUntilArrived(int maxFrames) {
        const int start = runner.frames();
        const bool arrived = runner.RunUntil([&] { return agent->arrived(); }, maxFrames * kFrame);
        return arrived ? runner.frames() - start - 1 : -1;
    }
    Scene scene;
    FrameRunner runner{scene};
    NavSystem* nav = nullptr;
    GameObject* walker = nullptr;
    NavAgent* agent = nullptr;
};

TEST_F(NavAgentTest, ArrivesExactlyOnDestinationAroundTheWall) {
    const Vec3 dest(0.3f, 0.0f, 4.7f);
    ASSERT_TRUE(agent->SetDestination(dest));
    bool sawSpeed = false;
    for (int f = 0; f < 60 * 20 && !agent->arrived(); ++f) {
        runner.Step();
        const Vec3 p = walker->transform().position();
        EXPECT_FALSE(std::fabs(p.x) < 6.0f && std::fabs(p.z) < 0.5f) << "inside the wall at " << f;
        if (glm::length(agent->velocity()) > 3.0f) sawSpeed = true;
        EXPECT_LE(glm::length(agent->velocity()), agent->speed + 0.01f);
    }
    ASSERT_TRUE(agent->arrived());
    EXPECT_TRUE(sawSpeed);
    EXPECT_EQ(walker->transform().position(), dest);
    EXPECT_EQ(agent->velocity(), Vec3(0.0f));
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // Stays there, and asking again for the same place changes nothing.
    EXPECT_TRUE(agent->SetDestination(dest));
    runner.Frames(30);
    EXPECT_TRUE(agent->arrived());
    EXPECT_EQ(walker->transform().position(), dest);
}

TEST_F(NavAgentTest, StoppedAgentHoldsAndThenWalksOn) {
    ASSERT_TRUE(agent->SetDestination(Vec3(8, 0, -4)));
    runner.Frames(30);
    agent->isStopped = true;
    runner.Step();
    const Vec3 held = walker->transform().position();
    EXPECT_GT(held.x, 0.5f);
    runner.Frames(60);
    EXPECT_EQ(walker->transform().position(), held);
    EXPECT_EQ(agent->velocity(), Vec3(0.0f));
    EXPECT_TRUE(agent->hasPath());
    agent->isStopped = false;
    EXPECT_GE(RunUntilArrived(60 * 10), 0);
    EXPECT_EQ(walker->transform().position(), Vec3(8, 0, -4));
}

TEST_F(NavAgentTest, DeactivatedAgentLeavesAndComesBack) {
    ASSERT_TRUE(agent->SetDestination(Vec3(8, 0, -4)));
    runner.Frames(20);
    EXPECT_EQ(nav->agents().size(), 1u);
    walker->SetActive(false);
    EXPECT_TRUE(nav->agents().empty());
    const Vec3 held = walker->transform().position();
    runner.Frames(30);
    EXPECT_EQ(walker->transform().position(), held);
    walker->SetActive(true);
    EXPECT_GE(RunUntilArrived(60 * 10), 0);
    EXPECT_EQ(walker->transform().position(), Vec3(8, 0, -4));
    scene.Destroy(walker);
    runner.Step();
    EXPECT_TRUE(nav->agents().empty());
}

TEST_F(NavAgentTest, TeleportedAgentReplansFromItsNewPlace) {
    ASSERT_TRUE(agent->SetDestination(Vec3(-8, 0, 6)));
    runner.Frames(20);
    walker->transform().localPosition = Vec3(-8, 0, 3);  // beyond the wall already
    const int frames = RunUntilArrived(60 * 10);
    ASSERT_GE(frames, 0);
    EXPECT_LT(frames, 90);  // 3 units straight ahead, not back round the wall
    EXPECT_EQ(walker->transform().position(), Vec3(-8, 0, 6));
}

TEST_F(NavAgentTest, DestinationOffTheMeshIsRefused) {
    EXPECT_FALSE(agent->SetDestination(Vec3(60, 0, 60)));
    EXPECT_FALSE(agent->SetDestination(Vec3(std::nanf(""), 0, 0)));
    EXPECT_FALSE(agent->hasPath());
}

// Agents remember the last target found on the mesh; a new mesh must be asked again.
TEST_F(NavAgentTest, TargetFoundOnOneMeshIsLookedUpAgainOnTheNext) {
    const Vec3 far(8, 0, -4);
    ASSERT_TRUE(agent->SetDestination(far));
    ASSERT_TRUE(agent->SetDestination(far));
    NavMeshBuilder b;
    b.AddGroundRect(Vec2(-3, -6), Vec2(3, -2));
    nav->SetMesh(b.Build());
    ASSERT_NE(nav->mesh(), nullptr);
    EXPECT_FALSE(agent->SetDestination(far));
    EXPECT_TRUE(agent->SetDestination(Vec3(1, 0, -4)));
    nav->SetMesh(nullptr);
    EXPECT_FALSE(agent->SetDestination(Vec3(1, 0, -4)));
}

TEST_F(NavAgentTest, DestinationInsideTheWallEndsShortOfIt) {
    // The middle of the wall: the nearest walkable point (on either side) is about a metre away,
    // too far to snap to.
    ASSERT_TRUE(agent->SetDestination(Vec3(0, 0, 0)));
    runner.Frames(60 * 10);
    EXPECT_FALSE(agent->arrived());
    EXPECT_TRUE(agent->unreachable());
    const Vec3 p = walker->transform().position();
    EXPECT_GT(std::fabs(p.z), 0.5f);
    EXPECT_LT(std::fabs(p.z), 1.5f);
    EXPECT_EQ(agent->velocity(), Vec3(0.0f));
}

// A 30 x 30 yard away from the origin, where the station's areas stand.
std::unique_ptr<NavMesh> FarYard() {
    NavMeshBuilder b;
    b.AddGroundRect(Vec2(10, -55), Vec2(40, -25));
    b.AddObstacle({Vec3(25, 1, -36), Vec3(6, 2, 1)});
    auto mesh = b.Build();
    EXPECT_NE(mesh, nullptr);
    return mesh;
}

struct ParentChainCase {
    const char* name;
    // Placement of the parent chain, outermost first: local position and heading in degrees.
    std::vector<std::pair<Vec3, float>> chain;
};

// Workers stand near their area, as in the station; the areas are placed and turned.
const ParentChainCase kChains[] = {
    {"area", {{Vec3(24.63f, 0.0f, -40.17f), 37.3f}}},
    {"area under the workers' root, through its mesh and body",
     {{Vec3(0.0f), 0.0f},
      {Vec3(23.9f, 0.0f, -39.55f), 121.6f},
      {Vec3(0.0f), 0.0f},
      {Vec3(0.0f), 0.0f}}},
    {"area turned the long way", {{Vec3(26.4f, 0.0f, -38.3f), 211.9f}}},
};

GameObject* BuildChain(Scene& scene, const ParentChainCase& c) {
    GameObject* parent = nullptr;
    for (const auto& [at, heading] : c.chain) {
        parent = scene.CreateObject("area", parent);
        parent->transform().localPosition = at;
        parent->transform().SetLocalEulerAngles(Vec3(0.0f, heading, 0.0f));
    }
    return parent;
}

// Workers are children of their area and game code compares their positions exactly: arrival
// must read back the destination bit for bit through a placed, turned parent.
TEST(NavAgentUnderAParent, ArrivesExactlyOnEachDestination) {
    const Vec3 destinations[] = {Vec3(23.37f, 0.0f, -33.1f), Vec3(31.88f, 0.0f, -47.19f),
                                 Vec3(16.05f, 0.0f, -29.41f), Vec3(27.3f, 0.0f, -40.7f),
                                 Vec3(12.91f, 0.0f, -52.63f)};
    for (const ParentChainCase& c : kChains) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.AddSystem(std::make_unique<NavSystem>(FarYard()));
        GameObject* worker = scene.CreateObject("worker", BuildChain(scene, c));
        worker->transform().SetPosition(Vec3(20.0f, 0.0f, -45.0f));
        auto* agent = worker->AddComponent<NavAgent>();
        scene.Begin();
        for (const Vec3& dest : destinations) {
            ASSERT_TRUE(agent->SetDestination(dest));
            for (int f = 0; f < 60 * 20 && !agent->arrived(); ++f)
                scene.Tick(1.0f / 60);
            ASSERT_TRUE(agent->arrived()) << dest.x << " " << dest.z;
            EXPECT_EQ(worker->transform().position(), dest);
            scene.Tick(1.0f / 60);
            EXPECT_EQ(worker->transform().position(), dest) << "stays put";
        }
    }
}

TEST(PlaceExactly, ReadsBackEveryPointNearItsParentBitForBit) {
    Random random(11);
    // Two-decimal points, as the station's data gives them, up to 6 units from the parent.
    auto decimal = [&random](float around) {
        const double v = std::round((around + random.Range(-6.0f, 6.0f)) * 100.0) / 100.0;
        return static_cast<float>(v);
    };
    for (const ParentChainCase& c : kChains) {
        SCOPED_TRACE(c.name);
        Scene scene;
        GameObject* parent = BuildChain(scene, c);
        GameObject* child = scene.CreateObject("child", parent);
        const Vec3 centre = parent->transform().position();
        int inexact = 0;
        for (int i = 0; i < 500; ++i) {
            const Vec3 target(decimal(centre.x), 0.0f, decimal(centre.z));
            const bool exact = PlaceExactly(child->transform(), target);
            inexact += exact ? 0 : 1;
            EXPECT_EQ(exact, child->transform().position() == target);
        }
        EXPECT_EQ(inexact, 0);
    }
}

TEST(PlaceExactly, APointTheParentCannotExpressEndsAsNearAsItCan) {
    // Far from its parent and near the origin, the point's float grid is finer than what a
    // local offset of that size can reach; the nearest reachable one is a float step away.
    Scene scene;
    GameObject* parent = scene.CreateObject("area");
    parent->transform().localPosition = Vec3(-3.71f, 0.0f, 2.93f);
    parent->transform().SetLocalEulerAngles(Vec3(0.0f, 37.3f, 0.0f));
    GameObject* child = scene.CreateObject("child", parent);
    const Vec3 target(8.88f, 0.0f, -2.19f);
    EXPECT_FALSE(PlaceExactly(child->transform(), target));
    const Vec3 got = child->transform().position();
    for (int i = 0; i < 3; ++i) {
        const float step = std::nextafter(std::fabs(target[i]), 1e9f) - std::fabs(target[i]);
        EXPECT_LE(std::fabs(got[i] - target[i]), step) << "axis " << i;
    }
}

}  // namespace
}  // namespace fc
