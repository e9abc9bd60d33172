#include "platform/physics/ColliderPose.h"

#include <cstring>

#if defined(__SSE__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

namespace {

// Bitwise equality: a value that reads the same gives the same pose (also -0 and NaN).
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

#if defined(__SSE__)
// x, y, z and a zero; a Vec3 is only 4-byte aligned.
__m128 Load3(const Vec3& v) {
    const __m128i xy = _mm_loadl_epi64(reinterpret_cast<const __m128i_u*>(&v.x));
    return _mm_movelh_ps(_mm_castsi128_ps(xy), _mm_load_ss(&v.z));
}

// glm's cross product, lane by lane: (a.y b.z - b.y a.z, a.z b.x - b.z a.x, a.x b.y - b.x a.y).
__m128 Cross(__m128 a, __m128 b) {
    const __m128 aYzx = _mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 0, 2, 1));
    const __m128 aZxy = _mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 1, 0, 2));
    const __m128 bYzx = _mm_shuffle_ps(b, b, _MM_SHUFFLE(3, 0, 2, 1));
    const __m128 bZxy = _mm_shuffle_ps(b, b, _MM_SHUFFLE(3, 1, 0, 2));
    return _mm_sub_ps(_mm_mul_ps(aYzx, bZxy), _mm_mul_ps(bYzx, aZxy));
}

// The collider's centre up the chain: `l.localPosition + l.localRotation * (l.localScale * v)`
// at each level, as TransformPoint does, with each of glm's scalar steps made in a vector lane
// (the same products and sums in the same order, so the same bits).
Vec3 ChainPoint(const GameObject* object, const Vec3& center) {
    static_assert(sizeof(Quat) == 4 * sizeof(float));
    __m128 v = Load3(center);
    for (const GameObject* o = object; o; o = o->parent()) {
        const Transform& l = o->transform();
        const __m128 q = _mm_loadu_ps(&l.localRotation.x);  // x, y, z, w
        const __m128 scaled = _mm_mul_ps(Load3(l.localScale), v);
        const __m128 uv = Cross(q, scaled);
        const __m128 uuv = Cross(q, uv);
        const __m128 w = _mm_shuffle_ps(q, q, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128 turn = _mm_mul_ps(_mm_add_ps(_mm_mul_ps(uv, w), uuv), _mm_set1_ps(2.0f));
        v = _mm_add_ps(Load3(l.localPosition), _mm_add_ps(scaled, turn));
    }
    alignas(16) float out[4];
    _mm_store_ps(out, v);
    return Vec3(out[0], out[1], out[2]);
}
#else
Vec3 ChainPoint(const GameObject* object, const Vec3& center) {
    Vec3 position = center;
    for (const GameObject* o = object; o; o = o->parent()) {
        const Transform& l = o->transform();
        position = l.localPosition + l.localRotation * (l.localScale * position);
    }
    return position;
}
#endif

}  // namespace

PoseRead ReadColliderPose(ColliderProxy& p, uint64_t sweep) {
    return PoseUnchanged(p, sweep) ? PoseRead{} : ReadChangedColliderPose(p, sweep);
}

PoseRead ReadChangedColliderPose(ColliderProxy& p, uint64_t sweep) {
    PoseRead read;
    const GameObject* object = p.object;
    if (!object) return read;  // a collider always has an object; nothing to read
    const Transform& t = *p.transform;
    const uint64_t stamp = t.ChangeStamp(sweep);
    read.reread = true;
    // Only a new parent somewhere can put other objects in the chain.
    const uint64_t tree = object->scene().lineageVersion();
    read.chainObjects = !p.poseRead || p.readTree != tree;
    p.poseRead = true;
    p.readStamp = stamp;
    p.readTree = tree;
    p.kept.center = p.collider->center;
    // TransformPoint walks up from the object; rotation and lossyScale build down from the root.
    const Vec3 position = ChainPoint(object, p.kept.center);
    Quat rotation;
    t.SweptRotationScale(sweep, rotation, p.lossyScale);
    read.moved = !SameBits(position, p.position) || !SameBits(rotation, p.rotation);
    p.position = position;
    p.rotation = rotation;
    return read;
}

}  // namespace fc
