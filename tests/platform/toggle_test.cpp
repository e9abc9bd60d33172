/*
 * Checks when a toggle tells its listeners of a change and when a click is let through. Listeners
 * are removed by the id AddListener gave out, once from outside and once from inside the call
 * itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Scene.h"
#include "platform/widgets/Toggle.h"

namespace fc {
namespace {

TEST(ToggleTest, ListenersHearChangesOnlyWhileAttached) {
    Scene scene;
    auto* toggle = scene.CreateObject("Toggle")->AddComponent<Toggle>();
    scene.Begin();
    std::vector<bool> heard;
    const Toggle::ListenerId id = toggle->AddListener([&](bool on) { heard.push_back(on); });

    toggle->SetIsOn(true);
    toggle->SetIsOn(true);  // no change, no event
    toggle->Click();
    // Turns the toggle back on, so the later SetIsOn(false) is a real change that the removed
    // listener must miss.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->isOn());

    toggle->RemoveListener(id);
    toggle->SetIsOn(false);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(toggle->listenerCount(), 0);
}

TEST(ToggleTest, ClickIsIgnoredWhenNotInteractableOrInactive) {
    Scene scene;
    GameObject* obj = scene.CreateObject("Toggle");
    auto* toggle = obj->AddComponent<Toggle>();
    scene.Begin();
    toggle->interactable = false;
    toggle->Click();
    EXPECT_FALSE(toggle->isOn());
    toggle->interactable = true;
    obj->SetActive(false);
    toggle->Click();
    EXPECT_FALSE(toggle->isOn());
}

TEST(ToggleTest, ListenerMayDetachItselfWhileBeingCalled) {
    Toggle toggle;
    int calls = 0;
    Toggle::ListenerId self = 0;
    self = toggle.AddListener([&](bool) {
        ++calls;
        // Removal happens during the notification; the listener after it must still be called in
        // that same round, hence 2 calls for other.
        toggle.RemoveListener(self);
    });
    int other = 0;
    toggle.AddListener([&](bool) { ++other; });
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other, 2);
}

}  // namespace
}  // namespace fc
