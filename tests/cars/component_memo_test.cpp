#include <gtest/gtest.h>

#include "cars/ComponentMemo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

struct Marker : Behaviour {};

// Asked again and again, the memo must give what a fresh lookup gives: after the component is
// added to an object it was asked about, and when another object is asked.
TEST(ComponentMemo, AnswersAsAFreshLookupAfterTheTreeChanges) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    Marker* onB = b->AddComponent<Marker>();
    ComponentMemo<Marker> memo;
    EXPECT_EQ(memo.Of(nullptr), nullptr);
    EXPECT_EQ(memo.Of(a), nullptr);
    EXPECT_EQ(memo.Of(a), nullptr);
    Marker* onA = a->AddComponent<Marker>();
    EXPECT_EQ(memo.Of(a), onA);
    EXPECT_EQ(memo.Of(b), onB);
    EXPECT_EQ(memo.Of(a), onA);
    // A second marker on the object changes nothing: the first is the one asked for.
    a->AddComponent<Marker>();
    EXPECT_EQ(memo.Of(a), onA);
}

}  // namespace
}  // namespace fc
