#include "core/takecoin.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "service/Wash.h"
#include "service/benzin.h"
#include "ui/CoinAnimParent.h"

namespace fc {

namespace {

struct Counters {
    int* units = nullptr;
    int* anger = nullptr;
};

}  // namespace

int PickUpRate(const std::string& spotTag) {
    if (spotTag == "coinplanebenzin" || spotTag == "coinplaneelektrikli") return 50;
    if (spotTag == "coinplanelift") return 70;
    if (spotTag == "coinplaneyikama") return 30;
    return 0;
}

void takecoin::OnTriggerEnter(Collider& other) {
    if (!other.gameObject() || other.gameObject()->tag != "Player") return;
    const std::string& tag = gameObject()->tag;
    const int rate = PickUpRate(tag);
    if (rate == 0) return;
    Counters c;
    if (tag == "coinplaneyikama") {
        if (wash) c = {&wash->paramiktari, &wash->angerparamiktari};
    } else if (benzin) {
        c = {&benzin->paramiktari, &benzin->angerparamiktari};
    }
    if (!c.units || *c.units < 1) return;
    const int half = rate / 2;
    const int n = *c.units;
    // Anger units are counted among the coin units; more of them (a damaged save) must not turn
    // the pick-up into a charge on the balance.
    const int a = std::min(*c.anger, n);
    // Without an effect pool nothing could credit the coins: leave them waiting on the spot.
    if (!coinAnimParent) return;
    coinAnimParent->CoinAnim(n * rate - a * half, a * half);
    *c.units = 0;
    *c.anger = 0;
}

}  // namespace fc
