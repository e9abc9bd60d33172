#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessSession.h"
#include "core/GameManager.h"
#include "e2e/E2eFolder.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/RectTransform.h"
#include "station/Station.h"
#include "ui/CoinFlight.h"

namespace fc {
namespace {

using test::E2eFolder;
using test::HeadlessOptions;

// Played until the first pick-up: coins leave from the spot and land on the counter's coin,
// then go back to the pool.
TEST(CoinFlight, PickUpsSendCoinsToTheCounter) {
    E2eFolder dir;
    HeadlessSession s(HeadlessOptions(dir, 1, true));
    std::string error;
    ASSERT_TRUE(s.Start(&error)) << error;
    auto* flight = s.station().ui.canvas->GetComponent<CoinFlight>();
    ASSERT_NE(flight, nullptr);
    double t = 0.0;
    while (flight->flying() == 0 && t < 300.0) {
        s.Run(1.0 / 60.0);
        t += 1.0 / 60.0;
    }
    ASSERT_EQ(flight->flying(), CoinFlight::kCoinsPerPickUp) << "no pick-up in " << t << " s";
    GameObject* last = nullptr;
    for (GameObject* c : flight->coins)
        if (c->activeSelf()) last = c;
    ASSERT_NE(last, nullptr);
    // Just before landing the last disc is close to the counter's coin.
    s.Run(CoinFlight::kFlightSeconds + CoinFlight::kGapSeconds * CoinFlight::kCoinsPerPickUp -
          0.05);
    const Camera& cam = *flight->camera;
    const CanvasMetrics m = CanvasMetrics::For(cam.screenSize);
    const Vec2 goal = cam.ScreenPointToCanvas(
        Vec2(flight->target->LocalToScreen(m) * glm::vec3(0.0f, 0.0f, 1.0f)));
    const Vec2 at = last->GetComponent<RectTransform>()->anchoredPosition();
    EXPECT_LT(glm::distance(at, goal), 40.0f)
        << at.x << "," << at.y << " vs " << goal.x << "," << goal.y;
    s.Run(0.5);
    EXPECT_EQ(flight->flying(), 0);
    for (GameObject* c : flight->coins)
        EXPECT_FALSE(c->activeSelf());
}

}  // namespace
}  // namespace fc
