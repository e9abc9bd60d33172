/*
 * Turns trigger contacts into orders for the car. Each marker entered is offered to the road, wash
 * and slot handlers in that order, and they write the target heading and the current marker `aa`
 * into CarMovement, whose frame tick does the actual turning and slot search. Stops are speed
 * tweens whose completion marks the car as standing. Payments raise counters that belong to the
 * slot or the wash bay, reached by reference through PayUnit. The slot markers are cleared along
 * the way so that a marker passed again does not act twice.
 */
#include "cars/CarGovde.h"

#include <optional>

#include "cars/CarMovement.h"
#include "cars/CarSpawner.h"
#include "cars/MarkerTag.h"
#include "cars/ServiceKind.h"
#include "core/Economy.h"
#include "core/GameManager.h"
#include "core/PlayerController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "service/Wash.h"
#include "service/WashOnay.h"
#include "service/benzin.h"

namespace fc {

namespace {

constexpr float kEntranceStopSeconds = 0.5f;
constexpr float kEntranceHeading = 90.0f;
// Forward is negative, so this is four times the cruising speed of -10.
constexpr float kSpeedUp = -40.0f;
constexpr float kSpeedUpSeconds = 3.0f;
constexpr float kWashQueueStopSeconds = 1.5f;
// Headings at the held slot's markers.
constexpr float kTyreEntryHeading = 90.0f;
constexpr float kFuelEntryHeading = 60.0f;
constexpr float kElectricExitHeading = 60.0f;
constexpr float kTyreBackHeading = 180.0f;

void SetActive(GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

void CarGovde::OnTriggerEnter(Collider& other) {
    if (!cm) return;
    GameObject* marker = other.gameObject();
    RoadMarkers(marker);
    WashMarkers(marker);
    SlotMarkers(marker);
}

// Setting `aa` is what starts the turn: CarMovement steps toward the target while `aa` is set and
// clears it once the heading is reached.
void CarGovde::TakeHeading(GameObject* marker) {
    cm->targetRotationY = marker->transform().localEulerAngles().y;
    cm->aa = marker;
}

// Starts from whatever speed the car has now. An empty `done` is allowed and simply sets no
// completion.
void CarGovde::TweenSpeed(float to, float duration, std::function<void()> done) {
    CarMovement* car = cm;
    Tween& t = scene().tweens().Float(
        car->gameObject(), [car] { return car->moveSpeed; }, [car](float v) { car->moveSpeed = v; },
        to, duration);
    if (done) t.OnComplete(std::move(done));
}

void CarGovde::RoadMarkers(GameObject* marker) {
    // An empty optional equals no enumerator, so a marker without a known tag falls through every
    // test below.
    const std::optional<MarkerTag> tag = ParseMarkerTag(marker->tag);
    if (tag == MarkerTag::sagadonus) TakeHeading(marker);
    if (tag == MarkerTag::soladonus) {
        // A tyre customer holding a lift keeps its heading target here.
        if (cm->yikaticak == ServiceKind::Tyre && cm->benzinlikbuldu) {
            cm->aa = marker;
            return;
        }
        // The drive into the slot is over. Left set, this flag would keep CarMovement turning the
        // car in its slot branch and block its next slot search.
        cm->benzinlikbuldu = false;
        TakeHeading(marker);
    }
    if (tag == MarkerTag::benzingiris) {
        if (cm->yikaticak == ServiceKind::Wash) return;
        StopAtEntrance(marker);
    }
    if (tag == MarkerTag::Finish) ReturnToPool();
    if (tag == MarkerTag::hizlan) TweenSpeed(kSpeedUp, kSpeedUpSeconds, nullptr);
}

// The marker is handed over only once the car has stopped, because CarMovement searches for a slot
// in every frame that `aa` is an entrance marker. The heading set here is the one the car turns to
// after a slot is found.
void CarGovde::StopAtEntrance(GameObject* marker) {
    CarMovement* car = cm;
    TweenSpeed(0.0f, kEntranceStopSeconds, [car, marker] {
        car->hareketsiz = true;
        car->targetRotationY = kEntranceHeading;
        car->aa = marker;
    });
}

void CarGovde::ReturnToPool() {
    // CarMovement's release resets popmacikis and anger but not this marker, so it is dropped
    // here.
    yoladonus = nullptr;
    // The other cars' census reads this field even while the car is pooled; a leftover Tyre, Wash
    // or Electric would still count as a customer.
    cm->yikaticak = ServiceKind::Fuel;
    // Qualified because the member of the same name hides the free function.
    fc::ReturnToPool(cm->gameObject(), cm->startpos);
}

void CarGovde::WashMarkers(GameObject* marker) {
    if (cm->yikaticak != ServiceKind::Wash) return;
    const std::optional<MarkerTag> tag = ParseMarkerTag(marker->tag);
    if (tag == MarkerTag::yikamabekle)
        TweenSpeed(0.0f, kWashQueueStopSeconds, [this] { StopAtWashQueue(); });
    if (tag == MarkerTag::yikamabuton) TakeHeading(marker);
    if (tag == MarkerTag::yikamaodeme && wash)
        PayUnit(wash->coinalma, wash->paramiktari, wash->angerparamiktari);
}

void CarGovde::StopAtWashQueue() {
    cm->hareketsiz = true;
    // With another car in the bay this one just stays standing, without a prompt.
    if (!wash || wash->cm) return;
    // The bay is free: ask for the confirmation, with the guide arrow until the first wash.
    if (wash->wo) SetActive(wash->wo->interact, true);
    if (wash->gm && !wash->gm->otoyikadi && wash->arrow2) {
        wash->arrow2->SetActive(true);
        wash->AnimateArrow(wash->arrow2);
    }
}

void CarGovde::SlotMarkers(GameObject* marker) {
    // The second test in each of these conditions keeps an unset marker from matching. The blocks
    // are separate, so if one object serves as two markers, the later block has the last word.
    if (marker == girisyeri && girisyeri) {
        cm->targetRotationY = 0.0f;
        cm->aa = marker;
    }
    if (marker == pompagiris && pompagiris) {
        if (cm->yikaticak == ServiceKind::Tyre) {
            cm->targetRotationY = kTyreEntryHeading;
            SetActive(cm->onkisim, false);
        } else {
            cm->targetRotationY = cm->yikaticak == ServiceKind::Electric ? 0.0f : kFuelEntryHeading;
        }
        cm->aa = marker;
    }
    if (marker == pompadonus && pompadonus) {
        cm->targetRotationY = 0.0f;
        // Ends the speed ramp, so the car rolls on at the speed it has reached.
        cm->hareketlenicek = false;
        SetActive(cm->onkisim, false);
        cm->aa = marker;
    }
    if (marker == popmacikis && popmacikis) PayAtSlotExit(marker);
    if (marker == yoladonus && yoladonus) {
        // A tyre customer passes here backwards before paying, so its exit marker must stay. The
        // others have already paid, and clearing theirs prevents a second payment.
        if (cm->yikaticak == ServiceKind::Tyre) {
            cm->targetRotationY = kTyreBackHeading;
        } else {
            cm->targetRotationY = 0.0f;
            popmacikis = nullptr;
        }
        cm->aa = marker;
    }
}

void CarGovde::PayAtSlotExit(GameObject* marker) {
    fc::benzin* slot = cm->hedef;
    GameObject* spot = slot ? slot->coinalma : nullptr;
    // Stands in for both counters when no slot is held. It has to be a variable, since the
    // references below need something to bind to.
    int none = 0;
    int& units = slot ? slot->paramiktari : none;
    int& angerUnits = slot ? slot->angerparamiktari : none;
    if (cm->yikaticak == ServiceKind::Electric) {
        PayUnit(spot, units, angerUnits);
        cm->targetRotationY = kElectricExitHeading;
        SetActive(cm->onkisim, true);
        cm->aa = marker;
        return;
    }
    if (cm->yikaticak == ServiceKind::Tyre) {
        PayUnit(spot, units, angerUnits);
        SetActive(cm->onkisim, true);
        cm->hareketlenicek = true;
        // The car now drives forward past this marker again; still set, it would turn the car back
        // to 180.
        yoladonus = nullptr;
        cm->aa = marker;
        return;
    }
    // Tyre customers can wear these bodies too but have returned above, so the double fare is for
    // fuel customers only.
    const bool luxury =
        (cm->sport && cm->sport->activeSelf()) || (cm->suv && cm->suv->activeSelf());
    if (luxury) {
        // Two piles, then the anger share of both units at once.
        const int keptAnger = anger;
        // Cleared first, since PayUnit would otherwise book one anger unit on the first pile. With
        // two units an angry customer adds 2 to both counters.
        anger = 0;
        for (int i = 0; i < economy::kLuxuryFuelUnits; ++i)
            PayUnit(spot, units, angerUnits);
        if (keptAnger >= 1) angerUnits += economy::kLuxuryFuelUnits;
    } else {
        PayUnit(spot, units, angerUnits);
    }
    TakeHeading(marker);
}

// The pile is placed with the count from before this payment: at 3, CoinGeldi receives 3 and the
// counter then becomes 4. The unit is counted even if no pile can be laid. Any anger of 1 or more
// books a single unit and is then used up.
void CarGovde::PayUnit(GameObject* coinalma, int& paramiktari, int& angerparamiktari) {
    if (playerController && coinalma)
        playerController->CoinGeldi(coinalma->transform().position(), paramiktari);
    if (anger >= 1) {
        angerparamiktari += 1;
        anger = 0;
    }
    paramiktari += 1;
}

}  // namespace fc
