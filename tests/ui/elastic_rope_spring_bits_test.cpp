#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/scene/Scene.h"
#include "ui/ElasticRope.h"

namespace fc::test {
namespace {

// The spring step as plain per-component maths: in place, in ascending order.
void ReferenceStep(std::vector<Vec3>& p, std::vector<Vec3>& v, float k, float c, float dt) {
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        const Vec3 force = k * (p[i - 1] - p[i]) + k * (p[i + 1] - p[i]);
        v[i] += (force - c * v[i]) * dt;
        p[i] += v[i] * dt;
    }
}

bool SameBits(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec3)) == 0;
}

// The hose's spring step runs three components at a time where the machine can: every point
// and velocity must still come out bit for bit as the per-component maths gives them (run
// reports hang on it), over many steps, for chains of every short length.
TEST(ElasticRopeSpring, StepIsBitForBitThePerComponentMaths) {
    Scene scene;
    GameObject* start = scene.CreateObject("Start");
    GameObject* end = scene.CreateObject("End");
    start->transform().SetPosition(Vec3(0.1f, 1.3f, -2.7f));
    end->transform().SetPosition(Vec3(3.3f, 0.9f, 1.1f));
    ElasticRope* rope = scene.CreateObject("Hose")->AddComponent<ElasticRope>();
    rope->SetEnabled(false);
    rope->startPoint = start;
    rope->endPoint = end;
    rope->elasticity = 6.5f;
    rope->damping = 5.0f;
    for (size_t points = 1; points <= 7; ++points) {
        SCOPED_TRACE(points);
        std::vector<Vec3> p, v;
        for (size_t i = 0; i < points; ++i) {
            const float f = static_cast<float>(i);
            p.push_back(Vec3(0.37f * f - 1.1f, 0.91f - 0.13f * f * f, 2.03f * f / 3.0f));
            v.push_back(Vec3(0.3f - 0.07f * f, 0.011f * f, -0.5f + 0.19f * f));
        }
        rope->ropePositions = p;
        rope->velocities = v;
        for (int step = 0; step < 40; ++step) {
            const float dt = step % 3 == 0 ? 1.0f / 60.0f : 0.0173f;
            rope->SimulateRopePhysics(dt);
            ReferenceStep(p, v, rope->elasticity, rope->damping, dt);
            p.front() = start->transform().position();
            p.back() = end->transform().position();
            ASSERT_TRUE(SameBits(rope->ropePositions, p)) << "step " << step;
            ASSERT_TRUE(SameBits(rope->velocities, v)) << "step " << step;
        }
    }
}

}  // namespace
}  // namespace fc::test
