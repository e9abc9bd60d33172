// The station's characters and machines as built: the workers' sleeping pose driven by their
// state, the workers told apart from the attendant, the lift's runways under the car's wheels
// down and up, and its posts clear of the tyre job's zones.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "service/LiftInteract.h"
#include "service/WheelAir.h"
#include "service/aiscript.h"
#include "station/Palette.h"
#include "station/SleepPose.h"
#include "station/StationFixture.h"

namespace fc::test {
namespace {

StationData AllOpen() {
    StationData d = ShippedStation();
    d.startLevel = kZoneCount;
    return d;
}

// The shapes on the object itself (not its children), in the order they were added.
std::vector<MeshRenderer*> Shapes(const GameObject* obj) {
    std::vector<MeshRenderer*> out;
    for (const auto& c : obj->components())
        if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) out.push_back(r);
    return out;
}

float Pitch(const GameObject* pivot) {
    const float a = pivot->transform().localEulerAngles().x;
    return a > 180.0f ? a - 360.0f : a;
}

struct Models : ::testing::Test {
    StationWorld w{AllOpen()};
    Station& st = *w.st;
};

TEST_F(Models, AWorkerSitsDownAsleepUnderFloatingLettersAndStandsWhenWoken) {
    const StationWorker& worker = st.workers.front();
    aiscript& ai = *worker.ai;
    ASSERT_TRUE(w.RunUntil([&] { return ai.OnWaitingSpot(); }, 30.0f));
    auto* pose = worker.root->child(0)->GetComponent<SleepPose>();
    ASSERT_NE(pose, nullptr) << "the figure (child 0) carries the pose";
    EXPECT_EQ(pose->worker, &ai);
    const FigureParts& f = pose->figure;
    const Vec3 at = worker.root->transform().position();
    const float bodyCentre = worker.root->GetComponent<CapsuleCollider>()->center.y;

    ai.uyudu = true;  // as its sleep draw does
    ai.sleepBubble()->SetActive(true);
    w.Run(1.0f);
    EXPECT_NEAR(f.root->transform().localPosition.y, -SleepPose::kSitDrop, 1e-4f);
    EXPECT_NEAR(Pitch(f.neck), SleepPose::kNod, 1e-3f);
    EXPECT_NEAR(Pitch(f.waist), SleepPose::kSlump, SleepPose::kBreath + 1e-3f);
    for (const GameObject* leg : f.legs)
        EXPECT_NEAR(Pitch(leg), SleepPose::kLegs, 0.5f);
    // Only the figure moves: the worker's body and colliders stay where the game put them.
    EXPECT_EQ(worker.root->transform().position(), at);
    EXPECT_EQ(worker.root->GetComponent<CapsuleCollider>()->center.y, bodyCentre);
    // The letters float at different heights, each within its rise and its fade.
    float lowest = 1e9f, highest = -1e9f;
    for (const GameObject* letter : pose->letters) {
        ASSERT_NE(letter, nullptr);
        EXPECT_TRUE(letter->activeInHierarchy());
        const float y = letter->transform().localPosition.y;
        EXPECT_GE(y, 0.0f);
        EXPECT_LE(y, SleepPose::kLetterRise);
        const std::vector<MeshRenderer*> shapes = Shapes(letter);
        ASSERT_FALSE(shapes.empty());
        for (const MeshRenderer* r : shapes) {
            EXPECT_EQ(r->color.a, shapes.front()->color.a) << "a letter fades as one";
            EXPECT_GE(r->color.a, 0.0f);
            EXPECT_LE(r->color.a, 1.0f);
        }
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_GT(highest - lowest, SleepPose::kLetterRise * 0.3f);

    ai.uyudu = false;  // as the attendant's bump does
    ai.sleepBubble()->SetActive(false);
    w.Run(1.0f);
    EXPECT_NEAR(f.root->transform().localPosition.y, 0.0f, 1e-4f);
    EXPECT_NEAR(Pitch(f.neck), 0.0f, 1e-3f);
    EXPECT_NEAR(Pitch(f.waist), 0.0f, 1e-3f);
    for (const GameObject* leg : f.legs)
        EXPECT_NEAR(Pitch(leg), 0.0f, 0.5f);
}

// The colour of shape `k` on a pivot of the figure under `model` (the waist's first is the
// torso, the neck's second the cap).
Color PartColor(const GameObject* model, const char* pivot, size_t k) {
    const GameObject* figure = model->FindChild("Figure");
    const GameObject* part = figure ? figure->FindChild(pivot) : nullptr;
    const std::vector<MeshRenderer*> shapes = part ? Shapes(part) : std::vector<MeshRenderer*>{};
    EXPECT_GT(shapes.size(), k) << pivot;
    return shapes.size() > k && shapes[k]->material ? shapes[k]->material->color : Color{};
}

TEST_F(Models, WorkersWearNeitherTheAttendantsUniformNorItsCap) {
    const Color uniform = PartColor(st.attendant.model, "Waist", 0);
    const Color cap = PartColor(st.attendant.model, "Neck", 1);
    ASSERT_FALSE(st.workers.empty());
    for (const StationWorker& worker : st.workers) {
        SCOPED_TRACE(worker.name);
        EXPECT_NE(PartColor(worker.root, "Waist", 0), uniform);
        EXPECT_NE(PartColor(worker.root, "Neck", 1), cap);
    }
}

// World height of the top of a shape on an unturned-in-pitch object.
float TopOf(const MeshRenderer& r) {
    return r.transform().position().y + r.offset.y + r.size.y * 0.5f;
}

TEST_F(Models, TheCarsWheelsStandOnTheRunwaysDownAndUp) {
    const StationSlot& s = st.slots[static_cast<size_t>(st.lift.slot)];
    LiftInteract& li = *st.lift.lift;
    const Material* runway = LookMaterial(w.scene, Look::LiftRunway);
    std::vector<MeshRenderer*> runways;
    for (MeshRenderer* r : Shapes(s.equipment))
        if (r->material == runway && r->shape == MeshShape::Box) runways.push_back(r);
    ASSERT_EQ(runways.size(), 2u);
    for (const MeshRenderer* r : runways) {
        EXPECT_GT(TopOf(*r), 0.0f) << "clear of the ground (no flicker)";
        EXPECT_NEAR(TopOf(*r), 0.0f, 0.05f) << "cars ride at the ground";
    }
    s.equipment->transform().localPosition.y = li.liftUp;
    for (const MeshRenderer* r : runways)
        EXPECT_NEAR(TopOf(*r), li.carUp, 0.05f) << "where the raised car's wheels are";
}

TEST_F(Models, TheLiftsPostsStandClearOfTheTyreZones) {
    const StationSlot& s = st.slots[static_cast<size_t>(st.lift.slot)];
    const GameObject* posts = s.area.body->FindChild("Posts");
    ASSERT_NE(posts, nullptr);
    const Material* post = LookMaterial(w.scene, Look::LiftPost);
    int count = 0;
    for (const MeshRenderer* r : Shapes(posts)) {
        if (r->material != post || r->size.y < 2.0f) continue;  // the posts, not their feet
        ++count;
        const Vec3 at = posts->transform().TransformPoint(r->offset);
        const float half = std::max(r->size.x, r->size.z) * 0.5f;
        for (const WheelAir* wheel : st.lift.wheels) {
            const auto* zone = wheel->gameObject()->GetComponent<BoxCollider>();
            const Vec3 local = wheel->transform().InverseTransformPoint(at);
            EXPECT_FALSE(std::abs(local.x) < zone->size.x * 0.5f + half &&
                         std::abs(local.z) < zone->size.z * 0.5f + half)
                << "a post stands in wheel station " << wheel->number;
        }
    }
    EXPECT_EQ(count, 4);
}

}  // namespace
}  // namespace fc::test
