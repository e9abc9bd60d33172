/*
 * Counts worker services from changes between one observed frame and the next. Each Observe
 * compares the current flags with those kept from the previous call, adds to the counts on a
 * change, and stores the new flags. It therefore has to run after every frame, since a change that
 * reverts between two calls goes unseen.
 */
#include "app/autopilot/WorkerTally.h"

#include "app/autopilot/TriggerBox.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "service/Fuel.h"
#include "service/InteractPomp.h"
#include "service/WashOnay.h"
#include "service/aiscript.h"
#include "station/Station.h"

namespace fc {

namespace {

// Carriers reach a zone with the edge of their capsule: within this much of its box counts.
constexpr float kReach = 0.7f;

bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

bool Reaches(const GameObject* zone, const Vec3& p) {
    // With no margin, a point inside the box maps to itself and has distance 0; 0.6 outside a wall
    // still counts, 0.8 does not.
    const Vec3 q = StandPoint(zone, p, 0.0f);
    return glm::length(Vec2(p.x - q.x, p.z - q.z)) <= kReach;
}

}  // namespace

WorkerTally::WorkerTally(const Station& station) : st_(station), fuelling_(kSlotCount, false) {
    // Workers without a script are skipped, so indices here match asleep_ and not station.workers.
    for (const StationWorker& w : station.workers)
        if (w.ai) workers_.push_back(w.ai);
    asleep_.assign(workers_.size(), false);
}

void WorkerTally::Observe() {
    ObservePumps();
    ObserveWash();
    ObserveSleep();
}

void WorkerTally::ObservePumps() {
    for (int i = 0; i < kSlotCount; ++i) {
        const StationSlot& s = st_.slots[static_cast<size_t>(i)];
        const Fuel* fuel = s.pump ? s.pump->fuel() : nullptr;
        const bool now = fuel && fuel->takti && s.pump->aitakti;
        // Only the step from false to true counts: false, true, true, false, true over five frames
        // adds two.
        if (now && !fuelling_[static_cast<size_t>(i)]) ++counts_.fuel;
        fuelling_[static_cast<size_t>(i)] = now;
    }
}

// If the attendant is within reach, the service is not credited to a worker, even with a washer
// standing there as well.
bool WorkerTally::WasherDid(const GameObject* obj) const {
    // The one standing in the zone when its prompt went did it; the attendant goes first.
    if (Reaches(obj, st_.attendant.root->transform().position())) return false;
    for (const aiscript* w : workers_)
        if (w->yikamaci && Shown(w->gameObject()) && Reaches(obj, w->transform().position()))
            return true;
    return false;
}

void WorkerTally::ObserveWash() {
    const StationWash& w = st_.wash;
    const bool confirm = Shown(w.confirmPrompt);
    if (confirmShown_ && !confirm && WasherDid(w.confirm)) ++counts_.washConfirm;
    confirmShown_ = confirm;
    const bool button = Shown(w.buttonPrompt);
    const bool running = w.machine && w.machine->enabled();
    // A vanished prompt alone is not enough: the machine must be enabled in the same frame for it
    // to count as a started run.
    if (buttonShown_ && !button && running && WasherDid(w.button)) ++counts_.washButton;
    buttonShown_ = button;
}

void WorkerTally::ObserveSleep() {
    for (size_t i = 0; i < workers_.size(); ++i) {
        const bool now = workers_[i]->uyudu;
        // Falling asleep and waking are counted separately, so a worker still asleep leaves
        // `slept` one ahead of `woken`.
        if (now && !asleep_[i]) ++counts_.slept;
        if (!now && asleep_[i]) ++counts_.woken;
        asleep_[i] = now;
    }
}

}  // namespace fc
