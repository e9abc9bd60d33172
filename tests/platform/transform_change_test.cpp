// World placements are kept between looks and a change is found by comparing every field up the
// chain with what was seen: any write that gives other bits, at any depth, must be seen by the
// world getters and by the physics' change stamps, and a write of the same bits must not.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

constexpr int kDepth = 6;

template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

float FromBits(uint32_t u) {
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

// A chain root .. leaf, each level placed, turned and scaled a little, with a second leaf beside
// the first (so that a sweep meets a parent that was already checked) and a spare root.
struct Chain {
    Scene scene;
    std::array<GameObject*, kDepth> level{};
    GameObject* sibling = nullptr;
    GameObject* spare = nullptr;

    Chain() {
        GameObject* parent = nullptr;
        for (int i = 0; i < kDepth; ++i) {
            level[i] = scene.CreateObject("level", parent);
            Transform& t = level[i]->transform();
            t.localPosition = Vec3(0.5f * i, 1.0f, -0.25f * i);
            t.localRotation = Euler(Vec3(3.0f * i, 10.0f + i, 0.0f));
            t.localScale = Vec3(1.0f + 0.1f * i, 1.0f, 0.9f);
            parent = level[i];
        }
        sibling = scene.CreateObject("sibling", level[kDepth - 2]);
        spare = scene.CreateObject("spare");
    }
    Transform& leaf() { return level[kDepth - 1]->transform(); }
};

// The world values a chain that never looked before gives for the same fields.
void ExpectFreshValues(Chain& c, const char* name) {
    Chain fresh;
    for (int i = 0; i < kDepth; ++i) {
        const Transform& from = c.level[i]->transform();
        Transform& to = fresh.level[i]->transform();
        to.localPosition = from.localPosition;
        to.localRotation = from.localRotation;
        to.localScale = from.localScale;
    }
    EXPECT_TRUE(SameBits(c.leaf().position(), fresh.leaf().position())) << name;
    EXPECT_TRUE(SameBits(c.leaf().rotation(), fresh.leaf().rotation())) << name;
    EXPECT_TRUE(SameBits(c.leaf().lossyScale(), fresh.leaf().lossyScale())) << name;
}

// Fills whatever the transform keeps of its world placement.
void LookAtEverything(const Transform& t) {
    t.position();
    t.rotation();
    t.lossyScale();
}

struct Write {
    const char* name;
    std::function<void(Transform&)> write;
    bool changes;
    // Written before the first look, when the case needs a start other than the chain's own.
    std::function<void(Transform&)> before = nullptr;
};

const Write kWrites[] = {
    {"the same values again",
     [](Transform& t) {
         t.localPosition = Vec3(t.localPosition);
         t.localRotation = Quat(t.localRotation);
         t.localScale = Vec3(t.localScale);
     },
     false},
    {"position x", [](Transform& t) { t.localPosition.x += 0.5f; }, true},
    {"position y", [](Transform& t) { t.localPosition.y += 0.5f; }, true},
    {"position z", [](Transform& t) { t.localPosition.z += 0.5f; }, true},
    {"rotation w", [](Transform& t) { t.localRotation.w = -t.localRotation.w; }, true},
    {"rotation x", [](Transform& t) { t.localRotation.x += 0.25f; }, true},
    {"rotation y", [](Transform& t) { t.localRotation.y += 0.25f; }, true},
    {"rotation z", [](Transform& t) { t.localRotation.z += 0.25f; }, true},
    {"scale x", [](Transform& t) { t.localScale.x = 2.0f; }, true},
    {"scale y", [](Transform& t) { t.localScale.y = 2.0f; }, true},
    // The last four bytes of the fields: a compare one word short would miss it.
    {"scale z", [](Transform& t) { t.localScale.z = 2.0f; }, true},
    {"lowest bit of scale z",
     [](Transform& t) {
         uint32_t u;
         std::memcpy(&u, &t.localScale.z, sizeof u);
         t.localScale.z = FromBits(u ^ 1u);
     },
     true},
    {"a zero's sign", [](Transform& t) { t.localRotation.z = -0.0f; }, true},
    {"a NaN for a NaN of another payload",
     [](Transform& t) { t.localPosition.z = FromBits(0x7fc00002u); }, true,
     [](Transform& t) { t.localPosition.z = FromBits(0x7fc00001u); }},
    {"a NaN for the same NaN", [](Transform& t) { t.localPosition.z = FromBits(0x7fc00001u); },
     false, [](Transform& t) { t.localPosition.z = FromBits(0x7fc00001u); }},
};

TEST(TransformChange, EveryWriteAtAnyDepthIsSeenByTheWorldGetters) {
    for (const Write& w : kWrites) {
        for (int depth = 0; depth < kDepth; ++depth) {
            SCOPED_TRACE(testing::Message() << w.name << " at depth " << depth);
            Chain c;
            if (w.before) w.before(c.level[depth]->transform());
            const uint64_t before = c.leaf().worldVersion();
            EXPECT_EQ(c.leaf().worldVersion(), before) << "looking again changes nothing";
            LookAtEverything(c.leaf());
            w.write(c.level[depth]->transform());
            EXPECT_EQ(c.leaf().worldVersion() != before, w.changes);
            EXPECT_EQ(c.leaf().worldVersion(), c.leaf().worldVersion());
            ExpectFreshValues(c, w.name);
        }
    }
}

// Within a sweep each transform is compared once and shares its answer with its children: the
// second leaf, checked after the first, must still see a change above their parent.
TEST(TransformChange, EveryWriteAtAnyDepthMovesTheStampsOfTheNextSweep) {
    for (const Write& w : kWrites) {
        for (int depth = 0; depth < kDepth - 1; ++depth) {
            SCOPED_TRACE(testing::Message() << w.name << " at depth " << depth);
            Chain c;
            if (w.before) w.before(c.level[depth]->transform());
            const Transform& sib = c.sibling->transform();
            uint64_t sweep = c.scene.BeginTransformSweep();
            const uint64_t leafBefore = c.leaf().ChangeStamp(sweep);
            const uint64_t sibBefore = sib.ChangeStamp(sweep);
            sweep = c.scene.BeginTransformSweep();
            EXPECT_EQ(sib.ChangeStamp(sweep), sibBefore) << "nothing written yet";
            EXPECT_EQ(c.leaf().ChangeStamp(sweep), leafBefore) << "nothing written yet";
            Quat rotation;
            Vec3 scale;
            c.leaf().SweptRotationScale(sweep, rotation, scale);
            c.leaf().SweptPosition(sweep);
            w.write(c.level[depth]->transform());
            sweep = c.scene.BeginTransformSweep();
            EXPECT_EQ(c.leaf().ChangeStamp(sweep) != leafBefore, w.changes);
            EXPECT_EQ(sib.ChangeStamp(sweep) != sibBefore, w.changes);
            c.leaf().SweptRotationScale(sweep, rotation, scale);
            EXPECT_TRUE(SameBits(rotation, c.leaf().rotation()));
            EXPECT_TRUE(SameBits(scale, c.leaf().lossyScale()));
            EXPECT_TRUE(SameBits(c.leaf().SweptPosition(sweep), c.leaf().position()));
            ExpectFreshValues(c, w.name);
        }
    }
}

// A new parent changes the placement even where every field stays as it was.
TEST(TransformChange, AnotherParentWithTheSameFieldsIsAChange) {
    struct Move {
        const char* name;
        std::function<GameObject*(Chain&)> newParent;
    };
    const Move moves[] = {
        {"under a spare root", [](Chain& c) { return c.spare; }},
        {"up to be a root", [](Chain&) { return static_cast<GameObject*>(nullptr); }},
        {"under the root", [](Chain& c) { return c.level[0]; }},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        Chain c;
        Transform& leaf = c.leaf();
        const uint64_t sweep = c.scene.BeginTransformSweep();
        const uint64_t stamp = leaf.ChangeStamp(sweep);
        const uint64_t version = leaf.worldVersion();
        LookAtEverything(leaf);
        const Vec3 local = leaf.localPosition;
        c.level[kDepth - 1]->SetParent(m.newParent(c), false);
        ASSERT_TRUE(SameBits(leaf.localPosition, local));
        EXPECT_NE(leaf.worldVersion(), version);
        EXPECT_NE(leaf.ChangeStamp(c.scene.BeginTransformSweep()), stamp);
        const Transform* p =
            leaf.gameObject()->parent() ? &leaf.gameObject()->parent()->transform() : nullptr;
        const Vec3 expected = p ? p->TransformPoint(local) : local;
        EXPECT_TRUE(SameBits(leaf.position(), expected));
        const Quat above = p ? p->rotation() : QuatIdentity();
        EXPECT_TRUE(SameBits(leaf.rotation(),
                             p ? glm::normalize(above * leaf.localRotation) : leaf.localRotation));
    }
}

}  // namespace
}  // namespace fc
