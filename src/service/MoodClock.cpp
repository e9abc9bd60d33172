/*
 * Runs a customer's patience as a chain of delayed calls on an owning behaviour: Start schedules
 * the sad stage, and Sad schedules the angry one. Each scheduling records the owner, stage, due
 * time and callback, so that Pause can turn the due time into a remainder and Resume can schedule
 * the same callback again. Settle ends the run and puts the level back to calm.
 */
#include "service/MoodClock.h"

#include <algorithm>
#include <utility>

#include "cars/CarGovde.h"
#include "cars/CarMovement.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/SoundCues.h"

namespace fc {

void MoodClock::Schedule(Behaviour& owner, Stage stage, std::function<void()> fn, float seconds) {
    owner_ = &owner;
    pending_ = stage;
    due_ = owner.scene().time() + static_cast<double>(seconds);
    // This copy is what Resume schedules again; the lambda below takes `fn` itself.
    stageFn_ = fn;
    // The stage is no longer pending once it runs, whether it counts or is dropped.
    owner.Invoke(
        [this, fn = std::move(fn)] {
            // Cleared before the callback runs, because Sad schedules the angry stage from inside
            // it and that new pending stage must survive.
            pending_ = Stage::None;
            fn();
        },
        seconds);
}

void MoodClock::Start(Behaviour& owner, CarMovement* car, std::function<void()> sad) {
    car_ = car;
    trip_ = car ? car->trip : 0;
    paused_ = Stage::None;
    Schedule(owner, Stage::Sad, std::move(sad), static_cast<float>(sadtimer));
}

void MoodClock::Rearm(Behaviour& owner, CarMovement* car, std::function<void()> sad) {
    // Start cancels nothing itself, so without this an earlier stage would still come due beside
    // the new one.
    owner.CancelInvoke();
    Start(owner, car, std::move(sad));
}

CarMovement* MoodClock::car() const {
    if (!car_ || car_->trip != trip_ || !car_->gameObject()->activeInHierarchy()) return nullptr;
    return car_;
}

void MoodClock::Sad(Behaviour& owner, std::function<void()> angry) {
    // A run without a car still counts (a step serving nobody); one whose car has gone is over.
    CarMovement* target = car();
    if (car_ && !target) return;
    if (angrylevel >= kAngry) return;
    ShowFace(target, sadmat);
    angrylevel = kSad;
    Schedule(owner, Stage::Angry, std::move(angry), static_cast<float>(angrytimer));
}

void MoodClock::Angry() {
    CarMovement* target = car();
    if (car_ && !target) return;
    ShowFace(target, angrymat);
    if (target) PlayCue(target->scene(), Cue::AngryHorn);
    if (target && target->cg) target->cg->anger = 1;
    angrylevel = kAngry;
}

MoodClock::Settled MoodClock::Settle(Behaviour& owner) {
    owner.CancelInvoke();
    pending_ = Stage::None;
    paused_ = Stage::None;
    const int level = angrylevel;
    angrylevel = kCalm;
    // An angry customer returns before HideBubble, though the level is already calm for the next
    // one.
    if (level >= kAngry) return Settled::AngryKept;
    if (level == kSad) {
        HideBubble(car());
        return Settled::SadHidden;
    }
    return Settled::Calm;
}

void MoodClock::Pause() {
    if (!owner_) return;
    if (paused_ == Stage::None && pending_ != Stage::None) {
        paused_ = pending_;
        // A stage due at 30 and paused at 22 keeps 8 seconds; one already overdue keeps 0, not a
        // negative delay.
        left_ = std::max(0.0, due_ - owner_->scene().time());
    }
    owner_->CancelInvoke();
    pending_ = Stage::None;
}

void MoodClock::Resume() {
    if (!owner_ || paused_ == Stage::None) return;
    const Stage stage = paused_;
    // Cleared first, so a second Resume cannot schedule the stage twice.
    paused_ = Stage::None;
    Schedule(*owner_, stage, stageFn_, static_cast<float>(left_));
}

GameObject* MoodClock::Bubble(const CarMovement* car) {
    if (!car || !car->pt) return nullptr;
    return car->pt->gameObject()->parent();
}

void MoodClock::ShowFace(CarMovement* car, Material* face) {
    GameObject* bubble = Bubble(car);
    if (!bubble) return;
    bubble->SetActive(true);
    car->pt->material = face;
}

void MoodClock::HideBubble(CarMovement* car) {
    if (GameObject* bubble = Bubble(car)) bubble->SetActive(false);
}

}  // namespace fc
