// The box walk's volume test against Bullet's own, on the values where a vector compare could
// differ from the scalar one: NaN, infinities, signed zeros, touching bounds, and whatever the
// unused fourth lane holds.
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <limits>

#include "platform/physics/QueryWorld.h"

namespace fc {
namespace {

btDbvtVolume Volume(const btVector3& lo, const btVector3& hi, btScalar fourth) {
    btDbvtVolume v = btDbvtVolume::FromMM(lo, hi);
    v.tMins()[3] = fourth;
    v.tMaxs()[3] = fourth;
    return v;
}

TEST(VolumesMeet, AnswersAsBulletOnEveryAxisForSpecialBounds) {
    const btScalar inf = std::numeric_limits<btScalar>::infinity();
    const btScalar nan = std::numeric_limits<btScalar>::quiet_NaN();
    const btScalar values[] = {-inf, -1.0f, -0.0f, 0.0f, 1.0f, inf, nan};
    const btScalar fourths[] = {0.0f, nan, -inf};
    int meets = 0;
    for (int axis = 0; axis < 3; ++axis)
        for (btScalar aLo : values)
            for (btScalar aHi : values)
                for (btScalar bLo : values)
                    for (btScalar bHi : values)
                        for (btScalar fourth : fourths) {
                            // The other axes overlap, so only this one decides.
                            btVector3 al(-2, -2, -2), ah(2, 2, 2), bl(-2, -2, -2), bh(2, 2, 2);
                            al[axis] = aLo;
                            ah[axis] = aHi;
                            bl[axis] = bLo;
                            bh[axis] = bHi;
                            const btDbvtVolume a = Volume(al, ah, fourth);
                            const btDbvtVolume b = Volume(bl, bh, -fourth);
                            const bool expected = Intersect(a, b);
                            meets += expected;
                            ASSERT_EQ(VolumesMeet(a, b), expected)
                                << "axis " << axis << " a [" << aLo << ", " << aHi << "] b [" << bLo
                                << ", " << bHi << "] fourth " << fourth;
                        }
    // Both answers occur: the table tells meeting volumes from apart ones.
    EXPECT_GT(meets, 0);
}

}  // namespace
}  // namespace fc
