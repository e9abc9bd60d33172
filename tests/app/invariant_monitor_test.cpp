/*
 * Breaks the station's rules one at a time and checks that the session's InvariantMonitor reports
 * each under the expected key. Every row of the table starts its own headless session, changes the
 * live station through its callbacks, lets the game run for the row's time and then searches the
 * recorded violations. Rows with an empty rule work the other way round: nothing at all may be
 * reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/HeadlessSession.h"
#include "app/autopilot/InvariantMonitor.h"
#include "cars/CarMovement.h"
#include "cars/CarSpawner.h"
#include "core/GameManager.h"
#include "e2e/E2eFolder.h"
#include "platform/scene/GameObject.h"
#include "service/InteractPomp.h"
#include "service/Wash.h"
#include "service/benzin.h"
#include "station/Station.h"
#include "ui/UIScript.h"

namespace fc {
namespace {

using test::E2eFolder;
using test::HeadlessOptions;

// Matches the start of the key, so "off-road-" finds the rule whichever car the key ends with. An
// empty prefix would match any violation, which is why the test handles empty rules apart.
bool Broke(const InvariantMonitor& m, const std::string& rulePrefix) {
    for (const Violation& v : m.violations())
        if (v.key.rfind(rulePrefix, 0) == 0) return true;
    return false;
}

struct BreakCase {
    const char* name;
    const char* rule;
    double seconds;
    // Breaks the rule once before the run, and `each` again after every second of it.
    std::function<void(Station&)> once;
    // Either callback may be null. This one runs after a slice, so its first effect is felt in the
    // second: 62 seconds of running give 61 with the state in place.
    std::function<void(Station&)> each;
};

// The monitor only looks: each rule broken by hand on a real station must be reported, and a
// station left alone must break none.
TEST(InvariantMonitor, ReportsEachBrokenRule) {
    // Returns a reference, so the callbacks change the station's own car and `once` and `each` of
    // a row reach the same one.
    auto pooledCar = [](Station& st) -> CustomerCarParts& { return st.cars.back(); };
    const BreakCase cases[] = {
        {"untouched station", "", 2.0, nullptr, nullptr},
        {"slot taken by nobody", "slot-empty-0", 0.1,
         [](Station& st) {
             st.slots[0].slot->dolu = true;
             st.slots[0].slot->car = nullptr;
         },
         nullptr},
        {"two cars drive to one slot", "slot-shared-2", 0.1,
         [](Station& st) {
             // Both cars head for slot 2, but the slot names only car 0. Slot and car 0 agree with
             // each other, which leaves the second car as the contradiction.
             for (size_t i = 0; i < 2; ++i) {
                 CustomerCarParts& c = st.cars[i];
                 c.root->SetActive(true);
                 c.movement->hedef = st.slots[2].slot;
                 c.movement->benzinlikbuldu = true;
             }
             st.slots[2].slot->car = st.cars[0].root;
             st.slots[2].slot->dolu = true;
         },
         nullptr},
        {"pump names a car that left, nozzle on the pump", "slot-car-0", 0.1,
         [](Station& st) {
             st.slots[0].slot->dolu = true;
             st.slots[0].slot->car = st.cars[0].root;
         },
         nullptr},
        {"pump names a car that left, nozzle still out", "", 0.1,
         [](Station& st) {
             // The same slot state as in the row before; only the pump's `ip` object is switched
             // off, and that alone must turn the report into silence.
             st.slots[0].slot->dolu = true;
             st.slots[0].slot->car = st.cars[0].root;
             st.slots[0].pump->ip->SetActive(false);
         },
         nullptr},
        {"VIP time with no ad watched", "vip-time-unasked", 0.1,
         [](Station& st) { st.customerSpawner->viptime = 1; }, nullptr},
        {"fast charging with no ad watched", "fast-charge-unasked", 0.1,
         [](Station& st) { st.gm->elektriklisure = 15.0f; }, nullptr},
        {"a charge time no reward gives", "charge-time", 0.1,
         [](Station& st) { st.gm->elektriklisure = 30.0f; }, nullptr},
        {"negative counter", "counters-slot 3", 0.1,
         [](Station& st) { st.slots[3].slot->paramiktari = -1; }, nullptr},
        {"wash anger above its units", "counters-wash", 0.1,
         [](Station& st) { st.wash.wash->angerparamiktari = st.wash.wash->paramiktari + 1; },
         nullptr},
        {"car off the road", "off-road-", 0.1,
         [&](Station& st) {
             CustomerCarParts& c = pooledCar(st);
             c.root->SetActive(true);
             c.root->transform().SetPosition(Vec3(0.0f, 0.0f, 900.0f));
         },
         nullptr},
        {"customer too fast before the entrance", "fast-before-entrance-", 0.1,
         [&](Station& st) {
             CustomerCarParts& c = pooledCar(st);
             c.root->SetActive(true);  // released at the spawn, far before the entrance
             c.movement->moveSpeed = -33.0f;
         },
         nullptr},
        {"car standing for no reason", "car-stuck-", 62.0,
         [&](Station& st) { pooledCar(st).root->SetActive(true); },
         [&](Station& st) {
             // Set again after every second, so that whatever the game's own updates do to these
             // fields in between, the car is put back to standing with no target.
             CarMovement& m = *pooledCar(st).movement;
             m.hareketsiz = true;
             m.onudolu = false;
             m.aa = nullptr;
             m.hedef = nullptr;
         }},
        {"screen dimmed with no popup", "dimmed-without-popup", 9.0, nullptr,
         [](Station& st) {
             // Once the loading screen, which covers everything, has gone.
             if (!st.ui.loading->activeSelf() && !st.ui.dimPanel->activeSelf()) st.ui.ui->UIActi();
         }},
        // Standing on its lift excuses it from the standing-still rule, but not from being served.
        {"tyre customer never served on an open lift", "tyre-waits-", 245.0,
         [&](Station& st) {
             // Slot and car are made to point at each other, here and through `hedef` below, so
             // the pair is consistent and what remains to report is the service that never comes.
             fc::benzin* lift = st.slots[8].slot;
             lift->SetEnabled(true);
             CustomerCarParts& c = pooledCar(st);
             c.root->SetActive(true);
             c.movement->yikaticak = ServiceKind::Tyre;
             lift->car = c.root;
             lift->dolu = true;
         },
         [&](Station& st) {
             CarMovement& m = *pooledCar(st).movement;
             m.hareketsiz = true;
             m.hedef = st.slots[8].slot;
             m.benzinlikbuldu = true;
         }},
    };
    // A new folder and session for each row keep saved state and earlier violations from leaking
    // into the next.
    for (const BreakCase& c : cases) {
        E2eFolder dir;
        HeadlessSession s(HeadlessOptions(dir));
        std::string error;
        ASSERT_TRUE(s.Start(&error)) << error;
        if (c.once) c.once(s.station());
        // Runs in slices of at most a second: 0.1 is a single short slice, 245 is 245 full ones.
        // Steps of 1.0 add up exactly in a double, so no sliver of a slice is left over.
        for (double t = 0; t < c.seconds; t += 1.0) {
            s.Run(std::min(1.0, c.seconds - t));
            if (c.each) c.each(s.station());
        }
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // reached on an empty list.
        if (std::string(c.rule).empty()) {
            EXPECT_TRUE(s.monitor().violations().empty())
                << c.name << ": " << s.monitor().violations().front().message;
        } else {
            // Asks only that the named rule is among those reported; a broken state may set off
            // others as well.
            EXPECT_TRUE(Broke(s.monitor(), c.rule)) << c.name;
        }
    }
}

}  // namespace
}  // namespace fc
