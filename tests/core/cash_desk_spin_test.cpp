#include <gtest/gtest.h>

#include "cars/RotationChain.h"
#include "core/kasa.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

// The desk keeps the turn of one frame for the frame length it was built for: frames of
// another length must turn by their own angle, to the bit.
TEST(CashDeskSpin, EachFrameTurnsByItsOwnLength) {
    Scene scene;
    GameObject* desk = scene.CreateObject("Desk");
    GameObject* body = scene.CreateObject("Body", desk);
    kasa* k = desk->AddComponent<kasa>();
    const Vec3 up(0.0f, 1.0f, 0.0f);
    Quat expected = body->transform().localRotation;
    for (float dt : {1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 30.0f, 0.0f, 1.0f / 60.0f, 0.25f}) {
        k->Update(dt);
        expected = expected * AngleAxis(k->rotationSpeed * dt * kDeg2Rad, up);
        EXPECT_TRUE(SameBits(body->transform().localRotation, expected)) << "dt " << dt;
    }
}

}  // namespace
}  // namespace fc
