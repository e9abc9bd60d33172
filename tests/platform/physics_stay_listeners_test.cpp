// Stays are not brought to behaviours whose stay hook is the empty one; what must still hold is
// that every behaviour that listens hears every stay, however the listeners around it change.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace fc::physics_test {
namespace {

// Hears enters only: its stay hook is the empty one.
class EntersOnly : public Behaviour {
public:
    int enters = 0;
    void OnTriggerEnter(Collider& /*other*/) override { ++enters; }
};

// A zone whose object has only behaviours that do not listen to stays, with the walker parked
// inside it from the first step.
struct DeafZone : PhysicsScene {
    GameObject* zone;
    EntersOnly* entersOnly;
    DeafZone() {
        zone = scene.CreateObject("zone");
        auto* box = zone->AddComponent<BoxCollider>();
        box->size = Vec3(2.0f);
        box->isTrigger = true;
        entersOnly = zone->AddComponent<EntersOnly>();
        Walker("walker", {0, 0, 0});
    }
};

TEST(PhysicsStayListeners, ListenerAddedBesideDeafOnesHearsEveryStayFromTheNextStep) {
    DeafZone s;
    s.Step(10);  // the zone's stays have long been found unheard
    ASSERT_EQ(s.entersOnly->enters, 1);
    auto* log = s.zone->AddComponent<ContactLog>();
    s.Step(10);
    EXPECT_EQ(log->Count("stay"), 10);
    EXPECT_EQ(log->Count("enter"), 0);  // the overlap began before it came
    EXPECT_EQ(PhysicsScene::Log(s.scene.Find("walker")).Count("stay"), 19);
}

TEST(PhysicsStayListeners, DisabledListenerHearsStaysOnceEnabledWhileOthersStayDeaf) {
    DeafZone s;
    auto* log = s.zone->AddComponent<ContactLog>();
    log->SetEnabled(false);
    s.Step(10);
    EXPECT_EQ(log->Count("stay"), 0);
    log->SetEnabled(true);
    s.Step(5);
    EXPECT_EQ(log->Count("stay"), 5);
    EXPECT_EQ(s.entersOnly->enters, 1);
    // The walker's own listener heard a stay at every step after the enter throughout.
    EXPECT_EQ(PhysicsScene::Log(s.scene.Find("walker")).Count("stay"), 14);
}

}  // namespace
}  // namespace fc::physics_test
