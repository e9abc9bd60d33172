#include "platform/nav/ExactPlacement.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace fc {

namespace {

/// Refinement passes that correct a link's input by the error of its output.
constexpr int kRefineSteps = 4;
/// Float steps tried on each input axis around the refined point.
constexpr int kSearchSteps = 4;

/// Floats in order as integers, so that neighbouring floats differ by one.
int64_t Ordered(float f) {
    int32_t i = 0;
    std::memcpy(&i, &f, sizeof i);
    return i < 0 ? static_cast<int64_t>(std::numeric_limits<int32_t>::min()) - i : i;
}

/// Float steps between a point reached and the one wanted.
int64_t Miss(const Vec3& got, const Vec3& want) {
    int64_t sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += std::llabs(Ordered(got[i]) - Ordered(want[i]));
    return sum;
}

/// `f` moved by `steps` floats (toward +inf when positive).
float Step(float f, int steps) {
    const float toward = steps > 0 ? std::numeric_limits<float>::infinity()
                                   : -std::numeric_limits<float>::infinity();
    for (int i = 0; i < std::abs(steps); ++i)
        f = std::nextafter(f, toward);
    return f;
}

/// Tries every point within kSearchSteps floats per axis of `best`; keeps the one that `level`
/// maps nearest to `want` (exact ends the search).
Vec3 Search(const Transform& level, const Vec3& want, Vec3 best, int64_t& miss) {
    const Vec3 centre = best;
    for (int dx = -kSearchSteps; dx <= kSearchSteps && miss > 0; ++dx) {
        for (int dy = -kSearchSteps; dy <= kSearchSteps && miss > 0; ++dy) {
            for (int dz = -kSearchSteps; dz <= kSearchSteps && miss > 0; ++dz) {
                const Vec3 p(Step(centre.x, dx), Step(centre.y, dy), Step(centre.z, dz));
                const int64_t m = Miss(level.TransformPoint(p), want);
                if (m < miss) {
                    miss = m;
                    best = p;
                }
            }
        }
    }
    return best;
}

/// The point that `level` (a transform with no parent) maps to `want`, or the nearest found;
/// `miss` is what it misses by.
Vec3 Solve(const Transform& level, const Vec3& want, int64_t& miss) {
    Vec3 best = level.InverseTransformPoint(want);
    miss = Miss(level.TransformPoint(best), want);
    // Newton steps in double: the linear part maps an error in its input to one in its output.
    const glm::dmat3 toInput = glm::inverse(glm::dmat3(glm::mat3(level.localToWorld())));
    Vec3 p = best;
    for (int i = 0; i < kRefineSteps && miss > 0; ++i) {
        const glm::dvec3 error = glm::dvec3(want) - glm::dvec3(level.TransformPoint(p));
        p = Vec3(glm::dvec3(p) + toInput * error);
        const int64_t m = Miss(level.TransformPoint(p), want);
        if (m < miss) {
            miss = m;
            best = p;
        }
    }
    return miss > 0 ? Search(level, want, best, miss) : best;
}

/// One link of the parent chain on its own: its local placement, no parent.
Transform Detached(const Transform& t) {
    Transform level(nullptr);
    level.localPosition = t.localPosition;
    level.localRotation = t.localRotation;
    level.localScale = t.localScale;
    return level;
}

}  // namespace

bool PlaceExactly(Transform& t, const Vec3& world) {
    std::vector<const Transform*> chain;  // parent first, root last
    for (GameObject* o = t.gameObject() ? t.gameObject()->parent() : nullptr; o; o = o->parent())
        chain.push_back(&o->transform());
    if (chain.empty()) {
        t.localPosition = world;
        return true;
    }
    // From the root down, each link's input that gives what the link above wants: exact at
    // every link makes the whole chain exact, and each link only has to reach floats at most as
    // fine as its own input's.
    Vec3 want = world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        int64_t miss = 0;
        want = Solve(Detached(**it), want, miss);
    }
    t.localPosition = want;
    if (t.position() == world) return true;
    // A link could not be met exactly: settle for the nearest through the whole chain.
    t.SetPosition(world);
    const Vec3 plain = t.localPosition;
    const bool plainCloser =
        Miss(t.position(), world) <= Miss(chain.front()->TransformPoint(want), world);
    t.localPosition = plainCloser ? plain : want;
    return false;
}

}  // namespace fc
