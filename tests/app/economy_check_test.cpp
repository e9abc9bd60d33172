// The headless checks read the economy table by the service each spot is built for, on their
// own; a spot that pays at another kind's rate must be caught, whatever tag it carries.

#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessSession.h"
#include "app/autopilot/InvariantMonitor.h"
#include "core/GameManager.h"
#include "e2e/E2eFolder.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "service/benzin.h"
#include "station/Station.h"

namespace fc {
namespace {

using test::E2eFolder;
using test::HeadlessOptions;

bool Broke(const InvariantMonitor& m, const std::string& rulePrefix) {
    for (const Violation& v : m.violations())
        if (v.key.rfind(rulePrefix, 0) == 0) return true;
    return false;
}

TEST(EconomyCheck, APumpSpotPayingTheLiftRateIsCaught) {
    struct Case {
        const char* name;
        const char* tag;  // none: as built
        int credited;     // two fuel units
        bool caught;
    };
    const Case cases[] = {
        {"as built", nullptr, 100, false},
        {"tagged as the lift's spot", "coinplanelift", 140, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        E2eFolder dir;
        HeadlessSession s(HeadlessOptions(dir));
        std::string error;
        ASSERT_TRUE(s.Start(&error)) << error;
        Station& st = s.station();
        StationSlot& pump = st.slots[0];
        ASSERT_EQ(pump.kind, SlotKind::Fuel);
        ASSERT_TRUE(pump.coinSpot->activeInHierarchy());
        if (c.tag) pump.coinSpot->tag = c.tag;
        const int before = st.gm->Coin();
        pump.slot->paramiktari = 2;
        s.Run(0.1);
        st.attendant.body->SetPosition(pump.coinSpot->transform().position());
        s.Run(4.0);
        EXPECT_EQ(pump.slot->paramiktari, 0) << "collected";
        EXPECT_EQ(st.gm->Coin() - before, c.credited);
        EXPECT_EQ(Broke(s.monitor(), "effect-unmatched"), c.caught);
    }
}

}  // namespace
}  // namespace fc
