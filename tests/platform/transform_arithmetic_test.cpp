// The transform works its points and rotations four floats at a time; every result must still
// have the bits of glm's own scalar expressions for the same fields (the game's seeds play the
// same on every CPU only so), for ordinary values and for zeros, tiny and huge ones alike.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

// Same bits, or both NaN (which NaN an operation gives is the CPU's choice).
bool SameFloat(float a, float b) {
    if (a != a && b != b) return true;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameBits(const Vec3& a, const Vec3& b) {
    return SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.z, b.z);
}

bool SameBits(const Quat& a, const Quat& b) {
    return SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.z, b.z) && SameFloat(a.w, b.w);
}

// A fixed sequence of values: mostly ordinary ones, with the edges mixed in.
class Values {
public:
    float Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        const auto r = static_cast<uint32_t>(state_ >> 33);
        constexpr std::array<float, 8> kEdges = {0.0f,   -0.0f, 1.0f,    -1.0f,
                                                 1e-40f, 3e30f, -2e-30f, 0.5f};
        if (r % 8 == 0) return kEdges[(r / 8) % kEdges.size()];
        return static_cast<float>(static_cast<int32_t>(r % 200001) - 100000) / 7919.0f;
    }
    Vec3 NextVec() {
        const float x = Next();
        const float y = Next();
        return Vec3(x, y, Next());
    }
    Quat NextQuat() {
        const float w = Next();
        const float x = Next();
        const float y = Next();
        return Quat(w, x, y, Next());
    }

private:
    uint64_t state_ = 12345;
};

// glm's expressions, level by level, as the transform was first written.
Vec3 GlmTransformPoint(const Transform& t, Vec3 v) {
    for (const GameObject* o = t.gameObject(); o; o = o->parent()) {
        const Transform& l = o->transform();
        v = l.localPosition + l.localRotation * (l.localScale * v);
    }
    return v;
}

Vec3 GlmInverseTransformPoint(const Transform& t, const Vec3& world) {
    const GameObject* parent = t.gameObject()->parent();
    const Vec3 inParent = parent ? GlmInverseTransformPoint(parent->transform(), world) : world;
    const Vec3 d = glm::inverse(t.localRotation) * (inParent - t.localPosition);
    auto safeDiv = [](float a, float s) { return s != 0.0f ? a / s : 0.0f; };
    return Vec3(safeDiv(d.x, t.localScale.x), safeDiv(d.y, t.localScale.y),
                safeDiv(d.z, t.localScale.z));
}

Quat GlmRotation(const Transform& t) {
    const GameObject* parent = t.gameObject()->parent();
    return parent ? glm::normalize(GlmRotation(parent->transform()) * t.localRotation)
                  : t.localRotation;
}

TEST(TransformArithmetic, PointsAndRotationsHaveTheBitsOfGlmsScalarExpressions) {
    Values values;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        Scene scene;
        std::vector<GameObject*> chain;
        for (int depth = 0; depth < 1 + round % 4; ++depth) {
            chain.push_back(scene.CreateObject("level", chain.empty() ? nullptr : chain.back()));
            Transform& t = chain.back()->transform();
            t.localPosition = values.NextVec();
            // Unit rotations mostly, as game code keeps them; now and then any four values.
            t.localRotation =
                round % 5 == 0 ? values.NextQuat() : glm::normalize(values.NextQuat());
            t.localScale = round % 3 == 0 ? values.NextVec() : Vec3(1.0f, 1.0f, 1.0f);
        }
        const Transform& leaf = chain.back()->transform();
        const Vec3 point = values.NextVec();
        EXPECT_TRUE(SameBits(leaf.TransformPoint(point), GlmTransformPoint(leaf, point)));
        const GameObject* parent = chain.back()->parent();
        EXPECT_TRUE(SameBits(leaf.position(),
                             parent ? GlmTransformPoint(parent->transform(), leaf.localPosition)
                                    : leaf.localPosition));
        EXPECT_TRUE(
            SameBits(leaf.InverseTransformPoint(point), GlmInverseTransformPoint(leaf, point)));
        EXPECT_TRUE(SameBits(leaf.rotation(), GlmRotation(leaf)));

        const Quat turn = values.NextQuat();
        Transform& moved = chain.back()->transform();
        const Quat expected =
            parent ? glm::normalize(glm::inverse(GlmRotation(parent->transform())) * turn)
                   : glm::normalize(turn);
        moved.SetRotation(turn);
        EXPECT_TRUE(SameBits(moved.localRotation, expected));
    }
}

}  // namespace
}  // namespace fc
