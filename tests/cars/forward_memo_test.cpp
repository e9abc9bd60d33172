/*
 * Checks that a ForwardMemo hands out, bit for bit, the forward vector that the car's transform
 * computes at that moment. Each table row gets a new scene with a car under a pool. The memo is
 * read once, the row's change is made to the car, the pool or the car's parent, and a second read
 * is compared with the transform again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cars/ForwardMemo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

// A car drives along its kept forward: after any change up its chain, the forward handed out
// is the one its transform works out now.
struct ForwardCase {
    const char* name;
    std::function<void(GameObject& pool, GameObject& car, Scene& scene)> change;
};

TEST(ForwardMemo, HandsOutTheForwardOfNow) {
    const ForwardCase cases[] = {
        {"nothing", [](GameObject&, GameObject&, Scene&) {}},
        {"driven on",
         [](GameObject&, GameObject& c, Scene&) { c.transform().localPosition.z -= 0.2f; }},
        {"car turned",
         [](GameObject&, GameObject& c, Scene&) {
             // The car starts at 90 degrees, so this is a turn of one degree, yet SameBits still
             // tells the two forwards apart.
             c.transform().localRotation = Euler(Vec3(0.0f, 91.0f, 0.0f));
         }},
        {"pool turned",
         [](GameObject& p, GameObject&, Scene&) {
             p.transform().localRotation = Euler(Vec3(0.0f, 10.0f, 0.0f));
         }},
        {"moved under a turned parent",
         [](GameObject&, GameObject& c, Scene& s) {
             GameObject* other = s.CreateObject("other");
             other->transform().localRotation = Euler(Vec3(0.0f, -30.0f, 0.0f));
             c.SetParent(other, false);
         }},
    };
    for (const ForwardCase& c : cases) {
        Scene scene;
        GameObject* pool = scene.CreateObject("pool");
        GameObject* car = scene.CreateObject("car", pool);
        car->transform().localRotation = Euler(Vec3(0.0f, 90.0f, 0.0f));
        ForwardMemo memo;
        // This read comes before the change on purpose: it gives the memo a forward to keep, so a
        // stale one would show in the second read.
        const Vec3 before = memo.Of(*car);
        EXPECT_TRUE(SameBits(before, car->transform().forward())) << c.name;
        c.change(*pool, *car, scene);
        EXPECT_TRUE(SameBits(memo.Of(*car), car->transform().forward())) << c.name;
    }
}

}  // namespace
}  // namespace fc
