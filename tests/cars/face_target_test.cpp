/*
 * Checks that FaceTarget turns an object to exactly the rotation that LookAt gives, also when
 * something has moved since its last turn. Each case builds two equal chains in separate scenes,
 * one turned by FaceTarget and the other by LookAt. Both are turned once, changed in the same way
 * and turned again, with the local rotations compared bit by bit after each turn.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cars/FaceTarget.h"
#include "cars/RotationChain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

// root / holder / gauge, placed off every axis so that no change can go unnoticed by chance.
struct Chain {
    GameObject* root;
    GameObject* holder;
    GameObject* gauge;

    explicit Chain(Scene& scene) {
        root = scene.CreateObject("root");
        holder = scene.CreateObject("holder", root);
        gauge = scene.CreateObject("gauge", holder);
        root->transform().localPosition = Vec3(3.0f, 0.0f, -7.0f);
        root->transform().localRotation = Euler(Vec3(0.0f, 37.0f, 0.0f));
        holder->transform().localPosition = Vec3(-2.6f, 1.8f, 1.5f);
        // The uneven scale sits above the gauge, so a turn that treats the parents' scale
        // differently from LookAt can show up in the result.
        holder->transform().localScale = Vec3(1.0f, 1.5f, 0.5f);
        gauge->transform().localPosition = Vec3(-1.88f, 4.28f, 2.26f);
    }
};

struct FaceCase {
    const char* name;
    // Changes the chain and may move the point faced.
    std::function<void(Chain& c, Scene& scene, Vec3& target)> change;
};

// Whatever moved between two turns, the turn sets the very bits LookAt sets.
TEST(FaceTarget, TurnsAsLookAtAfterEveryChange) {
    const FaceCase cases[] = {
        {"nothing", [](Chain&, Scene&, Vec3&) {}},
        {"the point moved", [](Chain&, Scene&, Vec3& t) { t.x += 0.5f; }},
        {"the holder moved",
         [](Chain& c, Scene&, Vec3&) { c.holder->transform().localPosition.z += 0.25f; }},
        {"the holder turned",
         [](Chain& c, Scene&, Vec3&) {
             c.holder->transform().localRotation = Euler(Vec3(0.0f, 15.0f, 0.0f));
         }},
        {"the root moved",
         [](Chain& c, Scene&, Vec3&) { c.root->transform().localPosition.x -= 1.0f; }},
        {"the root turned",
         [](Chain& c, Scene&, Vec3&) {
             c.root->transform().localRotation = Euler(Vec3(0.0f, 38.0f, 0.0f));
         }},
        {"the gauge moved in its holder",
         [](Chain& c, Scene&, Vec3&) { c.gauge->transform().localPosition.y = 5.0f; }},
        {"the gauge turned by someone else",
         [](Chain& c, Scene&, Vec3&) { c.gauge->transform().localRotation = QuatIdentity(); }},
        {"the gauge scaled (its turn does not depend on it)",
         [](Chain& c, Scene&, Vec3&) { c.gauge->transform().localScale = Vec3(2.0f); }},
        {"the gauge hung under another holder",
         [](Chain& c, Scene& s, Vec3&) {
             // The new parent stands elsewhere and is not turned, so both the gauge's place in the
             // world and the rotation above it change.
             GameObject* other = s.CreateObject("other");
             other->transform().localPosition = Vec3(10.0f, 0.0f, 10.0f);
             c.gauge->SetParent(other, false);
         }},
        {"the gauge made a root",
         [](Chain& c, Scene&, Vec3&) { c.gauge->SetParent(nullptr, false); }},
    };
    for (const FaceCase& each : cases) {
        Scene faced;
        Scene looked;
        Chain a(faced);
        Chain b(looked);
        Vec3 target(40.0f, 30.0f, -25.0f);
        // One FaceTarget serves both turns, so anything it kept from the first would show as a
        // wrong second turn. It is new for each case, so cases cannot affect each other.
        FaceTarget facing;
        facing.Face(*a.gauge, target);
        b.gauge->transform().LookAt(target);
        // An ASSERT, because the second comparison says nothing about the change if the chains
        // already differ here.
        ASSERT_TRUE(
            SameBits(a.gauge->transform().localRotation, b.gauge->transform().localRotation))
            << each.name << ": first turn";
        each.change(a, faced, target);
        // The second chain needs its own copy of the starting point, since a change may move it.
        // When the point moves by 0.5, both copies go from 40 to 40.5; a shared one would reach
        // 41.
        Vec3 sameTarget = Vec3(40.0f, 30.0f, -25.0f);
        each.change(b, looked, sameTarget);
        facing.Face(*a.gauge, target);
        b.gauge->transform().LookAt(sameTarget);
        EXPECT_TRUE(
            SameBits(a.gauge->transform().localRotation, b.gauge->transform().localRotation))
            << each.name;
    }
}

}  // namespace
}  // namespace fc
