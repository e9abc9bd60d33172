#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace fc::physics_test {
namespace {

void ExpectVecNear(const Vec3& a, const Vec3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Sets its body's velocity every physics tick, as a joystick-driven walker does.
class Pusher : public Behaviour {
public:
    Vec3 push{0.0f};
    void FixedUpdate(float /*dt*/) override { GetBody()->velocity = push; }
    Rigidbody* GetBody() const { return gameObject()->GetComponent<Rigidbody>(); }
};

// A capsule walker (radius 0.5, height 2) on its own object, pushed along +x.
GameObject* CapsuleWalker(PhysicsScene& s, const Vec3& pos, const Vec3& push) {
    GameObject* o = s.scene.CreateObject("walker");
    o->transform().localPosition = pos;
    o->AddComponent<Rigidbody>();
    o->AddComponent<CapsuleCollider>();
    o->AddComponent<ContactLog>();
    o->AddComponent<Pusher>()->push = push;
    return o;
}

TEST(PhysicsBodies, CapsulePushedIntoAWallStopsAtItAndHearsOneCollision) {
    for (bool kinematicWall : {false, true}) {
        SCOPED_TRACE(kinematicWall ? "kinematic wall" : "static wall");
        PhysicsScene s;
        // Face at x = 0.5; the capsule hits it a little off its centre line.
        GameObject* wall = s.Zone("wall", {1.0f, 0, 0}, {1.0f, 4.0f, 4.0f}, false);
        if (kinematicWall) wall->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* walker = CapsuleWalker(s, {-3.0f, 0, 1.2f}, {5.0f, 0, 0});
        s.Step(100);  // 2 s at 5 units/s would carry it 10 units

        const Vec3 p = walker->transform().position();
        EXPECT_LT(p.x, 0.0f + 0.02f);
        EXPECT_GT(p.x, -0.05f);
        EXPECT_NEAR(p.y, 0.0f, 1e-3f);
        EXPECT_NEAR(p.z, 1.2f, 1e-3f);
        EXPECT_LT(AngleBetween(walker->transform().rotation(), QuatIdentity()), 1e-3f);
        EXPECT_NEAR(walker->GetComponent<Rigidbody>()->velocity.x, 0.0f, 0.5f);
        EXPECT_NEAR(wall->transform().position().x, 1.0f, 1e-5f);  // never pushed

        const ContactLog& w = PhysicsScene::Log(walker);
        EXPECT_EQ(w.Kinds(), std::vector<std::string>{"collide"});
        EXPECT_EQ(w.lastCollision.gameObject, wall);
        EXPECT_EQ(w.lastCollision.collider, wall->GetComponent<Collider>());
        ExpectVecNear(w.lastCollision.normal, {-1, 0, 0}, 1e-3f);
        EXPECT_NEAR(w.lastCollision.point.x, 0.5f, 0.02f);
        const ContactLog& hit = PhysicsScene::Log(wall);
        EXPECT_EQ(hit.Kinds(), std::vector<std::string>{"collide"});
        EXPECT_EQ(hit.lastCollision.gameObject, walker);
        EXPECT_EQ(hit.lastCollision.rigidbody, walker->GetComponent<Rigidbody>());
        ExpectVecNear(hit.lastCollision.normal, {1, 0, 0}, 1e-3f);
    }
}

TEST(PhysicsBodies, KinematicBodyMovedByItsTransformPushesADynamicOne) {
    PhysicsScene s;
    GameObject* car = s.Zone("car", {-2.0f, 0, 0}, Vec3(1.0f), false);
    car->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* ball = s.Walker("ball", {0, 0, 0});
    s.Step();
    for (int i = 0; i < 30; ++i) {
        car->transform().localPosition.x += 0.1f;
        s.Step();
    }
    // The car's face ends at x = 1.5; the ball (radius 0.5) is ahead of it.
    EXPECT_GE(ball->transform().position().x, 1.5f + 0.5f - 0.05f);
    EXPECT_EQ(PhysicsScene::Log(ball).Count("collide"), 1);
    EXPECT_NEAR(car->transform().position().x, 1.0f, 1e-4f);
}

TEST(PhysicsBodies, KinematicBodyThatStoodStillThenMovesPushesADynamicOne) {
    // Bodies left standing keep their solver bounds from step to step; one that starts moving
    // again (here beside one that stays parked) must have them follow it.
    PhysicsScene s;
    GameObject* parked = s.Zone("parked", {0, 0, 6.0f}, Vec3(1.0f), false);
    parked->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* car = s.Zone("car", {-2.0f, 0, 0}, Vec3(1.0f), false);
    car->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* ball = s.Walker("ball", {0, 0, 0});
    for (int still = 0; still < 3; ++still) {
        SCOPED_TRACE(still);
        s.Step(still);
        for (int i = 0; i < 10; ++i) {
            car->transform().localPosition.x += 0.1f;
            s.Step();
        }
    }
    // The car's face ends at x = 1.5; the ball (radius 0.5) is ahead of it.
    EXPECT_GE(ball->transform().position().x, 1.5f + 0.5f - 0.05f);
    EXPECT_EQ(PhysicsScene::Log(ball).Count("collide"), 1);
}

// A kinematic bar 4 long along its local x, 1 thick, and a ball beside it.
struct BarAndBall {
    PhysicsScene s;
    GameObject* bar = s.Zone("bar", {0, 0, 0}, {4.0f, 1.0f, 1.0f}, false);
    GameObject* ball;
    BarAndBall(const Vec3& barAt, float barTurn, const Vec3& ballAt) {
        bar->transform().localPosition = barAt;
        bar->transform().SetLocalEulerAngles({0, barTurn, 0});
        bar->AddComponent<Rigidbody>()->isKinematic = true;
        ball = s.Walker("ball", ballAt);
        s.Step();
    }
    Vec3 BallVelocity() const { return ball->GetComponent<Rigidbody>()->velocity; }
};

TEST(PhysicsBodies, AKinematicBodyPushesWithTheTurnOfTheStepItTakes) {
    // Its velocity comes from its last and its new pose: a turn after a straight run, and a
    // straight run after a turn, push with that step's own turn.
    {
        SCOPED_TRACE("turning after a straight run");
        BarAndBall x({-0.3f, 0, 0}, 0.0f, {1.5f, 0, 1.2f});
        for (int i = 0; i < 3; ++i) {
            x.bar->transform().localPosition.x += 0.1f;
            x.s.Step();
        }
        EXPECT_LT(glm::length(x.BallVelocity()), 0.01f);
        x.bar->transform().SetLocalEulerAngles({0, -10.0f, 0});  // swings its end into the ball
        x.s.Step();
        EXPECT_GT(glm::length(x.BallVelocity()), 1.0f);
    }
    {
        SCOPED_TRACE("a straight run after turning");
        // The same run into the ball, by a bar that turned first and by one built turned.
        BarAndBall turned({-4.0f, 0, 0}, 0.0f, {1.0f, 0, 0});
        turned.bar->transform().SetLocalEulerAngles({0, -30.0f, 0});
        turned.s.Step();
        BarAndBall built({-4.0f, 0, 0}, -30.0f, {1.0f, 0, 0});
        built.s.Step();
        for (int i = 0; i < 30; ++i) {
            for (BarAndBall* x : {&turned, &built}) {
                x->bar->transform().localPosition.x += 0.1f;
                x->s.Step();
            }
        }
        EXPECT_GT(glm::length(built.BallVelocity()), 1.0f);
        ExpectVecNear(turned.BallVelocity(), built.BallVelocity(), 1e-3f);
        ExpectVecNear(turned.ball->transform().position(), built.ball->transform().position(),
                      1e-3f);
    }
}

TEST(PhysicsBodies, MovePositionIsStoppedBySolidsAndSetPositionIsNot) {
    PhysicsScene s;
    s.Zone("wall", {1.0f, 0, 0}, {1.0f, 4.0f, 4.0f}, false);
    GameObject* walker = s.Walker("walker", {-1.0f, 0, 0}, {0, 0, 0});
    auto* rb = walker->GetComponent<Rigidbody>();
    s.Step();
    rb->MovePosition({0.5f, 0, 0});               // into the wall
    EXPECT_NEAR(rb->position().x, -1.0f, 1e-5f);  // nothing moves before the step
    s.Step();
    EXPECT_LT(rb->position().x, 0.02f);
    EXPECT_GT(rb->position().x, -0.2f);
    EXPECT_EQ(rb->velocity, Vec3(0.0f));  // the game's velocity resumes
    s.Step(3);
    EXPECT_LT(rb->position().x, 0.02f);

    rb->SetPosition({3.0f, 0, 0});  // beyond the wall, at once
    EXPECT_EQ(rb->position(), Vec3(3.0f, 0, 0));
    EXPECT_EQ(walker->transform().position(), Vec3(3.0f, 0, 0));
    s.Step();
    EXPECT_NEAR(rb->position().x, 3.0f, 1e-5f);

    GameObject* car = s.scene.CreateObject("car");
    auto* kin = car->AddComponent<Rigidbody>();
    kin->isKinematic = true;
    kin->MovePosition({7.0f, 0, 0});
    EXPECT_EQ(car->transform().position(), Vec3(7.0f, 0, 0));
}

TEST(PhysicsBodies, GravityOnlyForBodiesThatAskForIt) {
    PhysicsScene s;
    s.Zone("floor", {0, -1.0f, 0}, {20.0f, 1.0f, 20.0f}, false);  // top at y = -0.5
    GameObject* walker = s.Walker("walker", {0, 3.0f, 0});
    GameObject* faller = s.Walker("faller", {5.0f, 3.0f, 0});
    faller->GetComponent<Rigidbody>()->useGravity = true;
    s.Step(10);
    EXPECT_NEAR(walker->transform().position().y, 3.0f, 1e-5f);
    EXPECT_LT(faller->transform().position().y, 3.0f - 0.5f * 9.81f * 0.04f);
    s.Step(150);
    EXPECT_NEAR(faller->transform().position().y, 0.0f, 0.03f);  // resting on the floor
    EXPECT_EQ(PhysicsScene::Log(faller).Count("collide"), 1);
}

TEST(PhysicsBodies, BoxCentreAndSizeChangesApplyAtTheNextStep) {
    PhysicsScene s;
    GameObject* zone = s.Zone("zone", {3.0f, 0, 0});  // x from 2 to 4
    GameObject* car = s.scene.CreateObject("car");
    car->AddComponent<Rigidbody>()->isKinematic = true;
    auto* body = car->AddComponent<BoxCollider>();  // x from -0.5 to 0.5
    body->isTrigger = true;
    auto* carLog = car->AddComponent<ContactLog>();
    s.Step();
    body->center = Vec3(1.75f, 0, 0);  // now 1.25 to 2.25
    EXPECT_TRUE(carLog->heard.empty());
    s.Step();
    EXPECT_EQ(carLog->Kinds(), std::vector<std::string>{"enter"});
    EXPECT_EQ(PhysicsScene::Log(zone).Kinds(), std::vector<std::string>{"enter"});
    body->size = Vec3(0.4f);  // 1.55 to 1.95
    s.Step();
    EXPECT_EQ(carLog->Kinds(), (std::vector<std::string>{"enter", "exit"}));
}

TEST(PhysicsBodies, SolidBoxChangesReachTheSolver) {
    PhysicsScene s;
    GameObject* wall = s.Zone("wall", {1.0f, 0, 0}, {1.0f, 4.0f, 4.0f}, false);
    GameObject* car = s.scene.CreateObject("car");
    car->transform().localPosition = Vec3(-4.0f, 0, 0);
    car->AddComponent<Rigidbody>()->isKinematic = true;
    auto* carBox = car->AddComponent<BoxCollider>();  // x from -4.5 to -3.5
    GameObject* walker = CapsuleWalker(s, {-2.0f, 0, 0}, {5.0f, 0, 0});
    s.Step(30);
    EXPECT_LT(walker->transform().position().x, 0.02f);  // held by the wall

    // The wall shrinks out of the way: the walker goes on.
    wall->GetComponent<BoxCollider>()->size = Vec3(1.0f, 0.2f, 0.2f);
    wall->GetComponent<BoxCollider>()->center = Vec3(0, 3.0f, 0);
    s.Step(20);
    EXPECT_GT(walker->transform().position().x, 1.5f);

    // A kinematic body's box moved by its centre pushes the walker back.
    walker->GetComponent<Pusher>()->push = Vec3(-5.0f, 0, 0);
    s.Step(80);
    EXPECT_NEAR(walker->transform().position().x, -3.5f + 0.5f, 0.03f);
    carBox->center = Vec3(0.3f, 0, 0);  // face now at -3.2
    s.Step(20);
    EXPECT_NEAR(walker->transform().position().x, -3.2f + 0.5f, 0.03f);
}

TEST(PhysicsBodies, BodyAddedAtRunTimeTakesItsCollidersAlong) {
    PhysicsScene s;
    GameObject* zone = s.Zone("zone", {0, 0, 0});
    GameObject* crate = s.Zone("crate", {0.5f, 0, 0}, Vec3(1.0f), false);
    GameObject* lid = s.scene.CreateObject("lid", crate);
    lid->AddComponent<SphereCollider>()->isTrigger = true;
    s.Step(3);
    EXPECT_TRUE(PhysicsScene::Log(zone).heard.empty());  // static against static

    auto* rb = crate->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    s.Step();
    EXPECT_EQ(PhysicsScene::Log(zone).Kinds(), (std::vector<std::string>{"enter", "enter"}));
    EXPECT_EQ(PhysicsScene::Log(crate).Kinds(), (std::vector<std::string>{"enter", "enter"}));

    // Turned dynamic, the crate falls once it asks for gravity.
    rb->isKinematic = false;
    rb->useGravity = true;
    s.Step(10);
    EXPECT_LT(crate->transform().position().y, -0.1f);
}

TEST(PhysicsBodies, SceneTeardownWithLiveContactsRunsNoHooks) {
    std::vector<std::string> log;
    {
        PhysicsScene s;
        GameObject* zone = s.Zone("zone", {0, 0, 0});
        GameObject* walker = s.Walker("walker", {0.2f, 0, 0});
        PhysicsScene::Log(zone).shared = &log;
        PhysicsScene::Log(walker).shared = &log;
        s.Step(2);
        walker->SetActive(false);  // an exit is owed at the next step
        log.clear();
    }
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace fc::physics_test
