#pragma once
/// Bullet's broadphase filter with the layer matrix on top: a pair is made only when Bullet's
/// group and mask rule allows it and each object's layer bits meet the other's layer mask.
/// Objects carry their layer bits and mask in Bullet's user indices 2 and 3 (`SetLayerFilter`,
/// which every object of the physics layer gets). Internal to the physics layer.

#include <btBulletDynamicsCommon.h>

#include <bit>
#include <cstdint>

#include "platform/physics/LayerMask.h"

namespace fc {

/// Gives the object the layer bits it shows and the layer mask it accepts.
inline void SetLayerFilter(btCollisionObject& obj, uint32_t bits, uint32_t mask) {
    obj.setUserIndex2(std::bit_cast<int>(bits));
    obj.setUserIndex3(std::bit_cast<int>(mask));
}

class LayerPairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0) return false;
        if ((p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) return false;
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!a || !b) return true;
        return (Bits(*a) & Mask(*b)) != 0 && (Bits(*b) & Mask(*a)) != 0;
    }

private:
    static uint32_t Bits(const btCollisionObject& o) {
        return std::bit_cast<uint32_t>(o.getUserIndex2());
    }
    static uint32_t Mask(const btCollisionObject& o) {
        return std::bit_cast<uint32_t>(o.getUserIndex3());
    }
};

}  // namespace fc
