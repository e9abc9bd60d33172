// Tyre customers served end to end by the autopilot, which moves the attendant through the
// joystick only: the lift raised, the hose taken, four tyres filled, the hose hung back, the
// lift lowered, and the coins the customers leave at the lift's coin spot collected.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/InvariantMonitor.h"
#include "cars/CarModels.h"
#include "core/Economy.h"
#include "core/GameManager.h"
#include "station/StationFixture.h"

namespace fc::test {
namespace {

constexpr int kLiftSlot = 8;

TEST(TyreAutoplay, TwoTyreCustomersServedThroughTheJoystickPayTheLiftRateToTheCoin) {
    StationData d = OpenStation(30);
    d.customerCars = 2;
    StationWorld w(d);
    Station& st = *w.st;
    // Offline: no ad loads, so no cash desk offers coins of its own.
    w.platform.device.networkReachable = false;
    w.OnlySlots({kLiftSlot});
    w.scene.Begin();
    InvariantMonitor monitor(w.scene, st);
    monitor.Baseline();
    Autopilot pilot(st, w.platform.ads, monitor, 5);
    const int start = st.gm->Coin();
    const int rate = economy::PickUpRate(ServiceKind::Tyre);

    // Every customer released wants tyres (the census would mix in others at this level).
    std::vector<uint32_t> forced(st.cars.size(), 0);
    std::vector<int> balances;
    auto each = [&] {
        for (size_t i = 0; i < st.cars.size(); ++i) {
            CarMovement& m = *st.cars[i].movement;
            if (!st.cars[i].root->activeSelf() || forced[i] == m.trip) continue;
            forced[i] = m.trip;
            ForceKind(m, 0, i % 2 ? CarModel::suv : CarModel::hb);
        }
        monitor.Check();
        if (balances.empty() || balances.back() != st.gm->Coin()) balances.push_back(st.gm->Coin());
        pilot.Step();
    };
    pilot.Step();
    ASSERT_TRUE(w.RunUntil([&] { return st.gm->Coin() >= start + 2 * rate; }, 300.0f, each))
        << "balance " << st.gm->Coin() << ", lift units waiting "
        << st.slots[kLiftSlot].slot->paramiktari;
    w.RunUntil([] { return false; }, 3.0f, each);  // anything still flying lands

    EXPECT_EQ(st.gm->Coin(), start + 2 * rate) << "70 coins a calm tyre customer";
    EXPECT_EQ(st.gm->Angerpara(), 0);
    EXPECT_EQ(monitor.ledger().served("tyre"), 2);
    EXPECT_EQ(monitor.ledger().served("fuel"), 0);
    // Each customer's coins came on their own: the balance passed through one payment.
    EXPECT_NE(std::find(balances.begin(), balances.end(), start + rate), balances.end());
    for (const Violation& v : monitor.violations())
        ADD_FAILURE() << v.message;
    bool lifted = false;
    for (const auto& [name, count] : pilot.actions())
        if (name == "lift") lifted = count >= 4;
    EXPECT_TRUE(lifted) << "two raises and two lowers";
}

}  // namespace
}  // namespace fc::test
