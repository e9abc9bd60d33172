#include "service/MoodClock.h"

#include <utility>

#include "cars/CarGovde.h"
#include "cars/CarMovement.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace fc {

void MoodClock::Start(Behaviour& owner, std::function<void()> sad) const {
    owner.Invoke(std::move(sad), static_cast<float>(sadtimer));
}

void MoodClock::Rearm(Behaviour& owner, std::function<void()> sad) const {
    owner.CancelInvoke();
    Start(owner, std::move(sad));
}

void MoodClock::Sad(Behaviour& owner, CarMovement* car, std::function<void()> angry) {
    ShowFace(car, sadmat);
    CountSad(owner, std::move(angry));
}

void MoodClock::Angry(CarMovement* car) {
    ShowFace(car, angrymat);
    if (car && car->cg) car->cg->anger = 1;
    CountAngry();
}

void MoodClock::CountSad(Behaviour& owner, std::function<void()> angry) {
    ++angrylevel;
    owner.Invoke(std::move(angry), static_cast<float>(angrytimer));
}

MoodClock::Settled MoodClock::Settle(Behaviour& owner) {
    switch (angrylevel) {
        case 2:
            // The angry face stays over the car until it is recycled; it pays at the exit.
            angrylevel = 0;
            return Settled::AngryKept;
        case 1:
            angrylevel = 0;
            owner.CancelInvoke();
            return Settled::SadHidden;
        case 0:
            owner.CancelInvoke();
            return Settled::Calm;
        default:
            return Settled::Untouched;
    }
}

MoodClock::Settled MoodClock::Settle(Behaviour& owner, CarMovement* car) {
    const Settled row = Settle(owner);
    if (row == Settled::SadHidden) HideBubble(car);
    return row;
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
