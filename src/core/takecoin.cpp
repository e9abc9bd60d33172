#include "core/takecoin.h"

#include <algorithm>

#include "core/Economy.h"
#include "core/PlayerController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "service/Wash.h"
#include "service/benzin.h"
#include "ui/CoinAnimParent.h"
#include "ui/CoinFlight.h"
#include "ui/SoundCues.h"

namespace fc {

namespace {

struct Counters {
    int* units = nullptr;
    int* anger = nullptr;
};

}  // namespace

int PickUpRate(const std::string& spotTag) {
    const economy::CoinSpotRate* spot = economy::CoinSpotTagged(spotTag);
    return spot ? spot->rate : 0;
}

// The piles on the spot go up to the attendant with the coins they stand for, even when the
// spot was entered at its edge, away from the piles themselves.
void takecoin::LiftPiles(Collider& player) {
    const auto* box = gameObject()->GetComponent<BoxCollider>();
    const float radius = box ? 0.5f * glm::length(Vec2(box->size.x, box->size.z)) : 0.0f;
    for (GameObject* o = player.gameObject(); o; o = o->parent())
        if (auto* pc = o->GetComponent<PlayerController>()) {
            pc->CollectPilesNear(gameObject()->transform().position(), radius);
            return;
        }
}

void takecoin::OnTriggerEnter(Collider& other) {
    if (!other.gameObject() || other.gameObject()->tag != "Player") return;
    const economy::CoinSpotRate* spot = economy::CoinSpotTagged(gameObject()->tag);
    if (!spot) return;
    Counters c;
    if (spot->service == ServiceKind::Wash) {
        if (wash) c = {&wash->paramiktari, &wash->angerparamiktari};
    } else if (benzin) {
        c = {&benzin->paramiktari, &benzin->angerparamiktari};
    }
    if (!c.units || *c.units < 1) return;
    const int rate = spot->rate;
    const int half = spot->half();
    const int n = *c.units;
    // Anger units are counted among the coin units; more of them (a damaged save) must not turn
    // the pick-up into a charge on the balance.
    const int a = std::min(*c.anger, n);
    // Without an effect pool nothing could credit the coins: leave them waiting on the spot.
    if (!coinAnimParent) return;
    coinAnimParent->CoinAnim(n * rate - a * half, a * half);
    PlayCue(scene(), Cue::CoinPickUp);
    LiftPiles(other);
    if (flight) flight->Launch(gameObject()->transform().position());
    *c.units = 0;
    *c.anger = 0;
}

}  // namespace fc
