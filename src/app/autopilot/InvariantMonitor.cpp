/*
 * Watches the game after each frame and records where its state breaks a rule. Baseline takes the
 * starting balance and car positions and has to run before the first Check. Check then passes the
 * money totals to the coin ledger and goes on to slots, counters, timed rewards, cars and the dim
 * panel. Timers and flags that must outlast a frame sit in one CarWatch per car, matched to the
 * station's lists by index. The ledger, the timed reward watches and the checks here all report
 * through Report, which folds repeats of a key into one entry.
 */
#include "app/autopilot/InvariantMonitor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/autopilot/TriggerBox.h"
#include "cars/BenzinlikAc.h"
#include "cars/CarMovement.h"
#include "cars/CarSpawner.h"
#include "cars/MarkerTag.h"
#include "core/AdManager.h"
#include "core/Economy.h"
#include "core/GameManager.h"
#include "core/GameReward.h"
#include "core/kasa.h"
#include "fmt/format.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "platform/widgets/Image.h"
#include "service/Fuel.h"
#include "service/InteractPomp.h"
#include "service/Wash.h"
#include "service/WashOnay.h"
#include "service/benzin.h"
#include "station/Station.h"
#include "ui/CoinAnimParent.h"
#include "ui/CurvedMotionExample.h"
#include "ui/UIScript.h"

namespace fc {

namespace {

// A popup scaled down to zero counts as hidden even while its object is active, and a null popup
// is simply not shown.
bool Shown(const GameObject* popup) {
    return popup && popup->activeInHierarchy() && popup->transform().localScale.x > 0.0f;
}

// The dim panel has a popup over it: the settings, a cash-desk offer, or another popup that
// lies above it on the canvas.
bool DimCovered(const Station& st, const GameObject& dim) {
    if (st.ui.ui && st.ui.ui->settingsOpen()) return true;
    // A desk covers the panel only while it is active, has `durdu` set and shows its own offer; an
    // offer left open on an inactive desk does not count.
    if (st.cashDesks)
        for (const auto& desk : st.cashDesks->gameObject()->children()) {
            const auto* k = desk->GetComponent<kasa>();
            if (k && desk->activeInHierarchy() && k->durdu && Shown(k->earnmoneyui)) return true;
        }
    // Later siblings are drawn over earlier ones, so the search starts just after the dim panel. A
    // sibling without an Image of its own is passed over, and a panel with no parent has nothing
    // above it.
    const GameObject* canvas = dim.parent();
    for (int i = dim.siblingIndex() + 1; canvas && i < canvas->childCount(); ++i)
        if (Shown(canvas->child(i)) && canvas->child(i)->GetComponent<Image>()) return true;
    return false;
}

// The ledger's name of the spots where `service`'s customers pay (the run report's keys).
const char* SpotName(ServiceKind service) {
    switch (service) {
        case ServiceKind::Electric:
            return "charge";
        case ServiceKind::Tyre:
            return "tyre";
        case ServiceKind::Wash:
            return "wash";
        // Fuel leaves the switch for the final return, which also gives any value outside the
        // listed kinds a name.
        case ServiceKind::Fuel:
            break;
    }
    return "fuel";
}

// Each spot's rate comes from the economy table by the service its slot gives, not from the
// tag the game reads, so a spot tagged wrongly shows up as a mismatch.
CoinSpot SpotOf(ServiceKind service, int index, int& units, int& anger) {
    // The ledger is handed the addresses of the counters, not their values, so the slot or wash
    // that owns them must live as long as the ledger.
    return {SpotName(service), index, economy::PickUpRate(service), &units, &anger};
}

// Slots without a service object are skipped, so a spot's place in the list can differ from its
// slot index: with slot 2 absent, slot 3 sits at position 2 but still carries index 3.
std::vector<CoinSpot> SpotsOf(const Station& st) {
    std::vector<CoinSpot> spots;
    for (int i = 0; i < kSlotCount; ++i) {
        const StationSlot& slot = st.slots[static_cast<size_t>(i)];
        if (!slot.slot) continue;
        spots.push_back(
            SpotOf(SlotService(slot.kind), i, slot.slot->paramiktari, slot.slot->angerparamiktari));
    }
    // The wash takes kSlotCount as its index, one past the last slot, so it can't clash with one.
    if (Wash* w = st.wash.wash)
        spots.push_back(SpotOf(ServiceKind::Wash, kSlotCount, w->paramiktari, w->angerparamiktari));
    return spots;
}

// The pool is read once, when the monitor is built; an effect added to it later would not be
// followed. Each view keeps raw pointers into its child, so the pool's children must outlive the
// ledger.
std::vector<CoinEffectView> EffectsOf(const Station& st) {
    std::vector<CoinEffectView> effects;
    if (!st.ui.coinEffects) return effects;
    GameObject* pool = st.ui.coinEffects->gameObject();
    for (int i = 0; i < pool->childCount(); ++i) {
        GameObject* child = pool->child(i);
        auto* fx = child->GetComponent<CurvedMotionExample>();
        if (!fx) continue;
        // The child's own flag is asked, so an effect still counts as running while a parent of
        // the pool is hidden.
        effects.push_back({[child] { return child->activeSelf(); }, &fx->coin, &fx->angercoin});
    }
    return effects;
}

}  // namespace

// The watch lists are sized once from the station's car lists and share their indices, so those
// lists must not grow afterwards. The report callbacks hold `this`, which is why the monitor must
// stay at one address and can't be copied.
InvariantMonitor::InvariantMonitor(Scene& scene, const Station& station)
    : scene_(scene),
      station_(station),
      vip_("vip-time", AdManager::kVipSeconds,
           [this](const std::string& k, const std::string& m) { Report(k, m); }),
      fastCharge_("fast-charge", AdManager::kFastChargeSeconds,
                  [this](const std::string& k, const std::string& m) { Report(k, m); }),
      customers_(station.cars.size()),
      traffic_(station.traffic.size()) {
    for (const SurfaceDef& s : station.data.surfaces) {
        if (s.kind != SurfaceKind::Road) continue;
        // The inverse of the road's heading turns a world offset into the road's own axes, where
        // the test is a plain box. A road 10 wide reaches 10 / 2 + 3 = 8 from its centre line on
        // either side.
        roads_.push_back({glm::inverse(Euler(Vec3(0.0f, s.heading, 0.0f))), s.center,
                          Vec2(s.size.x * 0.5f + kRoadMargin, s.size.y * 0.5f + kRoadMargin)});
    }
    ledger_ = std::make_unique<CoinLedger>(
        SpotsOf(station), EffectsOf(station),
        [this](const std::string& key, const std::string& msg) { Report(key, msg); });
}

InvariantMonitor::~InvariantMonitor() = default;

// Without these starting values the ledger would compare the first frame with zero, and each car's
// first step would be measured from the world's origin and pass for movement.
void InvariantMonitor::Baseline() {
    ledger_->Baseline(station_.gm->Coin(), station_.gm->Angerpara(), ZonePriceLeft());
    for (size_t i = 0; i < station_.cars.size(); ++i)
        customers_[i].last = station_.cars[i].root->transform().position();
    for (size_t i = 0; i < station_.traffic.size(); ++i)
        traffic_[i].last = station_.traffic[i].root->transform().position();
}

void InvariantMonitor::ExpectReward(long amount, long fund, const std::string& what) {
    // Promises are stamped with the scene's clock, the same one Check passes to Observe, so that
    // the time limits compare like with like.
    ledger_->ExpectReward(amount, fund, what, scene_.time());
}

void InvariantMonitor::ExpectVipTime() {
    vip_.Promise(scene_.time());
}

void InvariantMonitor::ExpectFastCharge() {
    fastCharge_.Promise(scene_.time());
}

// The two ledger kinds start at zero so that they appear even when nothing was paid. Spaces become
// dashes ("cash desk" turns into "cash-desk"), and the map returns the kinds in alphabetical
// order.
std::vector<std::pair<std::string, long>> InvariantMonitor::rewardsByKind() const {
    std::map<std::string, long> all{{"cash-desk", 0}, {"penalty-fund", 0}};
    for (const auto& [what, n] : ledger_->rewardsByKind()) {
        std::string key = what;
        std::replace(key.begin(), key.end(), ' ', '-');
        all[key] += n;
    }
    all[vip_.name()] = vip_.granted();
    all[fastCharge_.name()] = fastCharge_.granted();
    return {all.begin(), all.end()};
}

// Compares the VIP flag and the charge time with the values they may hold, then tells each watch
// whether its reward is running now. The watches judge whether that was promised and how long it
// lasts.
void InvariantMonitor::CheckTimedRewards() {
    const double now = scene_.time();
    if (const CarSpawner* cs = station_.customerSpawner) {
        if (cs->viptime != 0 && cs->viptime != 1)
            Report("vip-range", fmt::format("the VIP flag holds {}", cs->viptime));
        // A flag outside 0 and 1 has been reported above and is passed on as not running.
        vip_.Observe(now, cs->viptime == 1);
    }
    const float charge = station_.gm->elektriklisure;
    // Three values are allowed: the fast time, the normal time and the one in the station's data.
    // The comparison is exact, so a charge time that is merely close to one of them is reported
    // too.
    if (charge != AdManager::kFastChargeTime && charge != AdManager::kNormalChargeTime &&
        charge != station_.data.elektriklisure)
        Report("charge-time", fmt::format("an electric charge would take {} s", charge));
    fastCharge_.Observe(now, charge == AdManager::kFastChargeTime);
}

// Each call counts as a breach, but a key gets only one entry, holding the message and time of its
// first report. Keys must therefore name the rule and the place or car, and leave out values that
// change from frame to frame.
void InvariantMonitor::Report(const std::string& key, const std::string& message) {
    ++breaches_;
    auto it = byKey_.find(key);
    if (it != byKey_.end()) {
        ++violations_[it->second].count;
        return;
    }
    // This test comes after the lookup so that known keys go on counting when the list is full. A
    // new key is then not remembered at all and shows only in the total of breaches.
    if (violations_.size() >= kMaxKept) return;
    // The index has to be taken before the push: with 3 entries kept, the new one gets index 3. An
    // index stays valid when the vector grows, where a pointer would not.
    byKey_[key] = violations_.size();
    violations_.push_back({key, message, scene_.time(), 1});
}

// The ledger takes a drop in this sum between two frames as coins paid into zones, so balance
// spent on a zone is not mistaken for a loss.
long InvariantMonitor::ZonePriceLeft() const {
    long left = 0;
    for (const StationZone& z : station_.zones)
        if (z.ac) left += z.ac->totalReduction;
    return left;
}

void InvariantMonitor::Check() {
    const Device* device = scene_.services().device;
    // With no device service the game counts as online, so the ledger applies the fund's cap.
    const bool online = !device || device->IsNetworkReachable();
    ledger_->Observe(scene_.time(), station_.gm->Coin(), station_.gm->Angerpara(), ZonePriceLeft(),
                     online);
    CheckSlots();
    CheckCounters();
    CheckTimedRewards();
    CheckCars(scene_.deltaTime());
    CheckScreen(scene_.deltaTime());
}

// Adds up the time the dim panel has been uncovered and starts again from zero once it is hidden
// or covered. With frames of 0.25 s, four make exactly 1.0 and pass; the fifth, at 1.25, is
// reported, and so is each one after it.
void InvariantMonitor::CheckScreen(float dt) {
    const GameObject* dim = station_.ui.dimPanel;
    if (!dim || !dim->activeInHierarchy()) {
        dimAlone_ = 0;
        return;
    }
    dimAlone_ = DimCovered(station_, *dim) ? 0 : dimAlone_ + dt;
    if (dimAlone_ > kDimAloneLimit)
        Report("dimmed-without-popup", "the dim panel shows with no popup over it");
}

// Checks the link between slots and cars from both ends: first that a taken slot names a car
// heading for it, then that a car holding a slot is the one named there. One direction alone would
// miss a second car claiming the same slot.
void InvariantMonitor::CheckSlots() {
    for (int i = 0; i < kSlotCount; ++i) {
        const StationSlot& slot = station_.slots[static_cast<size_t>(i)];
        const benzin* s = slot.slot;
        if (!s || !s->dolu) continue;
        // Its car has left; the slot stays held until the nozzle is hung back, and the car may
        // be on its next trip meanwhile.
        const Fuel* point = slot.pump ? slot.pump->fuel() : nullptr;
        if (point && point->takepompa) continue;
        if (!s->car) {
            Report(fmt::format("slot-empty-{}", i), fmt::format("slot {} is taken by no car", i));
            continue;
        }
        // The car's movement comes from a memo kept per slot, which spares a component search on
        // each frame. It can be null, and the tests below allow for that.
        const CarMovement* cm = slotCars_[static_cast<size_t>(i)].Of(s->car);
        // A pump stays taken, naming the car it fuelled, until its nozzle hangs on it again;
        // by then that car may have left, or even come back down the road as a new customer.
        const InteractPomp* pump = station_.slots[static_cast<size_t>(i)].pump;
        if (cm && cm->hedef != s && pump && pump->ip && !pump->ip->activeSelf()) continue;
        if (!cm || cm->hedef != s)
            Report(fmt::format("slot-car-{}", i),
                   fmt::format("slot {} names car {}, which does not hold it", i, s->car->name));
    }
    // If cars A and B both head for slot 4 and the slot names A, then B is reported under
    // car-slot-4, and the count of 2 is reported under slot-shared-4.
    std::array<int, kSlotCount> holders{};
    for (const CustomerCarParts& c : station_.cars) {
        const CarMovement* cm = c.movement;
        if (!c.root->activeInHierarchy() || !cm->benzinlikbuldu || !cm->hedef) continue;
        for (int i = 0; i < kSlotCount; ++i) {
            // The slot's index is found by comparing pointers; a target that is none of the
            // station's slots is counted nowhere.
            if (station_.slots[static_cast<size_t>(i)].slot != cm->hedef) continue;
            ++holders[static_cast<size_t>(i)];
            if (cm->hedef->car != c.root)
                Report(fmt::format("car-slot-{}", i),
                       fmt::format("car {} drives to slot {}, which names another car",
                                   c.root->name, i));
        }
    }
    for (int i = 0; i < kSlotCount; ++i)
        if (holders[static_cast<size_t>(i)] > 1)
            Report(fmt::format("slot-shared-{}", i),
                   fmt::format("{} cars hold slot {}", holders[static_cast<size_t>(i)], i));
}

// Anger units are part of the units laid, so they may equal but not exceed them: 3 units with 1
// anger is in range, 1 unit with 2 anger is not.
void InvariantMonitor::CheckCounters() {
    // Checked every frame: the place's name is only spelt out for a report.
    auto outOfRange = [](int n, int a) { return n < 0 || a < 0 || a > n; };
    auto counters = [this](const std::string& where, int n, int a) {
        Report("counters-" + where,
               fmt::format("coin counters out of range at {}: {} units, {} anger", where, n, a));
    };
    for (int i = 0; i < kSlotCount; ++i) {
        const benzin* s = station_.slots[static_cast<size_t>(i)].slot;
        if (s && outOfRange(s->paramiktari, s->angerparamiktari))
            counters(fmt::format("slot {}", i), s->paramiktari, s->angerparamiktari);
    }
    const Wash* w = station_.wash.wash;
    if (w && outOfRange(w->paramiktari, w->angerparamiktari))
        counters("wash", w->paramiktari, w->angerparamiktari);
    const GameManager& gm = *station_.gm;
    if (gm.Coin() < 0) Report("coin-negative", fmt::format("the balance fell to {}", gm.Coin()));
    if (gm.Angerpara() < 0)
        Report("fund-negative", fmt::format("the fund fell to {}", gm.Angerpara()));
    // A level equal to the number of zones is valid, so with 5 zones the range is 0 to 5, both
    // included.
    if (gm.level < 0 || gm.level > gm.zoneCount())
        Report("level-range", fmt::format("level {} outside 0..{}", gm.level, gm.zoneCount()));
}

// Tells whether a car has a reason to stand still; one match is enough. An excuse has no time
// limit here, so overlong waits at a service point or for a lift are left to WatchServiceWait and
// WatchTyre.
bool InvariantMonitor::Excused(const CarMovement& car, const Vec3& p) const {
    // At the entrance, searching for a free slot of its kind.
    if (car.aa && car.aa->tag == MarkerTagName(MarkerTag::benzingiris) && !car.benzinlikbuldu)
        return true;
    // In line behind another car.
    if (car.onudolu && car.onundekiaraba) return true;
    // Driving in to, or standing at, the slot it holds.
    if (car.hedef && car.hedef->car == car.gameObject()) return true;
    const StationWash& w = station_.wash;
    if (w.onay && w.onay->cm == &car) return true;
    if (w.wash && w.wash->cm == &car) return true;
    // A wash customer at the barrier waits for the wash, registered there or not.
    return car.yikaticak == ServiceKind::Wash && InsideTrigger(w.confirm, p);
}

// The wash is open once the level has reached its zone's `nextlevel`: with 4, level 3 is closed
// and level 4 open. A zone index out of range, or a zone without its component, counts as closed.
bool InvariantMonitor::WashOpened() const {
    const int z = station_.wash.zone;
    if (z < 0 || z >= static_cast<int>(station_.zones.size())) return false;
    const BenzinlikAc* ac = station_.zones[static_cast<size_t>(z)].ac;
    return ac && station_.gm->level >= ac->nextlevel;
}

std::string InvariantMonitor::ServicePoint::Name() const {
    return slot >= 0 ? fmt::format("slot {} ({})", slot, slotKind) : std::string(place);
}

// Finds the service point the car stands at, trying its slot, then the wash bay, then the barrier,
// and fills `at` from the first match. True only means that a point was found; the caller must
// still look at `at.opened`.
bool InvariantMonitor::ServiceWaitAt(const CarMovement& car, const Vec3& p,
                                     ServicePoint& at) const {
    if (car.hedef && car.hedef->car == car.gameObject()) {
        for (int i = 0; i < kSlotCount; ++i) {
            const StationSlot& s = station_.slots[static_cast<size_t>(i)];
            if (s.slot != car.hedef) continue;
            at.slot = i;
            at.slotKind = SlotKindName(s.kind);
            // A point whose zone carries nothing to serve it (a service not built yet) is
            // not open, whatever its slot says; chargers serve by themselves.
            at.opened = s.slot->enabled() && (!s.interact || s.interact->GetComponent<Behaviour>());
            return true;
        }
    }
    const StationWash& w = station_.wash;
    if (w.wash && w.wash->cm == &car) {
        at.place = "the wash bay";
        at.opened = WashOpened();
        return true;
    }
    // Unlike in Excused, a car queued behind another is left out here even inside the barrier's
    // trigger, because it is not yet its turn.
    if ((w.onay && w.onay->cm == &car) ||
        (car.yikaticak == ServiceKind::Wash && !car.onudolu && InsideTrigger(w.confirm, p))) {
        at.place = "the wash barrier";
        at.opened = WashOpened();
        return true;
    }
    return false;
}

void InvariantMonitor::WatchServiceWait(const CarMovement& car, CarWatch& w, const Vec3& p,
                                        bool moved, float dt) {
    ServicePoint at;
    // Moving, leaving the point or the point being closed ends the wait and clears the flag, so
    // the next stand is timed from zero and can be reported anew.
    if (moved || !ServiceWaitAt(car, p, at) || !at.opened) {
        w.servedWait = 0;
        w.flaggedWait = false;
        return;
    }
    w.servedWait += dt;
    // The longest wait is tracked below the limit as well, so it shows how near a run without a
    // report came to one.
    if (w.servedWait > longestWait_) {
        longestWait_ = w.servedWait;
        longestWaitAt_ = car.gameObject()->name + " at " + at.Name();
    }
    // The flag allows one report per stand, so the violation's count gives the number of overlong
    // waits and not of frames.
    if (w.servedWait <= kServiceWaitLimit || w.flaggedWait) return;
    w.flaggedWait = true;
    const GameObject* obj = car.gameObject();
    const std::string place = at.Name();
    Report("car-waits-" + obj->name + "-" + place,
           fmt::format("customer car {} (kind {}) has waited {:.0f} s at {}, which is open, "
                       "without being served",
                       obj->name, ServiceKindValue(car.yikaticak), kServiceWaitLimit, place));
}

// The waiting count is rebuilt on each call, and clearing entranceRead_ makes the entrance's
// position be read afresh, at most once per check.
void InvariantMonitor::CheckCars(float dt) {
    waiting_ = 0;
    entranceRead_ = false;
    for (size_t i = 0; i < station_.cars.size(); ++i) {
        const CustomerCarParts& c = station_.cars[i];
        if (!c.root->activeInHierarchy()) {
            // An inactive car gets a new watch, so its next trip starts with no timers, flags or
            // reached entrance left from the last one. Its position is still followed, so being
            // moved while hidden does not count as a step.
            customers_[i] = CarWatch{c.root->transform().position()};
            continue;
        }
        // Read once: the checks below see the same frame.
        const Vec3 p = c.root->transform().position();
        WatchCustomer(*c.movement, customers_[i], p, dt);
        WatchSpeed(*c.movement, customers_[i], p);
        WatchRoad(c.root, p, customers_[i], "customer car");
    }
    for (size_t i = 0; i < station_.traffic.size(); ++i) {
        const PassingCarParts& c = station_.traffic[i];
        if (!c.root->activeInHierarchy()) {
            traffic_[i] = CarWatch{c.root->transform().position()};
            continue;
        }
        WatchRoad(c.root, c.root->transform().position(), traffic_[i], "passing car");
    }
}

void InvariantMonitor::WatchCustomer(const CarMovement& car, CarWatch& w, const Vec3& p, float dt) {
    // This must be worked out before `last` is overwritten. The limit is per frame: at 60 frames a
    // second, a car creeping at 0.3 units a second moves 0.005 and counts as still.
    const bool moved = glm::length(p - w.last) > kStillDistance;
    w.last = p;
    // The tyre and service waits are timed before the early return below, because the cars they
    // watch are often excused from the general rule and would otherwise never be timed.
    WatchTyre(car, w, p, moved, dt);
    const bool excused = Excused(car, p);
    WatchServiceWait(car, w, p, moved, dt);
    const bool served = car.hedef && car.hedef->car == car.gameObject();
    // A car at the slot it holds is being served and not queueing, so it is left out of the
    // waiting count.
    if (excused && !served && car.hareketsiz) ++waiting_;
    if (moved || excused) {
        w.stillFor = 0;
        w.flaggedStill = false;
        return;
    }
    w.stillFor += dt;
    if (w.stillFor > kStillLimit && !w.flaggedStill) {
        w.flaggedStill = true;
        Report("car-stuck-" + car.gameObject()->name,
               fmt::format("customer car {} (kind {}) has stood still for {:.0f} s at ({:.1f}, "
                           "{:.1f}) with no slot, queue or service to wait for",
                           car.gameObject()->name, ServiceKindValue(car.yikaticak), kStillLimit,
                           p.x, p.z));
    }
}

// One enabled lift is enough; a lift slot that exists but is disabled does not count.
bool InvariantMonitor::LiftOpen() const {
    for (const StationSlot& s : station_.slots)
        if (s.kind == SlotKind::Lift && s.slot && s.slot->enabled()) return true;
    return false;
}

// Every other rule excuses a car standing at the slot it holds or at the entrance; a tyre
// customer must still be served, whatever it waits at, once the station has a lift for it.
void InvariantMonitor::WatchTyre(const CarMovement& car, CarWatch& w, const Vec3& p, bool moved,
                                 float dt) {
    // In line behind another car, the wait is that car's, watched on its own.
    const bool queued = car.onudolu && car.onundekiaraba;
    // While no lift is open the clock is held at zero, so a customer who was already standing
    // there gets the full limit from the moment one opens.
    if (moved || queued || car.yikaticak != ServiceKind::Tyre || !LiftOpen()) {
        w.tyreStill = 0;
        w.flaggedTyre = false;
        return;
    }
    w.tyreStill += dt;
    if (w.tyreStill <= kTyreWaitLimit || w.flaggedTyre) return;
    w.flaggedTyre = true;
    Report("tyre-waits-" + car.gameObject()->name,
           fmt::format("tyre customer {} has stood still for {:.0f} s at ({:.1f}, {:.1f}) while "
                       "the lift is open",
                       car.gameObject()->name, kTyreWaitLimit, p.x, p.z));
}

// Tells whether the car has got as far as the entrance, which ends the speed rule for its trip. It
// stores the entrance's position for the other cars of the same check, and so can't be const.
bool InvariantMonitor::ReachedEntrance(const CarMovement& car, const Vec3& p) {
    // A slot taken is only ever found at the entrance (the release clears both fields).
    if (car.benzinlikbuldu || car.hedef) return true;
    const GameObject* entrance = station_.entrance;
    if (!entrance) return true;  // nothing to check against
    if (!entranceRead_) {
        entranceAt_ = entrance->transform().position();
        entranceRead_ = true;
    }
    const Vec3 d = p - entranceAt_;
    // Height is ignored. An offset of 3 and 4 along x and z is 5 away and counts as reached; 5 and
    // 5 is about 7.1 and does not.
    return glm::length(Vec2(d.x, d.z)) <= kEntranceReach;
}

void InvariantMonitor::WatchSpeed(const CarMovement& car, CarWatch& w, const Vec3& p) {
    // Once set, this holds until the car goes inactive, so speeding up after the entrance is
    // allowed even if the car moves away from it again. Until then, with cruising at 10 and a
    // slack of 0.5, a speed of -10.5 passes and -10.6 is reported.
    if (!w.reachedEntrance) w.reachedEntrance = ReachedEntrance(car, p);
    // Forward is negative: above cruising speed is below -cruise.
    if (w.reachedEntrance || car.moveSpeed >= -(kCruiseSpeed + kSpeedSlack)) return;
    const GameObject* obj = car.gameObject();
    Report("fast-before-entrance-" + obj->name,
           fmt::format("customer car {} drives at {:.1f} before reaching the entrance, above "
                       "cruising speed {:.0f}",
                       obj->name, -car.moveSpeed, kCruiseSpeed));
}

bool InvariantMonitor::Road::Holds(const Vec3& p) const {
    // `center.y` holds the road's world z. Height is set to zero, so a car above or below the
    // surface still counts as on the road.
    const Vec3 local = toLocal * Vec3(p.x - center.x, 0.0f, p.z - center.y);
    return std::fabs(local.x) <= reach.x && std::fabs(local.z) <= reach.y;
}

bool InvariantMonitor::OnRoad(const Vec3& p, size_t& last) const {
    if (roads_.empty()) return true;  // a station without road surfaces has nothing to leave
    // Any road will do, so the one the car was on last frame is asked first.
    if (last < roads_.size() && roads_[last].Holds(p)) return true;
    // `last` changes only when another road is found, so a car that has left the road keeps its
    // old index and is tested against that road first on the next frame.
    for (size_t i = 0; i < roads_.size(); ++i)
        if (i != last && roads_[i].Holds(p)) {
            last = i;
            return true;
        }
    return false;
}

void InvariantMonitor::WatchRoad(const GameObject* car, const Vec3& p, CarWatch& w,
                                 const char* what) {
    // Coming back onto a road clears the flag, so each departure is reported once and the
    // violation's count gives departures, not frames spent off the road.
    if (OnRoad(p, w.road)) {
        w.flaggedOffRoad = false;
        return;
    }
    if (w.flaggedOffRoad) return;
    w.flaggedOffRoad = true;
    Report("off-road-" + car->name, fmt::format("{} {} left the road at ({:.1f}, {:.1f}, {:.1f})",
                                                what, car->name, p.x, p.y, p.z));
}

}  // namespace fc
