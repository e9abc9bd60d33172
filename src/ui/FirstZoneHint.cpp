/*
 * Each frame this decides whether the arrow and panel show and moves the arrow over the zone; once
 * the level passes 0 it hides both and later updates return at once.
 */
#include "ui/FirstZoneHint.h"

#include <cmath>

#include "core/GameManager.h"
#include "platform/base/Trig.h"
#include "platform/scene/GameObject.h"

namespace fc {

void FirstZoneHint::Update(float dt) {
    if (done_) return;
    // A restored station that already bought its first zone never sees the hint.
    if (!gm || gm->level > 0 || !zone || !zone->activeInHierarchy()) {
        Show(false);
        done_ = gm && gm->level > 0;
        return;
    }
    bool covered = false;
    for (const GameObject* c : covers)
        covered = covered || (c && c->activeInHierarchy());
    Show(!covered);
    clock_ += dt;
    if (!arrow) return;
    // The shifted sine runs 0 to 2 and is halved, so the arrow rises 0 to 0.5 above kArrowHeight
    // and never dips below it.
    const float bob = kBob * 0.5f * (1.0f + Sin(clock_ * kBobRate * 6.28318531f));
    arrow->transform().SetPosition(zone->transform().position() +
                                   Vec3(0.0f, kArrowHeight + bob, 0.0f));
}

void FirstZoneHint::Show(bool on) {
    if (on == showing_) return;
    showing_ = on;
    if (arrow) arrow->SetActive(on);
    if (panel) panel->SetActive(on);
}

}  // namespace fc
