#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace fc::physics_test {
namespace {

// A kinematic box turned by its transform 2 degrees a step, far from anything it could push.
struct Spinner {
    PhysicsScene s;
    GameObject* box = s.Zone("spinner", {0, 0, 0}, Vec3(1.0f), false);
    Rigidbody* rb = box->AddComponent<Rigidbody>();

    Spinner() {
        rb->isKinematic = true;
        rb->freezeRotation = false;
        s.Step();
    }
    void Turn(int steps) {
        for (int i = 0; i < steps; ++i) {
            turned += 2.0f;
            box->transform().SetLocalEulerAngles({0, turned, 0});
            s.Step();
        }
    }
    float turned = 0.0f;
};

TEST(PhysicsKinematicTurn, ABodyTurnedDynamicTurnsOnAtTheRateItWasTurned) {
    // No solver reads the turn of a kinematic body that meets nothing, yet once the body is
    // dynamic that turn is its spin.
    for (bool teleported : {false, true}) {
        SCOPED_TRACE(teleported ? "placed with SetPosition after its last turn" : "as it stood");
        Spinner x;
        x.Turn(5);
        if (teleported) x.rb->SetPosition(x.box->transform().position());
        x.rb->isKinematic = false;
        x.s.Step();
        const float spun = AngleBetween(x.box->transform().rotation(), Euler({0, x.turned, 0}));
        EXPECT_NEAR(spun, 2.0f, 0.1f);
        EXPECT_NEAR(x.box->transform().localEulerAngles().y, x.turned + 2.0f, 0.1f);
    }
}

TEST(PhysicsKinematicTurn, ABodyThatStoppedTurningIsStillOnceDynamic) {
    Spinner x;
    x.Turn(5);
    x.s.Step(3);  // left where it was
    x.rb->isKinematic = false;
    x.s.Step();
    EXPECT_NEAR(x.box->transform().localEulerAngles().y, x.turned, 1e-3f);
}

}  // namespace
}  // namespace fc::physics_test
