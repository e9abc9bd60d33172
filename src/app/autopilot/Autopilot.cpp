#include "app/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/autopilot/StickSteer.h"
#include "app/autopilot/TriggerBox.h"
#include "platform/base/Trig.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/nav/NavSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Joystick.h"
#include "station/Station.h"

namespace fc {

namespace {

float FlatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

// Keeps the attendant's centre this far inside a trigger's walls (its capsule, radius 0.4,
// then overlaps the trigger by more than its width).
constexpr float kInsideMargin = 0.3f;
// Inside a trigger counts as standing at its place within this distance.
constexpr float kInside = 0.1f;
// The job vanished this near to the attendant: the attendant did it.
constexpr float kDoneNear = 2.0f;

float Arrive(const Job& job) {
    return job.anchor ? kInside : job.arrive;
}

}  // namespace

Autopilot::Autopilot(Station& station, ScriptedAds& ads, InvariantMonitor& monitor, uint64_t seed)
    : st_(station),
      finder_(station),
      cars_(station, station.nav ? station.nav->mesh() : nullptr),
      path_(station.nav, &cars_, seed ^ 0x9e3779b97f4a7c15ull),
      offers_(station, ads, monitor),
      menus_(station, monitor) {}

Vec3 Autopilot::BesideWorker(const Vec3& worker, const Vec3& from) const {
    // A worker dozing at a fuel point may stand partly under the parked car's flank: walk to the
    // free spot next to it nearest to us, then lean on towards it.
    if (cars_.Clear(Vec2(worker.x, worker.z))) return worker;
    for (float r = kBesideStep; r <= kBesideReach; r += kBesideStep) {
        bool found = false;
        Vec3 best = worker;
        for (int k = 0; k < kBesideDirections; ++k) {
            const float a = glm::two_pi<float>() * static_cast<float>(k) / kBesideDirections;
            const Vec3 p = worker + Vec3(Cos(a) * r, 0.0f, Sin(a) * r);
            if (!cars_.Clear(Vec2(p.x, p.z))) continue;
            if (!found || FlatDistance(p, from) < FlatDistance(best, from)) best = p;
            found = true;
        }
        if (found) return best;
    }
    return worker;
}

Vec3 Autopilot::Target(const Job& job, const Vec3& from) {
    if (job.kind == JobKind::WakeWorker) return BesideWorker(job.place, from);
    if (!job.anchor) return job.place;
    PlacedBox box;
    if (!places_.Of(job.anchor, box)) return job.anchor->transform().position();
    const Vec3 p = StandPointIn(box, from, kInsideMargin);
    // A zone beside a parked car is entered where the car leaves room.
    return cars_.FreePointIn(box, from, kInsideMargin, p);
}

Vec3 Autopilot::Position() const {
    return st_.attendant.root->transform().position();
}

void Autopilot::SetStick(const Vec3& worldDir) {
    Joystick* stick = st_.ui.joystick;
    if (!stick) return;
    const Camera* cam = st_.attendant.camera;
    Vec2 in(0.0f);
    if (cam) {
        // The camera's forward and right, from one read of its world rotation rather than two.
        const Quat turn = cam->transform().rotation();
        in = StickFor(worldDir, turn * Vec3(0, 0, 1), turn * Vec3(1, 0, 0));
    }
    stick->SetInput(in.x, in.y);
}

void Autopilot::Step() {
    const float dt = HeadlessLoop::kFrame;
    clock_ += dt;
    // The loading screen takes every touch while it shows: the thumb waits for the game.
    if (st_.ui.loading && st_.ui.loading->activeInHierarchy()) {
        SetStick(Vec3(0.0f));
        return;
    }
    if (offers_.Step(dt) || menus_.Step(dt)) {
        SetStick(Vec3(0.0f));
        return;
    }
    cars_.Refresh();
    const std::vector<Job> jobs = finder_.Find();
    NoteAges(jobs);
    NoteDone(jobs);
    const Job& job = Choose(jobs);
    Work(job, dt);
}

const Job& Autopilot::Choose(const std::vector<Job>& jobs) {
    const Vec3 pos = Position();
    const float speed = st_.data.attendant.speed > 0 ? st_.data.attendant.speed : 1.0f;
    const Job* best = &jobs.back();
    float bestCost = std::numeric_limits<float>::max();
    chosenTargetKnown_ = false;
    for (const Job& j : jobs) {
        if (Shunned(j)) continue;
        const float age = Age(j) * kAgeBonus;
        const bool kept = current_ && current_->SameAs(j);
        // The walk costs nothing or more, and float sums only grow with what is added: a job
        // that could not beat the best even where we stand is passed over without working out
        // its place.
        if (!kept && j.penalty - age >= bestCost) continue;
        const Vec3 target = Target(j, pos);
        float cost = FlatDistance(pos, target) / speed + j.penalty - age;
        if (kept) {
            cost -= kKeepBonus;
            // A job held in place is finished before anything else.
            if (j.hold && reachedCurrent_) cost = -std::numeric_limits<float>::max();
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = &j;
            chosenTarget_ = target;
            chosenTargetKnown_ = true;
        }
    }
    if (!current_ || !current_->SameAs(*best)) {
        current_ = *best;
        reachedCurrent_ = false;
        sinceReached_ = 0.0f;
        sinceChosen_ = 0.0f;
        atPlaceFor_ = 0.0f;
        stepOutLeft_ = 0.0f;
        path_.Clear();
    } else {
        current_->place = best->place;
    }
    return *best;
}

namespace {

// Jobs that a waiting customer asks for: they grow more urgent the longer they are shown.
bool CustomerAsks(const Job& j) {
    return j.kind == JobKind::TakeNozzle || j.kind == JobKind::TakeOutNozzle ||
           j.kind == JobKind::WashConfirm || j.kind == JobKind::WashButton ||
           j.kind == JobKind::LiftZone;
}

}  // namespace

void Autopilot::NoteAges(const std::vector<Job>& jobs) {
    std::vector<std::pair<const GameObject*, double>>& still = stillAsked_;
    still.clear();
    for (const Job& j : jobs) {
        // An anchor asked twice gets the same time twice: the first stands.
        if (!CustomerAsks(j) || !j.anchor || AskedSince(still, j.anchor)) continue;
        const double* since = AskedSince(since_, j.anchor);
        still.emplace_back(j.anchor, since ? *since : clock_);
    }
    since_.swap(still);
}

const double* Autopilot::AskedSince(const std::vector<std::pair<const GameObject*, double>>& list,
                                    const GameObject* anchor) {
    for (const auto& [a, t] : list)
        if (a == anchor) return &t;
    return nullptr;
}

float Autopilot::Age(const Job& job) const {
    if (!CustomerAsks(job) || !job.anchor) return 0.0f;
    const double* since = AskedSince(since_, job.anchor);
    return since ? static_cast<float>(clock_ - *since) : 0.0f;
}

void Autopilot::NoteDone(const std::vector<Job>& jobs) {
    if (!current_) return;
    for (const Job& j : jobs)
        if (j.SameAs(*current_)) return;
    // The job went away as we reached it: our doing (a worker's, farther off, is not counted).
    if (reachedCurrent_ || FlatDistance(Position(), Target(*current_, Position())) <= kDoneNear)
        ++done_[JobName(current_->kind)];
    current_.reset();
}

bool Autopilot::Shunned(const Job& job) const {
    for (const Shun& s : shunned_)
        if (s.kind == job.kind && s.anchor == job.anchor && s.until > clock_) return true;
    return false;
}

void Autopilot::GiveUp(const Job& job) {
    // Standing there does not do it: the game does not answer (a bug to report), or something
    // keeps the attendant from the trigger. Leave it for a while and do other work.
    ++done_["gave-up-" + std::string(JobName(job.kind))];
    shunned_.erase(std::remove_if(shunned_.begin(), shunned_.end(),
                                  [this](const Shun& s) { return s.until <= clock_; }),
                   shunned_.end());
    shunned_.push_back({job.kind, job.anchor, clock_ + kShunSeconds});
    current_.reset();
    stepOutLeft_ = 0.0f;
}

void Autopilot::Work(const Job& job, float dt) {
    const Vec3 pos = Position();
    sinceChosen_ += dt;
    if (!reachedCurrent_ && sinceChosen_ > kReachLimit && job.kind != JobKind::Home) {
        GiveUp(job);
        SetStick(Vec3(0.0f));
        return;
    }
    if (reachedCurrent_) {
        sinceReached_ += dt;
        if (sinceReached_ > (job.hold ? kHoldLimit : kFutileAfter)) {
            GiveUp(job);
            SetStick(Vec3(0.0f));
            return;
        }
    }
    if (stepOutLeft_ > 0.0f) {
        stepOutLeft_ -= dt;
        SetStick(stepOutDir_);
        return;
    }
    // Choose has just worked it out for this job, from where we stand.
    const Vec3 target = chosenTargetKnown_ ? chosenTarget_ : Target(job, pos);
    if (FlatDistance(pos, target) <= Arrive(job)) {
        AtPlace(job, dt);
        return;
    }
    atPlaceFor_ = 0.0f;
    path_.SetGoal(pos, target);
    SetStick(path_.Steer(pos, Arrive(job), dt));
}

void Autopilot::AtPlace(const Job& job, float dt) {
    reachedCurrent_ = true;
    atPlaceFor_ += dt;
    if (job.kind == JobKind::WakeWorker) {
        // Beside it: push on into it; its body stops us and the bump wakes it.
        const Vec3 to = job.place - Position();
        SetStick(Vec3(to.x, 0.0f, to.z));
        return;
    }
    SetStick(Vec3(0.0f));
    if (!job.reenter || atPlaceFor_ < kReenterAfter) return;
    // Standing in an enter-only trigger changed nothing: step out, then walk back in.
    const Vec3 centre = job.anchor ? job.anchor->transform().position() : job.place;
    const Vec3 away = Position() - centre;
    stepOutDir_ = NormalizedOrZero(Vec3(away.x, 0.0f, away.z));
    if (stepOutDir_ == Vec3(0.0f)) stepOutDir_ = Vec3(1.0f, 0.0f, 0.0f);
    const float speed = st_.data.attendant.speed > 0 ? st_.data.attendant.speed : 1.0f;
    stepOutLeft_ = (TriggerReach(job.anchor) + kStepOutDistance) / speed;
    atPlaceFor_ = 0.0f;
}

std::vector<std::pair<std::string, long>> Autopilot::actions() const {
    std::map<std::string, long> all = done_;
    offers_.Count(all);
    menus_.Count(all);
    return {all.begin(), all.end()};
}

}  // namespace fc
