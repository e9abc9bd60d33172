#include "ui/CoinAnimParent.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "ui/CurvedMotionExample.h"

namespace fc {

CurvedMotionExample* CoinAnimParent::ActiveChild() const {
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        GameObject* c = gameObject()->child(i);
        if (c->activeSelf()) continue;
        if (auto* fx = c->GetComponent<CurvedMotionExample>()) return fx;
    }
    return nullptr;
}

GameManager* CoinAnimParent::Ledger() const {
    // Every effect credits the same game state; any of them names it.
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        auto* fx = gameObject()->child(i)->GetComponent<CurvedMotionExample>();
        if (fx && fx->manager) return fx->manager;
    }
    return nullptr;
}

void CoinAnimParent::CoinAnim(int coin, int angercoin) {
    CurvedMotionExample* fx = ActiveChild();
    if (!fx) {
        scene().services().log->Warning(kPoolEmpty);
        // The spot's counters are already cleared: credit now rather than drop the coins.
        if (GameManager* gm = Ledger()) CurvedMotionExample::Credit(*gm, coin, angercoin);
        return;
    }
    fx->coin = coin;
    fx->angercoin = angercoin;
    fx->gameObject()->SetActive(true);
}

}  // namespace fc
