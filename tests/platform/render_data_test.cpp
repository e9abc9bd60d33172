/*
 * Checks the data that renderers and particle effects offer for drawing: colours, visibility,
 * placement, fill, line points and live puffs. Each test builds objects in its own scene, changes
 * them and reads the result back without drawing anything. Where time matters, the scene must have
 * begun, and Advance then runs its frames so that tweens and effects move on. The puff tests share
 * a fixture with a fixed rate and lifetime, so the expected counts follow from the times alone.
 */
#include <gtest/gtest.h>

#include "platform/render/LineRenderer.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "support/FrameRunner.h"

namespace fc {
namespace {

// Runs the time as a row of frames and not as one long tick, so tweens and effects see it pass as
// they would in play.
void Advance(Scene& scene, float seconds) {
    test::FrameRunner(scene).Run(seconds);
}

// The linear fade takes alpha from 0.25 to 1 in 0.5 s, so halfway it is 0.25 + 0.75 / 2 = 0.625.
// Both renderers read the material when asked, so neither needs telling of the change.
TEST(RenderData, ColourTweenOnASharedMaterialReachesEveryUser) {
    Scene scene;
    MaterialLibrary& lib = MaterialLibrary::Of(scene);
    EXPECT_EQ(&MaterialLibrary::Of(scene), &lib);
    Material* ghost = lib.Create("ghost", {0.2f, 0.4f, 0.6f, 0.25f});
    auto* a = scene.CreateObject("a")->AddComponent<MeshRenderer>(MeshShape::Box, Vec3(1), ghost);
    auto* b =
        scene.CreateObject("b")->AddComponent<MeshRenderer>(MeshShape::Cylinder, Vec3(1), ghost);
    b->color = {0.5f, 1, 1, 1};  // an own tint multiplies the material
    scene.Begin();
    EXPECT_TRUE(ghost->transparent());

    scene.tweens().Fade(ghost->color, 1.0f, 0.5f).SetEase(Ease::Linear);
    Advance(scene, 0.25f);
    EXPECT_NEAR(a->EffectiveColor().a, 0.625f, 0.02f);
    // The own tint of b has alpha 1, which leaves the product equal to the material's alpha.
    EXPECT_EQ(a->EffectiveColor().a, b->EffectiveColor().a);
    Advance(scene, 0.3f);
    EXPECT_FLOAT_EQ(a->EffectiveColor().a, 1.0f);
    EXPECT_FALSE(ghost->transparent());
    // Tint times material: 0.5 * 0.2 = 0.1. The fade touched alpha and left red as it was.
    EXPECT_FLOAT_EQ(b->EffectiveColor().r, 0.1f);
    EXPECT_EQ(lib.Find("ghost"), ghost);
    EXPECT_EQ(lib.Find("none"), nullptr);
}

// A renderer is visible when its own switch is on and its object is active in the hierarchy;
// either one being off hides it.
TEST(RenderData, VisibilityFollowsTheSwitchAndTheHierarchy) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    auto* mr = scene.CreateObject("child", parent)->AddComponent<MeshRenderer>();
    scene.Begin();
    EXPECT_TRUE(mr->visible());
    parent->SetActive(false);
    EXPECT_FALSE(mr->visible());
    parent->SetActive(true);
    mr->enabled = false;
    EXPECT_FALSE(mr->visible());
}

// The shape is one unit across before its size is applied, so z = 0.5 is the front face: 10 for
// the object, 1 for the offset and 0.5 * 4 for the depth give 13.
TEST(RenderData, ShapePlacementFollowsTheObject) {
    Scene scene;
    GameObject* obj = scene.CreateObject("o");
    obj->transform().localPosition = {10, 0, 0};
    obj->transform().SetLocalEulerAngles({0, 90, 0});
    auto* mr =
        obj->AddComponent<MeshRenderer>(MeshShape::Box, Vec3(2, 1, 4), nullptr, Vec3(0, 0, 1));
    const Vec3 centre = Vec3(mr->ShapeToWorld() * Vec4(0, 0, 0, 1));
    EXPECT_NEAR(centre.x, 11, 1e-5f);  // the offset along local +Z turned to world +X
    const Vec3 front = Vec3(mr->ShapeToWorld() * Vec4(0, 0, 0.5f, 1));
    EXPECT_NEAR(front.x, 13, 1e-5f);  // half of the 4 m depth further on
}

// A value set as a property wins over fillAmount, and the result is capped, so 1.7 reads as 1.
// Clearing the properties brings the field's 0.3 back, since SetFloat never wrote to it.
TEST(RenderData, SpriteFillPrefersThePropertyBlock) {
    Scene scene;
    auto* s = scene.CreateObject("gauge")->AddComponent<SpriteRenderer>();
    s->fillAmount = 0.3f;
    EXPECT_FLOAT_EQ(s->fill(), 0.3f);
    s->SetFloat(SpriteRenderer::kFillProperty, 0.8f);
    EXPECT_FLOAT_EQ(s->fill(), 0.8f);
    s->SetFloat(SpriteRenderer::kFillProperty, 1.7f);
    EXPECT_FLOAT_EQ(s->fill(), 1.0f);
    // The second argument is the answer for a property that was not set.
    EXPECT_FLOAT_EQ(s->GetFloat("_Other", -1.0f), -1.0f);
    s->ClearProperties();
    EXPECT_FLOAT_EQ(s->fill(), 0.3f);
}

TEST(RenderData, LinePointsInWorldOrLocalSpace) {
    Scene scene;
    GameObject* obj = scene.CreateObject("hose");
    obj->transform().localPosition = {0, 2, 0};
    auto* line = obj->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(1, {1, 0, 0});
    line->SetPosition(7, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->WorldPosition(1), Vec3(1, 0, 0));
    // The stored points stay as they are; the flag alone decides whether the object's transform,
    // here 2 up, is applied on reading.
    line->useWorldSpace = false;
    EXPECT_EQ(line->WorldPosition(1), Vec3(1, 2, 0));
    // A negative count is taken as zero and empties the line.
    line->SetPositionCount(-2);
    EXPECT_EQ(line->positionCount(), 0);
}

class Puffs : public ::testing::Test {
protected:
    void SetUp() override {
        effect = scene.CreateObject("exhaust")->AddComponent<ParticleEffect>();
        // Must be off before Begin, which enables the behaviour and would otherwise start the
        // effect.
        effect->playOnEnable = false;
        effect->rate = 10;
        effect->lifetime = 1;
        scene.Begin();
    }
    Scene scene;
    ParticleEffect* effect = nullptr;
};

// At 10 puffs a second and a life of 1 s, 10 are in the air once the effect has run for a second.
// Half a second after Stop the 5 born in the last half second remain, and after 1.1 s none do.
TEST_F(Puffs, PlayStopAndTheLastPuffsFading) {
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(effect->LivePuffs(scene.time()).empty());
    effect->Play();
    Advance(scene, 2.0f);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->LivePuffs(scene.time()).size(), 10u);  // one second's worth
    effect->Stop();
    Advance(scene, 0.5f);
    EXPECT_TRUE(effect->isPlaying()) << "puffs still in the air";
    EXPECT_EQ(effect->LivePuffs(scene.time()).size(), 5u);
    Advance(scene, 0.6f);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(effect->LivePuffs(scene.time()).empty());
}

// Asking for puffs must not change them: two calls at one time give the same positions.
// Deactivation ends the effect at once, without the fading that follows Stop, and playOnEnable
// starts it anew on activation.
TEST_F(Puffs, SameTimeSamePuffsAndDeactivationEndsThem) {
    effect->Play();
    Advance(scene, 0.5f);
    const auto first = effect->LivePuffs(scene.time());
    const auto again = effect->LivePuffs(scene.time());
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].position, again[i].position);
    for (const Puff& p : first) {
        EXPECT_GE(p.alpha, 0.0f);
        EXPECT_LE(p.alpha, 1.0f);
    }
    effect->gameObject()->SetActive(false);
    EXPECT_FALSE(effect->isPlaying());
    effect->playOnEnable = true;
    effect->gameObject()->SetActive(true);
    EXPECT_TRUE(effect->isPlaying());
}

TEST_F(Puffs, OneShotEndsByItselfAndClearRemovesPuffs) {
    effect->loop = false;
    effect->duration = 0.3f;
    effect->Play();
    Advance(scene, 0.5f);
    // Emission ended at 0.3 s, but the puffs live for 1 s, and the effect counts as playing while
    // some remain.
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->LivePuffs(scene.time()).size(), 4u);  // born at 0, 0.1, 0.2, 0.3
    // With emission over, the live puffs were what kept the effect playing, so removing them ends
    // it.
    effect->Clear();
    EXPECT_TRUE(effect->LivePuffs(scene.time()).empty());
    EXPECT_FALSE(effect->isPlaying());
    effect->Play();  // a finished one-shot plays again
    Advance(scene, 0.1f);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FALSE(effect->LivePuffs(scene.time()).empty());
}

}  // namespace
}  // namespace fc
