/*
 * Checks StraightDrive, which moves a car along its forward, against the plain way through the
 * transform. Two identical roads go through the same changes frame by frame; one car is moved by
 * StraightDrive::On, the other by SetPosition. Their local positions must match to the bit after
 * every frame. Since each frame starts where the last one ended, both roads have to receive
 * exactly the same changes in the same order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cars/RotationChain.h"
#include "cars/StraightDrive.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

// pool / car, the pool placed off every axis so that a stale inverse cannot go unnoticed.
struct Road {
    Scene scene;
    GameObject* pool;
    GameObject* car;

    Road() {
        pool = scene.CreateObject("pool");
        car = scene.CreateObject("car", pool);
        pool->transform().localPosition = Vec3(3.0f, 0.5f, -8.0f);
        pool->transform().localRotation = Euler(Vec3(0.0f, 12.0f, 0.0f));
        car->transform().localPosition = Vec3(20.0f, 0.0f, 40.0f);
        car->transform().localRotation = Euler(Vec3(0.0f, 200.0f, 0.0f));
    }
};

struct DriveCase {
    const char* name;
    // Changes the road before step `i` (the same on both twins).
    std::function<void(Road& r, int i)> before;
};

// Late enough that five frames have run on the old state, so anything StraightDrive keeps between
// frames is in use when the change comes; seven more frames follow it.
constexpr int kChange = 5;

// Whatever changes between two frames, the car ends each frame on the very bits
// SetPosition(position() + forward() * distance) gives.
TEST(StraightDrive, EveryFrameLandsAsSetPositionDoes) {
    const DriveCase cases[] = {
        {"straight on", [](Road&, int) {}},
        {"the car turning",
         [](Road& r, int i) {
             // Unlike the rows that change once, this one turns the car before every frame, 1.5
             // degrees further each time.
             r.car->transform().localRotation = Euler(Vec3(0.0f, 200.0f + 1.5f * i, 0.0f));
         }},
        {"the pool moved",
         [](Road& r, int i) {
             if (i == kChange) r.pool->transform().localPosition.x += 7.0f;
         }},
        {"the pool turned",
         [](Road& r, int i) {
             if (i == kChange) r.pool->transform().localRotation = Euler(Vec3(0.0f, -40.0f, 0.0f));
         }},
        {"the pool scaled, one axis to nothing",
         [](Road& r, int i) {
             // A scale of zero on y cannot be inverted, so turning a world position into a local
             // one meets its special case here, and both ways must treat it alike.
             if (i == kChange) r.pool->transform().localScale = Vec3(2.0f, 0.0f, 0.5f);
         }},
        {"the pool hung under a turned parent",
         [](Road& r, int i) {
             if (i != kChange) return;
             GameObject* top = r.scene.CreateObject("top");
             top->transform().localRotation = Euler(Vec3(0.0f, 30.0f, 0.0f));
             r.pool->SetParent(top, false);
         }},
        {"the car moved under another pool",
         [](Road& r, int i) {
             if (i != kChange) return;
             GameObject* other = r.scene.CreateObject("other");
             other->transform().localRotation = Euler(Vec3(0.0f, 75.0f, 0.0f));
             // The car gets a new parent while the old pool stays as it was, so watching the old
             // pool for changes is not enough.
             r.car->SetParent(other, false);
         }},
        {"the car made a root",
         [](Road& r, int i) {
             // With no parent left, local and world position are the same thing, and nothing from
             // the former pool may be applied any more.
             if (i == kChange) r.car->SetParent(nullptr, false);
         }},
    };
    for (const DriveCase& c : cases) {
        Road driven;
        Road reference;
        StraightDrive drive;
        for (int i = 0; i < 12; ++i) {
            c.before(driven, i);
            c.before(reference, i);
            // The distance cycles through one, two and three sixtieths of -10, about -0.17, -0.33
            // and -0.5, so a step kept from the frame before would be wrong.
            const float distance = -10.0f * (1.0f / 60.0f) * static_cast<float>(1 + i % 3);
            drive.On(*driven.car, distance);
            Transform& t = reference.car->transform();
            // Position and forward are read after the change of this frame, so the reference
            // always works from the current chain.
            t.SetPosition(t.position() + t.forward() * distance);
            ASSERT_TRUE(SameBits(driven.car->transform().localPosition, t.localPosition))
                << c.name << ", frame " << i;
        }
    }
}

}  // namespace
}  // namespace fc
