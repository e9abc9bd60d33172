#include <gtest/gtest.h>

#include "core/AnimatorFlag.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

// The flag skips writes the animator already holds, so what the animator holds must always be
// what was asked last, whoever else wrote the parameter in between.
TEST(AnimatorFlag, AnimatorHoldsTheValueAskedLast) {
    Scene scene;
    Animator* a = scene.CreateObject("a")->AddComponent<Animator>();
    Animator* b = scene.CreateObject("b")->AddComponent<Animator>();
    AnimatorFlag run("run");

    run.Set(*a, false);
    EXPECT_TRUE(a->bools().count("run")) << "a first false is written, not taken as the default";
    run.Set(*a, true);
    EXPECT_TRUE(a->GetBool("run"));
    a->SetBool("run", false);  // someone else
    run.Set(*a, true);
    EXPECT_TRUE(a->GetBool("run")) << "written again after another writer";
    run.Set(*b, true);
    EXPECT_TRUE(b->GetBool("run")) << "another animator gets its own write";
    b->SetBool("run", false);
    run.Set(*a, true);
    run.Set(*b, true);
    EXPECT_TRUE(b->GetBool("run"));
    EXPECT_TRUE(a->GetBool("run"));
}

}  // namespace
}  // namespace fc
