// The world only re-reads what changed: every kind of change between steps must still reach the
// contacts and the solver, even when nothing else in the scene moves.
#include <gtest/gtest.h>

#include <functional>

#include "physics_fixture.h"

namespace fc::physics_test {

namespace {

// A kinematic body resting at x = -3 under a holder at -1.5, next to (not inside) a static
// trigger zone at the origin.
struct Resting {
    PhysicsScene s;
    GameObject* zone = s.Zone("zone", {0, 0, 0});
    GameObject* holder = s.scene.CreateObject("holder");
    GameObject* car = s.scene.CreateObject("car", holder);
    BoxCollider* box = nullptr;

    Resting() {
        holder->transform().localPosition = Vec3(-1.5f, 0, 0);
        car->transform().localPosition = Vec3(-1.5f, 0, 0);
        car->AddComponent<Rigidbody>()->isKinematic = true;
        box = car->AddComponent<BoxCollider>();
        car->AddComponent<ContactLog>();
        s.scene.Begin();
        s.Step(3);
    }
};

}  // namespace

TEST(PhysicsResync, AnyChangeThatBringsAResterIntoAZoneIsSeenAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(Resting&)> change;
    };
    const Case cases[] = {
        {"parent moved", [](Resting& r) { r.holder->transform().localPosition.x = 1.5f; }},
        {"own object moved", [](Resting& r) { r.car->transform().localPosition.x = 1.5f; }},
        {"parent mirrored", [](Resting& r) { r.holder->transform().localScale.x = -1.0f; }},
        {"parent turned",
         [](Resting& r) { r.holder->transform().SetLocalEulerAngles(Vec3(0, 180, 0)); }},
        {"centre moved", [](Resting& r) { r.box->center = Vec3(2.5f, 0, 0); }},
        {"box grown", [](Resting& r) { r.box->size = Vec3(5.0f, 1.0f, 1.0f); }},
        {"zone moved", [](Resting& r) { r.zone->transform().localPosition.x = -2.5f; }},
        {"zone grown", [](Resting& r) { r.zone->GetComponent<BoxCollider>()->size.x = 6.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resting r;
        ASSERT_EQ(PhysicsScene::Log(r.zone).Count("enter"), 0);
        c.change(r);
        r.s.Step();
        EXPECT_EQ(PhysicsScene::Log(r.zone).Count("enter"), 1);
        EXPECT_EQ(PhysicsScene::Log(r.car).Count("enter"), 1);
        EXPECT_TRUE(r.s.world->Touching(*r.box, *r.zone->GetComponent<BoxCollider>()));
    }
}

TEST(PhysicsResync, BodiesComingAndGoingAboveAStillColliderChangeWhatItMeets) {
    // Two static colliders never meet; the same collider under a body does, without moving.
    PhysicsScene s;
    GameObject* zone = s.Zone("zone", {0, 0, 0});
    GameObject* holder = s.scene.CreateObject("holder");
    GameObject* part = s.Zone("part", {0.5f, 0, 0}, Vec3(1.0f), false);
    part->SetParent(holder);
    s.scene.Begin();
    s.Step(2);
    EXPECT_EQ(PhysicsScene::Log(zone).Count("enter"), 0);

    auto* body = holder->AddComponent<Rigidbody>();
    body->isKinematic = true;
    s.Step();
    EXPECT_EQ(PhysicsScene::Log(zone).Count("enter"), 1);
    EXPECT_EQ(PhysicsScene::Log(part).Count("enter"), 1);

    holder->SetActive(false);  // the body leaves, and the part with it
    s.Step();
    holder->SetActive(true);
    s.Step();
    EXPECT_EQ(PhysicsScene::Log(zone).Count("exit"), 1);
    EXPECT_EQ(PhysicsScene::Log(zone).Count("enter"), 2);

    // Moved out from under the body at the same world pose: static again.
    part->SetParent(nullptr);
    s.Step();
    EXPECT_EQ(PhysicsScene::Log(zone).Count("exit"), 2);
}

TEST(PhysicsResync, AColliderMovedUnderABodyAndSyncedByHandBelongsToIt) {
    // SyncTransforms reads the new chain between steps; the step must still find its body.
    PhysicsScene s;
    GameObject* zone = s.Zone("zone", {0, 0, 0});
    GameObject* holder = s.scene.CreateObject("holder");
    holder->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* part = s.Zone("part", {0.5f, 0, 0}, Vec3(1.0f), false);
    s.scene.Begin();
    s.Step(2);
    EXPECT_EQ(PhysicsScene::Log(zone).Count("enter"), 0);

    part->SetParent(holder);
    s.world->SyncTransforms();
    s.Step();
    EXPECT_EQ(PhysicsScene::Log(zone).Count("enter"), 1);
    EXPECT_EQ(PhysicsScene::Log(part).Count("enter"), 1);
}

TEST(PhysicsResync, AStillPairChangingKindStartsTheNewContact) {
    PhysicsScene s;
    GameObject* zone = s.Zone("zone", {0, 0, 0});
    GameObject* walker = s.Walker("walker", {0.5f, 0, 0});
    s.scene.Begin();
    s.Step(2);
    ASSERT_EQ(PhysicsScene::Log(walker).Count("enter"), 1);
    zone->GetComponent<BoxCollider>()->isTrigger = false;
    s.Step();
    EXPECT_EQ(PhysicsScene::Log(walker).Count("exit"), 1);
    EXPECT_GE(PhysicsScene::Log(walker).Count("collide"), 1);
}

TEST(PhysicsResync, AWallMovedAndSyncedByHandBlocksAtItsNewPlace) {
    // The query side is moved by SyncTransforms; the solver must follow at the next step.
    PhysicsScene s;
    GameObject* wall = s.Zone("wall", {6.0f, 0, 0}, Vec3(1.0f, 4.0f, 4.0f), false);
    GameObject* walker = s.Walker("walker", {0, 0, 0}, Vec3(3.0f, 0, 0));
    s.scene.Begin();
    s.Step();
    wall->transform().localPosition.x = 2.0f;
    s.world->SyncTransforms();
    s.Step(60);
    EXPECT_LT(walker->transform().position().x, 1.1f);
    EXPECT_GE(PhysicsScene::Log(walker).Count("collide"), 1);
}

namespace {

// Adds a recorder to the object it sits on when its first event comes.
class AddsAListener : public Behaviour {
public:
    void OnTriggerEnter(Collider& /*other*/) override {
        if (!gameObject()->GetComponent<ContactLog>()) gameObject()->AddComponent<ContactLog>();
    }
};

}  // namespace

TEST(PhysicsResync, ABehaviourAddedByAHookHearsTheNextEvents) {
    PhysicsScene s;
    s.Zone("zone", {0, 0, 0});
    GameObject* car = s.scene.CreateObject("car");
    car->transform().localPosition = Vec3(0.5f, 0, 0);
    car->AddComponent<Rigidbody>()->isKinematic = true;
    car->AddComponent<BoxCollider>();
    car->AddComponent<AddsAListener>();
    s.scene.Begin();
    s.Step(3);
    const ContactLog* log = car->GetComponent<ContactLog>();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Count("enter"), 0);  // added after the enter went round
    EXPECT_EQ(log->Count("stay"), 2);
}

}  // namespace fc::physics_test
