// The fuel hose of the built station slides off what it meets: the pumps and the cars, never
// the attendant whose hand it ends in (workers carry only a trigger, which no hose meets).

#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "service/InteractPomp.h"
#include "station/StationFixture.h"
#include "ui/ElasticRope.h"

namespace fc::test {
namespace {

TEST(FuelHose, SlidesOffPumpsAndCarsButNotTheCarrierHoldingIt) {
    StationWorld w(OpenStation());
    Station& st = *w.st;
    w.scene.Begin();
    w.Run(0.1f);
    const uint32_t mask = st.slots[0].pump->er->collisionMask;
    GameObject* pump = st.slots[0].pump->gameObject()->parent();
    GameObject* car = st.cars[0].root;
    ASSERT_TRUE(car->activeInHierarchy());
    GameObject* attendant = st.attendant.root;
    st.physics->SyncTransforms();

    // What a hose segment running at `height` towards `obj` from 8 units off meets.
    auto meets = [&](GameObject* obj, float height) -> GameObject* {
        const Vec3 at = obj->transform().position() + Vec3(0.0f, height, 0.0f);
        const Vec3 from = at + Vec3(8.0f, 0.0f, 0.5f);
        RaycastHit hit;
        if (!st.physics->Raycast(from, glm::normalize(at - from), 10.0f, mask, hit)) return nullptr;
        return hit.collider->gameObject();
    };
    EXPECT_EQ(meets(pump, 1.5f), pump);
    EXPECT_EQ(meets(car, 1.5f), car);
    EXPECT_EQ(meets(attendant, 1.0f), nullptr);
}

}  // namespace
}  // namespace fc::test
