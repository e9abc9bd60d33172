/*
 * Drives a walk cycle frame by frame and checks the limb angles it writes, then lights and darkens
 * a pad through its trigger handlers. The walk tests share a fixture whose scene holds a figure
 * with two legs and two arms; they set the animator's "run" flag, tick the scene at 60 frames a
 * second and read the limbs back. The pad test calls the handlers directly without a tick, so the
 * lit state must change within the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "station/PadGlow.h"
#include "station/WalkCycle.h"

namespace fc {
namespace {

class WalkCycleTest : public ::testing::Test {
protected:
    // The figure is wired up before Begin, so the cycle starts with its animator, body and limbs
    // already set.
    void SetUp() override {
        GameObject* root = scene.CreateObject("Figure");
        animator = root->AddComponent<Animator>();
        cycle = root->AddComponent<WalkCycle>();
        cycle->animator = animator;
        cycle->body = root;
        for (int i = 0; i < 2; ++i) {
            cycle->legs[static_cast<size_t>(i)] = scene.CreateObject("Leg", root);
            cycle->arms[static_cast<size_t>(i)] = scene.CreateObject("Arm", root);
        }
        scene.Begin();
    }
    float LegAngle(int i) const {
        const float a = cycle->legs[static_cast<size_t>(i)]->transform().localEulerAngles().x;
        // A pitch of -30 degrees can be read back as 330, which becomes -30 again here, so
        // opposite legs compare as plain negatives.
        return a > 180.0f ? a - 360.0f : a;  // read back as 0..360
    }
    void Run(float seconds) {
        // The product is cut to a whole number: 0.5 s gives 30 frames and 0.25 s gives 15. A
        // single 1/60 s still gives one, because in float the product comes out as exactly 1.
        for (int f = 0; f < static_cast<int>(seconds * 60.0f); ++f)
            scene.Tick(1.0f / 60.0f);
    }
    Scene scene;
    Animator* animator = nullptr;
    WalkCycle* cycle = nullptr;
};

TEST_F(WalkCycleTest, LegsSwingOppositeWhileRunningAndSettleWhenStopped) {
    Run(0.5f);
    EXPECT_NEAR(LegAngle(0), 0.0f, 1e-3f);  // standing still: at rest
    animator->SetBool("run", true);
    float widest = 0.0f;
    // Stepping one frame at a time catches the peak wherever it falls in the second: the widest
    // angle must reach 80% of the full swing without passing it.
    for (int f = 0; f < 60; ++f) {
        Run(1.0f / 60.0f);
        EXPECT_NEAR(LegAngle(0), -LegAngle(1), 1e-3f);
        widest = std::max(widest, std::abs(LegAngle(0)));
    }
    EXPECT_GT(widest, WalkCycle::kLegSwing * 0.8f);
    EXPECT_LE(widest, WalkCycle::kLegSwing + 1e-3f);
    animator->SetBool("run", false);
    Run(1.0f);
    EXPECT_NEAR(LegAngle(0), 0.0f, 0.5f);
    EXPECT_NEAR(cycle->body->transform().localPosition.y, 0.0f, 0.01f);
}

// The cycle keeps where the animator holds "run": handed another animator, it must follow that
// one's flag, not the first one's.
TEST_F(WalkCycleTest, FollowsTheAnimatorItIsGiven) {
    animator->SetBool("run", true);
    Run(0.5f);
    GameObject* other = scene.CreateObject("Other");
    Animator* still = other->AddComponent<Animator>();
    still->SetBool("run", false);
    cycle->animator = still;
    Run(2.0f);
    EXPECT_EQ(cycle->swing(), 0.0f);  // settled: the first animator still says "run"
    still->SetBool("run", true);
    Run(0.25f);
    EXPECT_NE(cycle->swing(), 0.0f);
}

// Each limb takes the very rotation its own pitch gives, the right side mirrored or not.
TEST_F(WalkCycleTest, EachLimbHasTheBitsOfItsOwnPitch) {
    animator->SetBool("run", true);
    GameObject* probe = scene.CreateObject("Probe");
    for (int f = 0; f < 90; ++f) {
        Run(1.0f / 60.0f);
        for (int side = 0; side < 2; ++side) {
            const auto i = static_cast<size_t>(side);
            // The probe goes through the same SetPitch with the angle the cycle reports. The
            // comparison is of bits, so even a rounding difference, or 0 against -0, fails.
            WalkCycle::SetPitch(probe, cycle->legAngle(side));
            const Quat leg = probe->transform().localRotation;
            WalkCycle::SetPitch(probe, cycle->armAngle(side));
            const Quat arm = probe->transform().localRotation;
            EXPECT_EQ(std::memcmp(&leg, &cycle->legs[i]->transform().localRotation, sizeof leg), 0)
                << "leg " << side << ", frame " << f;
            EXPECT_EQ(std::memcmp(&arm, &cycle->arms[i]->transform().localRotation, sizeof arm), 0)
                << "arm " << side << ", frame " << f;
        }
    }
}

TEST(PadGlow, LitOnlyWhileThePlayerStandsOnIt) {
    Scene scene;
    GameObject* zone = scene.CreateObject("Zone");
    auto* pad = zone->AddComponent<MeshRenderer>();
    auto* glow = zone->AddComponent<PadGlow>();
    glow->pad = pad;
    GameObject* player = scene.CreateObject("Player");
    player->tag = "Player";
    auto* feet = player->AddComponent<BoxCollider>();
    GameObject* car = scene.CreateObject("Car");
    auto* body = car->AddComponent<BoxCollider>();
    scene.Begin();

    glow->OnTriggerEnter(*body);  // a car does not light it
    EXPECT_FALSE(glow->lit());
    glow->OnTriggerEnter(*feet);
    EXPECT_TRUE(glow->lit());
    EXPECT_EQ(pad->color, glow->litTint);
    // The car leaving must not darken a pad the player is still on.
    glow->OnTriggerExit(*body);
    EXPECT_TRUE(glow->lit());
    glow->OnTriggerExit(*feet);
    EXPECT_FALSE(glow->lit());
    EXPECT_EQ(pad->color, (Color{1, 1, 1, 1}));
    glow->OnTriggerExit(*feet);  // an exit without an entry leaves it dark
    // If the stray exit had counted below zero, this entry would only bring the count back to zero
    // and the pad would stay dark.
    glow->OnTriggerEnter(*feet);
    EXPECT_TRUE(glow->lit());
    zone->SetActive(false);  // a zone that closes under the player goes dark
    EXPECT_FALSE(glow->lit());
}

}  // namespace
}  // namespace fc
