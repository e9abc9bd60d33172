/*
 * Launch projects the pick-up and the counter into canvas points once, then queues a flight for
 * each idle disc it finds. Update advances the queued flights, moves and shrinks their discs, and
 * drops them on arrival. A disc's active flag is the shared state: it marks the disc as taken and
 * keeps its flight in the list.
 */
#include "ui/CoinFlight.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Trig.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace fc {

GameObject* CoinFlight::IdleCoin() const {
    for (GameObject* c : coins)
        if (c && !c->activeSelf()) return c;
    return nullptr;
}

void CoinFlight::Launch(const Vec3& from) {
    if (!camera || !target) return;
    const Vec3 screen = camera->WorldToScreenPoint(from);
    if (screen.z <= 0.0f) return;  // behind the camera: nothing to fly from
    const CanvasMetrics m = CanvasMetrics::For(camera->screenSize);
    const Vec2 goal = Vec2(target->LocalToScreen(m) * glm::vec3(0.0f, 0.0f, 1.0f));
    const Vec2 start = camera->ScreenPointToCanvas(Vec2(screen));
    const Vec2 end = camera->ScreenPointToCanvas(goal);
    for (int i = 0; i < kCoinsPerPickUp; ++i) {
        GameObject* coin = IdleCoin();
        if (!coin) return;
        // Activated at once, though its turn may come later, so that the next IdleCoin call passes
        // over it.
        coin->SetActive(true);
        if (auto* rt = coin->GetComponent<RectTransform>()) rt->SetAnchoredPosition(start);
        coin->transform().localScale = Vec3(0.0f);
        // The negative start time staggers the discs: the sixth begins at -0.30 s and so lands
        // 0.85 s after the launch.
        flights_.push_back({coin, start, end, -kGapSeconds * static_cast<float>(i)});
    }
}

void CoinFlight::Update(float dt) {
    for (Flight& f : flights_) {
        f.t += dt;
        const float k = std::clamp(f.t / kFlightSeconds, 0.0f, 1.0f);
        // Out of the pick-up with a hop, easing into the counter.
        const float ease = 1.0f - (1.0f - k) * (1.0f - k);
        const Vec2 hop(0.0f, 120.0f * Sin(k * 3.14159265f));
        if (auto* rt = f.coin->GetComponent<RectTransform>())
            rt->SetAnchoredPosition(f.from + (f.to - f.from) * ease + hop);
        f.coin->transform().localScale = Vec3(f.t < 0.0f ? 0.0f : 1.0f - 0.4f * k);
        if (k >= 1.0f) f.coin->SetActive(false);
    }
    // Switching a disc off is what ends its flight.
    flights_.erase(std::remove_if(flights_.begin(), flights_.end(),
                                  [](const Flight& f) { return !f.coin->activeSelf(); }),
                   flights_.end());
}

}  // namespace fc
