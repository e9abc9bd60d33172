#include "service/MoodClock.h"

#include <utility>

#include "cars/CarGovde.h"
#include "cars/CarMovement.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace fc {

void MoodClock::Start(Behaviour& owner, CarMovement* car, std::function<void()> sad) {
    car_ = car;
    trip_ = car ? car->trip : 0;
    owner.Invoke(std::move(sad), static_cast<float>(sadtimer));
}

void MoodClock::Rearm(Behaviour& owner, CarMovement* car, std::function<void()> sad) {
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
    owner.Invoke(std::move(angry), static_cast<float>(angrytimer));
}

void MoodClock::Angry() {
    CarMovement* target = car();
    if (car_ && !target) return;
    ShowFace(target, angrymat);
    if (target && target->cg) target->cg->anger = 1;
    angrylevel = kAngry;
}

MoodClock::Settled MoodClock::Settle(Behaviour& owner) {
    owner.CancelInvoke();
    const int level = angrylevel;
    angrylevel = kCalm;
    if (level >= kAngry) return Settled::AngryKept;
    if (level == kSad) {
        HideBubble(car());
        return Settled::SadHidden;
    }
    return Settled::Calm;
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
