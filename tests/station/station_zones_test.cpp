// Buying areas on the built station: standing on a zone's pad pays exactly its price before the
// progress square reaches the top and the area opens, for the cheapest and the dearest zone.

#include <gtest/gtest.h>

#include "cars/BenzinlikAc.h"
#include "core/GameManager.h"
#include "platform/physics/Rigidbody.h"
#include "station/StationFixture.h"

namespace fc::test {
namespace {

struct ZoneCase {
    int zone;
    int balance;
};

class ZonePurchase : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZonePurchase, StandingOnThePadPaysThePriceAndOpensTheArea) {
    const ZoneCase c = GetParam();
    StationData d = ShippedStation();
    d.startLevel = c.zone;
    d.spawnInterval = 1000;
    StationWorld w(d);
    Station& st = *w.st;
    w.scene.Begin();
    w.Run(0.1f);
    st.gm->Coin(c.balance);  // reveals the zone
    StationZone& z = st.zones[static_cast<size_t>(c.zone)];
    ASSERT_TRUE(z.root->activeSelf());
    const int price = z.ac->totalReduction;
    st.attendant.body->SetPosition(z.root->transform().position());
    ASSERT_TRUE(w.RunUntil([&] { return st.gm->level == c.zone + 1; }, 30.0f)) << "never opened";
    EXPECT_EQ(z.ac->totalReduction, 0) << "the whole price is paid before the area opens";
    EXPECT_EQ(st.gm->Coin(), c.balance - price);
    EXPECT_TRUE(z.area->activeSelf());
    EXPECT_TRUE(z.area->child(0)->activeSelf()) << "the real area is shown";
    if (z.slot) {
        EXPECT_TRUE(z.slot->enabled()) << "its slot takes customers";
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, ZonePurchase,
                         ::testing::Values(ZoneCase{0, 100}, ZoneCase{5, 600}, ZoneCase{12, 1500}));

}  // namespace
}  // namespace fc::test
