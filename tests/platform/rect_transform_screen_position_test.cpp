#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/widgets/RectTransform.h"

namespace fc {
namespace {

// A widget placed on a screen point takes its parent's size from what the parent keeps for its
// screen answers: a change to that size (the parent's own, or through a stretching grandparent,
// or the screen) must show in the very next placement, as if the chain were new.
TEST(SetScreenPosition, FollowsEveryChangeOfTheParentsSize) {
    struct Chain {
        Scene scene;
        RectTransform* top = nullptr;
        RectTransform* parent = nullptr;
        RectTransform* child = nullptr;
        Chain() {
            top = scene.CreateObject("top")->AddComponent<RectTransform>();
            top->sizeDelta = {600, 400};
            parent = scene.CreateObject("parent", top->gameObject())->AddComponent<RectTransform>();
            parent->anchorMin = {0.1f, 0.2f};
            parent->anchorMax = {0.9f, 0.6f};
            parent->sizeDelta = {-40, 20};
            parent->pivot = {0.25f, 0.75f};
            child =
                scene.CreateObject("child", parent->gameObject())->AddComponent<RectTransform>();
            // Anchored off the parent's middle, so its place hangs on the parent's size.
            child->anchorMin = {0.8f, 0.1f};
            child->anchorMax = {0.8f, 0.1f};
        }
    };
    struct Case {
        const char* name;
        void (*change)(Chain&, CanvasMetrics&);
    };
    const Case cases[] = {
        {"parent sized",
         [](Chain& c, CanvasMetrics&) {
             c.parent->sizeDelta = {100, -60};
         }},
        {"parent stretched",
         [](Chain& c, CanvasMetrics&) {
             c.parent->anchorMax = {1.0f, 1.0f};
         }},
        {"grandparent sized",
         [](Chain& c, CanvasMetrics&) {
             c.top->sizeDelta = {900, 150};
         }},
        {"screen resized",
         [](Chain&, CanvasMetrics& m) {
             m = CanvasMetrics::For({1080, 2400});
         }},
    };
    const Vec2 screen(200, 500);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        CanvasMetrics m = CanvasMetrics::For({540, 960});
        c.child->SetScreenPosition(screen, m);
        const Vec2 before = c.child->anchoredPosition();
        k.change(c, m);
        c.child->SetScreenPosition(screen, m);
        // The same chain built with the change already made, never placed before.
        Chain fresh;
        CanvasMetrics freshMetrics = CanvasMetrics::For({540, 960});
        k.change(fresh, freshMetrics);
        fresh.child->SetScreenPosition(screen, freshMetrics);
        EXPECT_EQ(c.child->anchoredPosition(), fresh.child->anchoredPosition());
        EXPECT_GT(glm::length(c.child->anchoredPosition() - before), 1.0f);
    }
}

}  // namespace
}  // namespace fc
