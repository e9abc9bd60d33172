/*
 * Tests RotationChain, which notes the rotations from an object up through its parents and later
 * tells whether they still stand. Each row takes the chain of a wheel under a car, makes one
 * change and asks Same, which must notice turns and a new parent but not moves or scaling. The
 * order matters: Same is false before the first Take and again after Forget.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cars/RotationChain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

// Cars skip a steering step while the rotations up the wheel's chain stand: a turn anywhere up
// the chain must be seen; moving or scaling, which leave every world rotation as it is, not.
struct RotationCase {
    const char* name;
    std::function<void(GameObject& car, GameObject& wheel, Scene& scene)> change;
    bool same;
};

TEST(RotationChain, SeesEveryTurnUpTheChainAndNothingElse) {
    const RotationCase cases[] = {
        {"nothing", [](GameObject&, GameObject&, Scene&) {}, true},
        {"car driven on",
         [](GameObject& c, GameObject&, Scene&) { c.transform().localPosition.z -= 0.2f; }, true},
        {"wheel scaled",
         [](GameObject&, GameObject& w, Scene&) { w.transform().localScale = Vec3(2.0f); }, true},
        {"car turned",
         [](GameObject& c, GameObject&, Scene&) {
             // One degree away from the 90 taken before. The wheel's own local rotation stays as
             // it was, so only a look further up the chain can notice this.
             c.transform().localRotation = Euler(Vec3(0.0f, 91.0f, 0.0f));
         },
         false},
        {"wheel steered",
         [](GameObject&, GameObject& w, Scene&) {
             w.transform().localRotation = Euler(Vec3(0.0f, -149.0f, 0.0f));
         },
         false},
        {"wheel moved under another car",
         [](GameObject&, GameObject& w, Scene& s) { w.SetParent(s.CreateObject("other")); }, false},
    };
    for (const RotationCase& c : cases) {
        Scene scene;
        GameObject* car = scene.CreateObject("car");
        GameObject* wheel = scene.CreateObject("wheel", car);
        car->transform().localRotation = Euler(Vec3(0.0f, 90.0f, 0.0f));
        wheel->transform().localRotation = Euler(Vec3(0.0f, -150.0f, 0.0f));
        RotationChain chain;
        EXPECT_FALSE(chain.Same(wheel)) << c.name << ": nothing taken yet";
        chain.Take(wheel);
        c.change(*car, *wheel, scene);
        EXPECT_EQ(chain.Same(wheel), c.same) << c.name;
        // Also done in the rows where Same has just been true, so the false that follows comes
        // from forgetting and not from a changed rotation.
        chain.Forget();
        EXPECT_FALSE(chain.Same(wheel)) << c.name << ": forgotten";
    }
}

}  // namespace
}  // namespace fc
