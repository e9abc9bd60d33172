#include "app/autopilot/JobFinder.h"

#include <charconv>
#include <string>

#include "cars/BenzinlikAc.h"
#include "cars/CarMovement.h"
#include "core/Economy.h"
#include "core/GameManager.h"
#include "core/GameReward.h"
#include "core/kasa.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/TextLabel.h"
#include "service/AirMachine.h"
#include "service/Fuel.h"
#include "service/InteractPomp.h"
#include "service/Wash.h"
#include "service/WashOnay.h"
#include "service/WheelAir.h"
#include "service/aiscript.h"
#include "service/benzin.h"
#include "station/Station.h"
#include "ui/ElasticRope.h"

namespace fc {

namespace {

// Weights in seconds of walking: what a job is worth beside the walk to it.
constexpr float kUrgent = 0.0f;
constexpr float kServe = 1.0f;
constexpr float kTakeNozzle = 2.0f;
constexpr float kBuy = 1.0f;
constexpr float kCoinsForZone = 0.5f;
constexpr float kCoinsIdle = 6.0f;
constexpr float kDesk = 4.0f;
constexpr float kHome = 1000.0f;
// Piles worth this many coins or more are as good as urgent.
constexpr float kCoinsPerSecond = 100.0f;
// A nozzle is worth walking back to this far before its car is full.
constexpr float kFillAhead = 0.85f;
// Room for the jobs of a busy frame, so the list is not grown step by step.
constexpr size_t kExpectedJobs = 24;
// The wash button zone's visible prompt.
constexpr const char* kWashButtonPrompt = "ButtonPrompt";

bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

// Reads the leading integer of a label ("1200", "-4"); false when there is none.
bool ReadInt(const std::string& text, int& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ')
        ++b;
    return std::from_chars(b, e, out).ec == std::errc();
}

Job Make(JobKind kind, int index, const GameObject* at, float penalty) {
    Job j;
    j.kind = kind;
    j.index = index;
    j.penalty = penalty;
    j.anchor = at;
    return j;
}

}  // namespace

JobFinder::JobFinder(const Station& station) : st_(station) {
    // Workers join with the areas they belong to; the station lists no roles for them.
    std::vector<const GameObject*> stack;
    for (const auto& root : station.gm->scene().roots())
        stack.push_back(root.get());
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (auto* ai = o->GetComponent<aiscript>()) workers_.push_back(ai);
        for (int i = 0; i < o->childCount(); ++i)
            stack.push_back(o->child(i));
    }
}

int JobFinder::Balance() const {
    int v = 0;
    if (st_.ui.coins && ReadInt(st_.ui.coins->text, v)) return v;
    return st_.gm->Coin();
}

bool JobFinder::HoldingNozzle() const {
    const GameObject* holder = st_.attendant.pompa;
    return holder && holder->parent() && holder->parent()->activeSelf();
}

int JobFinder::ZonePrice(int zone) const {
    const StationZone& z = st_.zones[static_cast<size_t>(zone)];
    int v = 0;
    if (z.price && ReadInt(z.price->text, v)) return v;
    return z.ac ? z.ac->totalReduction : 0;
}

std::vector<Job> JobFinder::Find() const {
    std::vector<Job> jobs;
    jobs.reserve(kExpectedJobs);
    FuelJobs(jobs);
    CoinJobs(jobs);
    ZoneJobs(jobs);
    WashJobs(jobs);
    LiftJobs(jobs);
    DeskJobs(jobs);
    WorkerJobs(jobs);
    Job home;
    home.place = st_.data.attendant.position;
    home.penalty = kHome;
    home.arrive = 1.0f;
    home.reenter = false;
    jobs.push_back(home);
    return jobs;
}

void JobFinder::FuelJobs(std::vector<Job>& out) const {
    const bool holding = HoldingNozzle();
    const GameObject* holder = st_.attendant.pompa;
    for (int i = 0; i < kSlotCount; ++i) {
        const StationSlot& s = st_.slots[static_cast<size_t>(i)];
        if (s.kind != SlotKind::Fuel || !s.pump || !s.interact || !s.fuelPoint) continue;
        const InteractPomp& ip = *s.pump;
        const bool hoseToMe = ip.er && ip.er->enabled() && ip.er->endPoint == holder;
        const bool zone = Shown(s.interact);
        const bool point = Shown(s.fuelPoint);
        if (zone && !holding && Shown(ip.ip))
            out.push_back(Make(JobKind::TakeNozzle, i, s.interact, kTakeNozzle));
        if (zone && holding && hoseToMe && !point)
            out.push_back(Make(JobKind::HangNozzle, i, s.interact, kUrgent));
        if (point && holding && hoseToMe)
            out.push_back(Make(JobKind::InsertNozzle, i, s.fuelPoint, kUrgent));
        const Fuel* fuel = ip.fuel();
        const CarMovement* car = ip.servedCar();
        // The nozzle is in the car: come back as its gauge fills, and wait there for the end.
        if (point && !holding && ip.pltakti && fuel && (fuel->takti || fuel->takepompa) &&
            (fuel->takepompa || (car && car->fillAmount >= kFillAhead))) {
            Job j = Make(JobKind::TakeOutNozzle, i, s.fuelPoint, kUrgent);
            j.hold = true;
            j.reenter = false;
            out.push_back(j);
        }
    }
}

void JobFinder::CoinJobs(std::vector<Job>& out) const {
    long waiting = 0;
    // The spots' jobs go straight to the end of `out`; their penalties may drop below.
    const size_t first = out.size();
    auto add = [&](int index, const GameObject* spot, int units, int rate) {
        if (!spot || units < 1) return;
        const float value = static_cast<float>(units * rate);
        waiting += units * rate;
        Job j = Make(JobKind::CollectCoins, index, spot, 0.0f);
        j.penalty = kCoinsIdle - std::min(kCoinsIdle - kServe, value / kCoinsPerSecond);
        out.push_back(j);
    };
    for (int i = 0; i < kSlotCount; ++i) {
        const StationSlot& s = st_.slots[static_cast<size_t>(i)];
        if (s.slot)
            add(i, s.coinSpot, s.slot->paramiktari, economy::PickUpRate(SlotService(s.kind)));
    }
    if (st_.wash.wash)
        add(kSlotCount, st_.wash.coinSpot, st_.wash.wash->paramiktari,
            economy::PickUpRate(ServiceKind::Wash));
    // Coins that buy the next zone once collected are worth fetching first.
    const int price = NextZonePrice();
    const int balance = Balance();
    const bool forZone = price > 0 && balance < price && balance + waiting >= price;
    if (forZone)
        for (size_t i = first; i < out.size(); ++i)
            out[i].penalty = std::min(out[i].penalty, kCoinsForZone);
}

int JobFinder::NextZonePrice() const {
    for (size_t z = 0; z < st_.zones.size(); ++z)
        if (Shown(st_.zones[z].price ? st_.zones[z].price->gameObject() : nullptr))
            return ZonePrice(static_cast<int>(z));
    return 0;
}

void JobFinder::ZoneJobs(std::vector<Job>& out) const {
    const int balance = Balance();
    for (size_t z = 0; z < st_.zones.size(); ++z) {
        const StationZone& zone = st_.zones[z];
        if (!Shown(zone.root) || !zone.price || !Shown(zone.price->gameObject())) continue;
        const int price = ZonePrice(static_cast<int>(z));
        // Only a zone the balance pays in full: a half-paid zone leaves nothing for later. A
        // zone paid off but still shown has its progress square still climbing: stay until it
        // opens, or it never does.
        if (price < 0 || balance < price) continue;
        Job j = Make(JobKind::BuyZone, static_cast<int>(z), zone.root, kBuy);
        j.hold = true;
        j.reenter = false;
        out.push_back(j);
    }
}

void JobFinder::WashJobs(std::vector<Job>& out) const {
    const StationWash& w = st_.wash;
    // The prompts show what is wanted; the zones under them are where to step.
    if (w.onay && w.confirm && Shown(w.onay->interact))
        out.push_back(Make(JobKind::WashConfirm, 0, w.confirm, kServe));
    if (w.button && Shown(w.button->FindChild(kWashButtonPrompt)))
        out.push_back(Make(JobKind::WashButton, 0, w.button, kServe));
}

void JobFinder::WorkerJobs(std::vector<Job>& out) const {
    for (size_t i = 0; i < workers_.size(); ++i) {
        const GameObject* w = workers_[i]->gameObject();
        // A sleeping worker shows its bubble; bumping into it wakes it.
        if (!w->activeInHierarchy() || !Shown(workers_[i]->sleepBubble())) continue;
        Job j = Make(JobKind::WakeWorker, static_cast<int>(i), w, kServe);
        j.anchor = nullptr;  // no trigger: walk into its body
        j.place = w->transform().position();
        j.reenter = false;
        out.push_back(j);
    }
}

void JobFinder::LiftJobs(std::vector<Job>& out) const {
    for (int i = 0; i < kSlotCount; ++i) {
        const StationSlot& s = st_.slots[static_cast<size_t>(i)];
        if (s.kind == SlotKind::Lift && Shown(s.interact))
            out.push_back(Make(JobKind::LiftZone, i, s.interact, kServe));
    }
    // The tyre job shows one prompt at a time: the machine, then each wheel in turn. A wheel's
    // hose comes off on a second step in once its gauge has risen; until then stepping out and
    // in again does nothing, so the same job stands.
    const StationLift& lift = st_.lift;
    if (lift.machineZone && Shown(lift.machineZone->gameObject()))
        out.push_back(Make(JobKind::AirHose, lift.slot, lift.machineZone->gameObject(), kServe));
    for (size_t n = 0; n < lift.wheels.size(); ++n) {
        const WheelAir* wheel = lift.wheels[n];
        if (!wheel || !Shown(wheel->gameObject())) continue;
        out.push_back(Make(JobKind::WheelAir, static_cast<int>(n), wheel->gameObject(), kServe));
    }
}

void JobFinder::DeskJobs(std::vector<Job>& out) const {
    if (!st_.cashDesks) return;
    const GameObject* group = st_.cashDesks->gameObject();
    if (!group->activeInHierarchy()) return;
    for (int k = 0; k < group->childCount(); ++k) {
        const GameObject* desk = group->child(k);
        if (!desk->activeInHierarchy()) continue;
        const auto* k_ = desk->GetComponent<kasa>();
        if (!k_ || k_->durdu) continue;
        Job j = Make(JobKind::CashDesk, k, desk, kDesk);
        j.hold = true;
        j.reenter = false;
        j.arrive = 0.25f;
        out.push_back(j);
    }
}

const char* JobName(JobKind kind) {
    switch (kind) {
        case JobKind::HangNozzle:
            return "hang-nozzle";
        case JobKind::TakeOutNozzle:
            return "take-out-nozzle";
        case JobKind::InsertNozzle:
            return "insert-nozzle";
        case JobKind::TakeNozzle:
            return "take-nozzle";
        case JobKind::WashConfirm:
            return "wash-confirm";
        case JobKind::WashButton:
            return "wash-button";
        case JobKind::LiftZone:
            return "lift";
        case JobKind::AirHose:
            return "air-hose";
        case JobKind::WheelAir:
            return "wheel-air";
        case JobKind::WakeWorker:
            return "wake-worker";
        case JobKind::CollectCoins:
            return "collect-coins";
        case JobKind::BuyZone:
            return "buy-zone";
        case JobKind::CashDesk:
            return "cash-desk";
        case JobKind::Home:
            return "home";
    }
    return "?";
}

}  // namespace fc
