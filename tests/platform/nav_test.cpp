#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace fc
