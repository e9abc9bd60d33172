/*
 * Links a mood clock to whichever car `wawo` selects, starting it on enable and settling it on
 * disable. The clock is handed `Sad` and then `Angry` as its next steps, and with `kBay` these
 * also put the matching face on the bay's bubble.
 */
#include "service/WashSad.h"

#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "service/Wash.h"
#include "service/WashOnay.h"

namespace fc {

CarMovement* WashSad::Watched() const {
    if (wawo == kBay) return wash ? wash->cm : nullptr;
    if (wawo == kBarrier) return onay ? onay->cm : nullptr;
    return nullptr;
}

void WashSad::OnEnable() {
    mood.Start(*this, Watched(), [this] { Sad(); });
}

void WashSad::OnDisable() {
    if (mood.Settle(*this) == MoodClock::Settled::SadHidden && wawo == kBay) HideBayBubble();
}

void WashSad::Watch() {
    // A clock that already has a car, or is past calm, is left as it is; so is one with nobody to
    // watch.
    if (mood.car() || !Watched() || mood.angrylevel != MoodClock::kCalm) return;
    mood.Rearm(*this, Watched(), [this] { Sad(); });
}

void WashSad::Sad() {
    mood.Sad(*this, [this] { Angry(); });
    if (wawo == kBay && mood.angrylevel == MoodClock::kSad && mood.car()) ShowBayFace(mood.sadmat);
}

void WashSad::Angry() {
    mood.Angry();
    if (wawo == kBay && mood.angrylevel == MoodClock::kAngry && mood.car())
        ShowBayFace(mood.angrymat);
}

void WashSad::ShowBayFace(Material* face) {
    if (!pt) return;
    pt->gameObject()->SetActive(true);
    pt->material = face;
}

void WashSad::HideBayBubble() {
    if (pt) pt->gameObject()->SetActive(false);
}

}  // namespace fc
