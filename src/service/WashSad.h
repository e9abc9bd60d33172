#pragma once
/// The mood clock of a waiting wash customer: one watches the car at the barrier (`wawo` 1, on
/// the confirmation prompt), one the car in the bay (`wawo` 0, on the button prompt, with the
/// bay's own bubble `pt`). Each runs while its prompt is shown.

#include "platform/scene/Behaviour.h"
#include "service/MoodClock.h"

namespace fc {

class CarMovement;
class ParticleEffect;
class Wash;
class WashOnay;

class WashSad : public Behaviour {
public:
    /// Which customer it watches.
    static constexpr int kBay = 0;
    static constexpr int kBarrier = 1;

    /// The bay.
    Wash* wash = nullptr;
    /// The confirmation zone.
    WashOnay* onay = nullptr;
    /// The waiting customer's mood clock.
    MoodClock mood;
    /// 0 the car in the bay, 1 the car at the barrier; other values watch nobody.
    int wawo = kBay;
    /// The bay's own mood bubble (with `wawo` 0).
    ParticleEffect* pt = nullptr;

    /// Starts the clock for the watched car.
    void OnEnable() override;
    /// Settles the clock; a sad face goes, an angry one stays.
    void OnDisable() override;
    /// Mood clock: the watched customer turns sad.
    void Sad();
    /// Mood clock: the watched customer turns angry.
    void Angry();
    /// Starts the clock again for the watched car when it has none yet (a car registered after
    /// its prompt was shown).
    void Watch();
    /// Hides the bay's own bubble.
    void HideBayBubble();

    /// The car this clock watches now, or none.
    CarMovement* Watched() const;

private:
    void ShowBayFace(Material* face);
};

}  // namespace fc
