/*
 * Checks that a ChainPose can tell whether an object's placement in the world may have changed
 * since it was taken. Each case builds a fresh root, mid and leaf, takes the pose of the leaf,
 * applies one change somewhere in the chain and asks whether it is still the same. The order is
 * fixed: before Take, Same must answer false.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cars/ChainPose.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

// The autopilot keeps world placements while a ChainPose stands: any change anywhere up the
// chain that could move the object in the world must be seen, and nothing else.
struct ChainCase {
    const char* name;
    std::function<void(GameObject& root, GameObject& mid, GameObject& leaf, Scene& scene)> change;
    bool same;
};

TEST(ChainPose, SeesEveryChangeThatCanMoveTheObject) {
    const ChainCase cases[] = {
        {"nothing", [](GameObject&, GameObject&, GameObject&, Scene&) {}, true},
        {"the same value written again",
         [](GameObject&, GameObject& m, GameObject&, Scene&) {
             // The pose has to compare values: a write that leaves the value as it was does not
             // count as a change.
             m.transform().localPosition = m.transform().localPosition;
         },
         true},
        {"leaf moved",
         [](GameObject&, GameObject&, GameObject& l, Scene&) {
             l.transform().localPosition.x += 0.001f;
         },
         false},
        {"root turned",
         [](GameObject& r, GameObject&, GameObject&, Scene&) {
             r.transform().localRotation = Euler(Vec3(0.0f, 1.0f, 0.0f));
         },
         false},
        {"middle scaled",
         [](GameObject&, GameObject& m, GameObject&, Scene&) { m.transform().localScale.z = 2.0f; },
         false},
        {"a zero's sign flipped",
         [](GameObject& r, GameObject&, GameObject&, Scene&) {
             // The root's y was 0, and 0.0f == -0.0f is true in C++, so an ordinary float
             // comparison would miss this change.
             r.transform().localPosition.y = -0.0f;
         },
         false},
        {"moved under another parent",
         [](GameObject&, GameObject&, GameObject& l, Scene& s) {
             // With false the leaf keeps its local values, so the change shows only in who its
             // parent is.
             l.SetParent(s.CreateObject("other"), false);
         },
         false},
        {"taken out to be a root",
         [](GameObject&, GameObject&, GameObject& l, Scene&) { l.SetParent(nullptr, false); },
         false},
    };
    for (const ChainCase& c : cases) {
        Scene scene;
        GameObject* root = scene.CreateObject("root");
        GameObject* mid = scene.CreateObject("mid", root);
        GameObject* leaf = scene.CreateObject("leaf", mid);
        root->transform().localPosition = Vec3(1.0f, 0.0f, 2.0f);
        mid->transform().localRotation = Euler(Vec3(0.0f, 30.0f, 0.0f));
        leaf->transform().localPosition = Vec3(0.5f, 0.0f, -0.5f);
        ChainPose pose;
        EXPECT_FALSE(pose.Same(leaf)) << c.name << ": nothing taken yet";
        pose.Take(leaf);
        c.change(*root, *mid, *leaf, scene);
        EXPECT_EQ(pose.Same(leaf), c.same) << c.name;
        // The mid object is part of the leaf's chain, but the pose was taken for the leaf, so the
        // answer is false even when nothing changed.
        EXPECT_FALSE(pose.Same(mid)) << c.name << ": another object's chain";
    }
}

}  // namespace
}  // namespace fc
