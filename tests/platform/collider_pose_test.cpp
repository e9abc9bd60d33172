// The physics reads a collider's pose up its parent chain in vector lanes; it must be, bit for
// bit, what the transform's own TransformPoint gives (the engine's queries and the game compare
// the two), on chains of every depth and on the values where a rounding or a zero's sign shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/ColliderPose.h"
#include "platform/physics/PhysicsProxies.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

bool SameBits(const Vec3& a, const Vec3& b) {
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}

Vec3 PoseOf(Scene& scene, BoxCollider& box) {
    ColliderProxy p;
    p.collider = &box;
    p.object = box.gameObject();
    p.transform = &box.transform();
    ReadColliderPose(p, scene.BeginTransformSweep());
    return p.position;
}

TEST(ColliderPose, IsTheTransformsOwnPointOnEveryChain) {
    Scene scene;
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> place(-500.0f, 500.0f), angle(-180.0f, 180.0f),
        scale(-3.0f, 3.0f);
    const float inf = std::numeric_limits<float>::infinity();
    // Odd values a field may hold: zeros of both signs, tiny, huge, infinite.
    const float odd[] = {0.0f, -0.0f, 1e-40f, -1e-30f, 3e38f, inf, 1.0f, -1.0f};
    auto value = [&](std::uniform_real_distribution<float>& d) {
        return rng() % 4 == 0 ? odd[rng() % 8] : d(rng);
    };
    for (int i = 0; i < 400; ++i) {
        GameObject* parent = nullptr;
        const int depth = 1 + i % 6;
        for (int k = 0; k < depth; ++k) {
            GameObject* o = scene.CreateObject("level" + std::to_string(k), parent);
            Transform& t = o->transform();
            // Some levels are left as they came (the chain's containers).
            if (rng() % 3 != 0) {
                t.localPosition = Vec3(value(place), value(place), value(place));
                t.localRotation = Euler(Vec3(angle(rng), angle(rng), angle(rng)));
                t.localScale = Vec3(value(scale), value(scale), value(scale));
            }
            parent = o;
        }
        auto* box = parent->AddComponent<BoxCollider>();
        box->center = Vec3(value(place), value(place), value(place));
        const Vec3 pose = PoseOf(scene, *box);
        const Vec3 own = box->transform().TransformPoint(box->center);
        // A NaN reads the same either way only up to its payload.
        if (std::isnan(own.x) || std::isnan(own.y) || std::isnan(own.z)) {
            EXPECT_EQ(std::isnan(pose.x) + std::isnan(pose.y) + std::isnan(pose.z),
                      std::isnan(own.x) + std::isnan(own.y) + std::isnan(own.z))
                << "chain " << i;
            continue;
        }
        EXPECT_TRUE(SameBits(pose, own))
            << "chain " << i << ": (" << pose.x << " " << pose.y << " " << pose.z << ") vs ("
            << own.x << " " << own.y << " " << own.z << ")";
    }
}

}  // namespace
}  // namespace fc
