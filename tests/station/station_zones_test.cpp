// Buying areas on the built station: standing on a zone's pad pays exactly its price before the
// progress square reaches the top, and the area opens, for every zone, also when the price takes
// the last coin of the balance.

#include <gtest/gtest.h>

#include "cars/BenzinlikAc.h"
#include "core/GameManager.h"
#include "platform/physics/Rigidbody.h"
#include "station/StationFixture.h"

namespace fc::test {
namespace {

class ZonePurchase : public ::testing::TestWithParam<int> {};

TEST_P(ZonePurchase, StandingOnThePadPaysThePriceAndOpensTheArea) {
    const int zone = GetParam();
    StationData d = ShippedStation();
    d.startLevel = zone;
    d.spawnInterval = 1000;
    StationWorld w(d);
    Station& st = *w.st;
    w.scene.Begin();
    w.Run(0.1f);
    StationZone& z = st.zones[static_cast<size_t>(zone)];
    const int price = z.ac->totalReduction;
    st.gm->Coin(price);  // exactly enough; the change reveals the zone
    ASSERT_TRUE(z.root->activeSelf());
    st.attendant.body->SetPosition(z.root->transform().position());
    ASSERT_TRUE(w.RunUntil([&] { return st.gm->level == zone + 1; }, 30.0f)) << "never opened";
    EXPECT_EQ(z.ac->totalReduction, 0) << "the whole price is paid before the area opens";
    EXPECT_EQ(st.gm->Coin(), 0);
    EXPECT_TRUE(z.area->activeSelf());
    EXPECT_TRUE(z.area->child(0)->activeSelf()) << "the real area is shown";
    if (z.slot) {
        EXPECT_TRUE(z.slot->enabled()) << "its slot takes customers";
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, ZonePurchase, ::testing::Range(0, kZoneCount));

}  // namespace
}  // namespace fc::test
