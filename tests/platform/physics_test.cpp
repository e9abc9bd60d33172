/*
 * Checks which contact events each side of a pair hears, at which step and in what order, as
 * bodies cross zones, leave the world or are destroyed. Most tests build a small scene, step it,
 * and then read the recorder on each object. Where exact steps matter, StepPast works them out
 * from the walkers' constant speed. Standing gives the leaving and destroying tests a contact that
 * has already begun, with empty logs. The last test feeds the tracker by hand, without a world.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerMask.h"

namespace fc::physics_test {
namespace {

using Kinds = std::vector<std::string>;

// Walkers start at x = -5.03 and move 0.1 per step, so no step lands on an edge.
constexpr float kStartX = -5.03f;
// At 0.1 a step this speed means steps of 0.02 s. StepPast has the 0.1 written in, so a change of
// speed must be made there as well.
constexpr float kSpeed = 5.0f;

// First step after which the walker's centre is beyond `x` (0 if never within `steps`).
uint64_t StepPast(float x, int steps) {
    // The position is worked out afresh from k, so rounding does not pile up over the steps. For x
    // = -1.5, step 35 gives -1.53 and step 36 gives -1.43, so the answer is 36.
    for (int k = 1; k <= steps; ++k)
        if (kStartX + 0.1 * k > x) return static_cast<uint64_t>(k);
    return 0;
}

TEST(PhysicsContacts, WalkerThroughATriggerHearsEnterAStayEachStepAndExit) {
    PhysicsScene s;
    GameObject* zone = s.Zone("zone", {0, 0, 0}, Vec3(2.0f));
    GameObject* walker = s.Walker("walker", {kStartX, 0, 0}, {kSpeed, 0, 0}, 0.5f);
    s.Step(120);

    // Overlap while the centre is within 1 + 0.5 of the zone's centre: edges are exact.
    const uint64_t enter = StepPast(-1.5f, 120);
    const uint64_t exit = StepPast(1.5f, 120);
    for (GameObject* side : {zone, walker}) {
        const ContactLog& log = PhysicsScene::Log(side);
        SCOPED_TRACE(side->name);
        EXPECT_EQ(log.Count("enter"), 1);
        EXPECT_EQ(log.FirstStep("enter"), enter);
        // The steps of the enter and of the exit bring no stay: with 36 and 66 that leaves 66 - 36
        // - 1 = 29.
        EXPECT_EQ(log.Count("stay"), static_cast<int>(exit - enter - 1));
        EXPECT_EQ(log.Count("exit"), 1);
        EXPECT_EQ(log.FirstStep("exit"), exit);
        // Leaves out the first and last entries, the enter and the exit. Writing the bound as i +
        // 1 keeps it right for an empty log, where size() - 1 would wrap round to a huge number.
        for (size_t i = 1; i + 1 < log.heard.size(); ++i) {
            EXPECT_EQ(log.heard[i].kind, "stay");
            EXPECT_EQ(log.heard[i].step, enter + i);  // one stay per step, none skipped
        }
    }
    ASSERT_FALSE(PhysicsScene::Log(walker).heard.empty());
    EXPECT_EQ(PhysicsScene::Log(walker).heard.front().other, "zone");
    // A trigger does not slow the walker down.
    EXPECT_NEAR(walker->GetComponent<Rigidbody>()->velocity.x, kSpeed, 1e-4f);
}

// Each build makes a zone whose reach along x, plus the walker's 0.5, is the half width in its
// row; the same walk must then enter and leave at the steps StepPast gives for it.
TEST(PhysicsContacts, EdgesAreExactForEveryShape) {
    struct Case {
        const char* name;
        float overlapHalfWidth;  // centre distance below which the shapes overlap
        void (*build)(GameObject* zone);
    };
    const Case cases[] = {
        {"box", 1.5f, [](GameObject* z) { z->AddComponent<BoxCollider>()->size = Vec3(2.0f); }},
        {"scaled box", 2.5f,
         [](GameObject* z) {
             // The box keeps its default size of 1 and grows by the object's scale alone: 4 / 2 +
             // 0.5 = 2.5. The enter is due at step 26 and the exit at step 76.
             z->transform().localScale = Vec3(4.0f, 1.0f, 1.0f);
             z->AddComponent<BoxCollider>();
         }},
        {"sphere", 1.5f, [](GameObject* z) { z->AddComponent<SphereCollider>()->radius = 1.0f; }},
        {"capsule", 1.3f,
         [](GameObject* z) {
             auto* c = z->AddComponent<CapsuleCollider>();
             c->radius = 0.8f;
             c->height = 4.0f;
         }},
        {"off-centre box", 1.5f,
         [](GameObject* z) {
             auto* b = z->AddComponent<BoxCollider>();
             b->size = Vec3(2.0f);
             b->center = Vec3(1.0f, 0, 0);
             // Cancels the centre's offset, so the box lies where the plain one does. Were the
             // centre ignored, the overlap would start at -2.5 and the enter would come at step 26
             // instead of 36.
             z->transform().localPosition = Vec3(-1.0f, 0, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        GameObject* zone = s.scene.CreateObject("zone");
        c.build(zone);
        zone->GetComponent<Collider>()->isTrigger = true;
        zone->AddComponent<ContactLog>();
        s.Walker("walker", {kStartX, 0, 0}, {kSpeed, 0, 0}, 0.5f);
        s.Step(120);
        const ContactLog& log = PhysicsScene::Log(zone);
        EXPECT_EQ(log.FirstStep("enter"), StepPast(-c.overlapHalfWidth, 120));
        EXPECT_EQ(log.FirstStep("exit"), StepPast(c.overlapHalfWidth, 120));
        EXPECT_EQ(log.Count("enter"), 1);
        EXPECT_EQ(log.Count("exit"), 1);
    }
}

TEST(PhysicsContacts, KinematicBodyMovedByItsTransformMeetsStaticColliders) {
    // Bullet leaves kinematic-versus-static pairs out by default; triggers must still see them.
    struct Case {
        const char* name;
        bool moverIsTrigger;
        bool zoneIsTrigger;
    };
    const Case cases[] = {{"solid mover, static trigger", false, true},
                          {"trigger mover, static solid", true, false},
                          {"trigger mover, static trigger", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        GameObject* zone = s.Zone("zone", {0, 0, 0}, Vec3(2.0f), c.zoneIsTrigger);
        GameObject* car = s.scene.CreateObject("car");
        car->transform().localPosition = Vec3(-3.0f, 0, 0);
        car->AddComponent<Rigidbody>()->isKinematic = true;
        car->AddComponent<BoxCollider>()->isTrigger = c.moverIsTrigger;
        car->AddComponent<ContactLog>();
        s.Step();
        for (int i = 0; i < 60; ++i) {
            car->transform().localPosition.x += 0.1f;  // moved by game code, not by the solver
            s.Step();
        }
        for (GameObject* side : {zone, car}) {
            SCOPED_TRACE(side->name);
            const ContactLog& log = PhysicsScene::Log(side);
            EXPECT_EQ(log.Count("enter"), 1);
            EXPECT_EQ(log.Count("exit"), 1);
            // The overlap lasts about 30 steps, but -3 + 15 * 0.1 lands on the edge at -1.5, so
            // rounding decides the exact count and the check is a loose one.
            EXPECT_GT(log.Count("stay"), 10);
            EXPECT_EQ(log.Count("collide"), 0);
        }
        EXPECT_NEAR(car->transform().position().x, 3.0f, 1e-3f);  // never pushed back
    }
}

// Three kinds of pair must stay silent: static with static, a kinematic solid with a static solid,
// and two colliders of one body. The kinematic one is the narrow case, since it would be heard if
// either collider were a trigger.
TEST(PhysicsContacts, PairsWithoutABodyOrWithinOneBodyNeverMeet) {
    PhysicsScene s;
    // Two static colliders overlapping, one of them moved through the other by its transform.
    GameObject* a = s.Zone("a", {0, 0, 0});
    GameObject* b = s.Zone("b", {-3, 0, 0}, Vec3(2.0f), false);
    // A kinematic solid resting inside a static solid.
    GameObject* k = s.Zone("k", {10, 0, 0}, Vec3(1.0f), false);
    k->AddComponent<Rigidbody>()->isKinematic = true;
    s.Zone("wall", {10, 0, 0}, Vec3(2.0f), false);
    // A body whose own child trigger overlaps its own solid.
    GameObject* walker = s.Walker("walker", {20, 0, 0});
    GameObject* sensor = s.scene.CreateObject("sensor", walker);
    sensor->AddComponent<BoxCollider>()->isTrigger = true;
    sensor->AddComponent<ContactLog>();
    for (int i = 0; i < 60; ++i) {
        b->transform().localPosition.x += 0.1f;
        s.Step();
    }
    for (GameObject* o : {a, b, k, walker, sensor}) {
        SCOPED_TRACE(o->name);
        EXPECT_TRUE(PhysicsScene::Log(o).heard.empty());
    }
    EXPECT_EQ(s.world->contactCount(), 0u);
}

// An event on a child's collider goes to the child's object and to the object with the Rigidbody
// above it. Disabled behaviours and objects further down are left out.
TEST(PhysicsContacts, ChildColliderContactsReachTheBodyObjectToo) {
    PhysicsScene s;
    GameObject* zone = s.Zone("zone", {0, 0, 0});
    GameObject* root = s.scene.CreateObject("attendant");
    root->transform().localPosition = Vec3(kStartX, 0, 0);
    root->AddComponent<Rigidbody>()->velocity = Vec3(kSpeed, 0, 0);
    auto* rootLog = root->AddComponent<ContactLog>();
    auto* sleepy = root->AddComponent<ContactLog>();
    sleepy->SetEnabled(false);
    GameObject* child = s.scene.CreateObject("player", root);
    child->tag = "Player";
    child->AddComponent<CapsuleCollider>();
    auto* childLog = child->AddComponent<ContactLog>();
    // A grandchild object without a collider hears nothing.
    auto* grandLog = s.scene.CreateObject("model", child)->AddComponent<ContactLog>();

    s.Step(120);
    ASSERT_FALSE(childLog->heard.empty());
    EXPECT_EQ(childLog->Kinds().front(), "enter");
    EXPECT_EQ(childLog->Count("exit"), 1);
    EXPECT_EQ(rootLog->Kinds(), childLog->Kinds());
    EXPECT_EQ(rootLog->heard.front().other, "zone");
    EXPECT_TRUE(sleepy->heard.empty());
    EXPECT_TRUE(grandLog->heard.empty());
    // The zone sees the child collider, whose parent is the body's object.
    const ContactLog& zoneLog = PhysicsScene::Log(zone);
    ASSERT_FALSE(zoneLog.heard.empty());
    EXPECT_EQ(zoneLog.heard.front().other, "player");
}

// A walker standing inside a zone, with the contact established.
struct Standing {
    PhysicsScene s;
    GameObject* zone = s.Zone("zone", {0, 0, 0});
    GameObject* walker = s.Walker("walker", {0.2f, 0, 0});
    Standing() {
        // The enter and the first stays happen here and are then wiped, so a test reads only what
        // comes after.
        s.Step(3);
        for (GameObject* o : {zone, walker})
            PhysicsScene::Log(o).heard.clear();
    }
};

// Covers ways out of the world short of destruction, from either side. The stayer hears one exit
// that names the leaver, and the leaver hears nothing.
TEST(PhysicsContacts, LeavingTheWorldEndsContactsWithOneExitToTheOtherSideOnly) {
    struct Case {
        const char* name;
        bool walkerLeaves;
        void (*leave)(GameObject* o);
    };
    const Case cases[] = {
        {"walker deactivated", true, [](GameObject* o) { o->SetActive(false); }},
        {"walker collider disabled", true,
         [](GameObject* o) { o->GetComponent<Collider>()->SetEnabled(false); }},
        {"zone deactivated", false, [](GameObject* o) { o->SetActive(false); }},
        {"walker's parent deactivated", true,
         [](GameObject* o) {
             o->SetParent(o->scene().CreateObject("holder"));
             o->parent()->SetActive(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Standing st;
        GameObject* leaver = c.walkerLeaves ? st.walker : st.zone;
        GameObject* stayer = c.walkerLeaves ? st.zone : st.walker;
        c.leave(leaver);
        EXPECT_TRUE(PhysicsScene::Log(stayer).heard.empty());  // delivered at the next step
        st.s.Step(5);
        EXPECT_EQ(PhysicsScene::Log(stayer).Kinds(), Kinds{"exit"});
        EXPECT_EQ(PhysicsScene::Log(stayer).heard[0].other, leaver->name);
        // This holds even where just the collider was disabled and the recorder on the same object
        // is still active.
        EXPECT_TRUE(PhysicsScene::Log(leaver).heard.empty());
    }
}

TEST(PhysicsContacts, ComingBackInsideAnOverlapGivesANewEnter) {
    Standing st;
    st.walker->SetActive(false);
    st.s.Step(2);
    st.walker->SetActive(true);
    st.s.Step(2);
    EXPECT_EQ(PhysicsScene::Log(st.zone).Kinds(), (Kinds{"exit", "enter", "stay"}));
    EXPECT_EQ(PhysicsScene::Log(st.walker).Kinds(), (Kinds{"enter", "stay"}));

    // Off and on again within one frame: the other side still hears the end and a new start.
    PhysicsScene::Log(st.zone).heard.clear();
    // The shapes overlap both before and after, so comparing overlaps alone would show a plain
    // stay; the leaving itself has to count.
    st.walker->SetActive(false);
    st.walker->SetActive(true);
    st.s.Step();
    EXPECT_EQ(PhysicsScene::Log(st.zone).Kinds(), (Kinds{"exit", "enter"}));
}

TEST(PhysicsContacts, DestroyInTheMiddleOfAContactGivesTheOtherSideOneExit) {
    for (bool destroyWalker : {true, false}) {
        SCOPED_TRACE(destroyWalker ? "walker destroyed" : "zone destroyed");
        Standing st;
        GameObject* doomed = destroyWalker ? st.walker : st.zone;
        GameObject* survivor = destroyWalker ? st.zone : st.walker;
        st.s.scene.Destroy(doomed);
        // The object lives to the end of the frame, so its step still counts; the exit comes
        // as it is freed, while the other side can still look at it.
        st.s.Step();
        EXPECT_EQ(PhysicsScene::Log(survivor).Kinds(), (Kinds{"stay", "exit"}));
        EXPECT_EQ(PhysicsScene::Log(survivor).heard[1].other, destroyWalker ? "walker" : "zone");
        st.s.Step(3);
        EXPECT_EQ(PhysicsScene::Log(survivor).heard.size(), 2u);
        EXPECT_EQ(st.s.world->contactCount(), 0u);
        EXPECT_EQ(st.s.world->colliderCount(), 1u);
    }
}

// Two reasons to end the contact, the deactivation and the destruction, come before one step and
// must give one exit between them. There is no stay, as the walker was already out when the step
// ran.
TEST(PhysicsContacts, DeactivatedThenDestroyedBeforeTheNextStepStillEndsOnce) {
    Standing st;
    st.walker->SetActive(false);
    st.s.scene.Destroy(st.walker);
    st.s.Step(3);
    EXPECT_EQ(PhysicsScene::Log(st.zone).Kinds(), Kinds{"exit"});
}

// Switches off or destroys what it meets, like a pick-up.
class Grabber : public Behaviour {
public:
    bool destroy = false;
    int grabbed = 0;
    // Runs while a step's events are being delivered, so it changes the world under the events
    // still to come. SetActive takes the object out at once; Destroy leaves it until the end of
    // the frame.
    void OnTriggerEnter(Collider& other) override {
        ++grabbed;
        GameObject* o = other.gameObject();
        if (destroy) {
            scene().Destroy(o);
        } else {
            o->SetActive(false);
        }
    }
};

TEST(PhysicsContacts, HooksMayDeactivateOrDestroyWhatTheyMeet) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "deactivate");
        PhysicsScene s;
        GameObject* zone = s.Zone("zone", {0, 0, 0});
        auto* grabber = zone->AddComponent<Grabber>();
        grabber->destroy = destroy;
        std::vector<GameObject*> coins;
        // Three walkers reach the zone in the same step, one of them on the zone's other side.
        for (int i = 0; i < 3; ++i)
            coins.push_back(s.Walker("coin" + std::to_string(i),
                                     {i == 2 ? 1.6f : -1.6f, 0, i * 0.1f},
                                     {i == 2 ? -kSpeed : kSpeed, 0, 0}));
        s.Step(10);
        EXPECT_EQ(grabber->grabbed, 3);
        const ContactLog& zoneLog = PhysicsScene::Log(zone);
        EXPECT_EQ(zoneLog.Count("enter"), 3);
        EXPECT_EQ(zoneLog.Count("exit"), 3);
        // Each coin is gone before a second step of overlap could bring a stay.
        EXPECT_EQ(zoneLog.Count("stay"), 0);
        // Destroyed coins are freed by now, so their logs can be read only when they were just
        // deactivated. Those hear no exit, being the side that left.
        if (!destroy) {
            for (GameObject* c : coins)
                EXPECT_EQ(PhysicsScene::Log(c).Count("exit"), 0);
        }
        EXPECT_EQ(s.world->colliderCount(), 1u);
    }
}

// Builds the same scene twice and compares the full list of events. An order taken from pointer
// values could differ between the runs even within one process.
TEST(PhysicsContacts, EventOrderIsStableRunToRun) {
    auto run = [] {
        PhysicsScene s;
        std::vector<std::string> log;
        std::vector<GameObject*> all;
        for (int i = 0; i < 4; ++i)
            all.push_back(s.Zone("zone" + std::to_string(i), {i * 1.5f, 0, 0}));
        // Speeds from 5 to 9 and staggered starts spread the enters and exits over many steps. The
        // zones are 2 wide but 1.5 apart, so a walker can be in more than one at a time.
        for (int i = 0; i < 5; ++i)
            all.push_back(s.Walker("walker" + std::to_string(i), {-3.0f - i * 0.7f, 0, 0.2f * i},
                                   {kSpeed + i, 0, 0}));
        for (GameObject* o : all)
            PhysicsScene::Log(o).shared = &log;
        s.Step(80);
        return log;
    };
    const std::vector<std::string> first = run();
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(run(), first);
}

TEST(PhysicsContacts, EventsOfOneStepGoInColliderIdOrderLowerSideFirst) {
    PhysicsScene s;
    std::vector<std::string> log;
    GameObject* z1 = s.Zone("z1", {0, 0, 0});
    GameObject* z2 = s.Zone("z2", {0, 0, 5});
    // One step takes it to -1.45, inside the 1.5 at which overlap begins, so both walkers enter in
    // the same step. Since w2 is made before w1, ordering by the walkers' ids would put the z2
    // pair first.
    GameObject* w2 = s.Walker("w2", {-1.55f, 0, 5}, {kSpeed, 0, 0});
    GameObject* w1 = s.Walker("w1", {-1.55f, 0, 0}, {kSpeed, 0, 0});
    for (GameObject* o : {z1, z2, w1, w2})
        PhysicsScene::Log(o).shared = &log;
    s.Step();
    // Ids follow creation: z1 < z2 < w2 < w1, so the pairs go (z1, w1) then (z2, w2).
    EXPECT_EQ(log, (std::vector<std::string>{"z1 enter w1", "w1 enter z1", "z2 enter w2",
                                             "w2 enter z2"}));
}

// Each Update gets the whole set of pairs touching now; what has begun or ended follows from the
// difference to the set before.
TEST(ContactTracker, KindChangeEndsTheOldContactAndStartsANewOne) {
    ContactTracker t;
    std::vector<ContactEvent> ev;
    t.Update({{1, 2, ContactKind::Trigger, {}, {1, 0, 0}}}, ev);
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[1].normal, Vec3(-1, 0, 0));  // each side's normal points toward itself
    ev.clear();
    t.Update({{1, 2, ContactKind::Collision, {}, {}}}, ev);
    // Two sides times two changes: the exits come first and the enters after them, so the old
    // contact ends before the new one starts.
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].type, ContactEventType::TriggerExit);
    EXPECT_EQ(ev[2].type, ContactEventType::CollisionEnter);
    ev.clear();
    t.Update({}, ev);
    EXPECT_TRUE(ev.empty());  // solid contacts report only their start
    EXPECT_EQ(t.contactCount(), 0u);
}

}  // namespace
}  // namespace fc::physics_test
