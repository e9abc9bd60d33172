#pragma once
// The car wash in the whole built station (every area open, no service slot taking cars), with
// wash customers only: every car the spawner releases is made a wash customer of the next body
// model in `models`. The attendant is moved through the joystick, or put straight into a zone
// where a test is about the wash and not about walking.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/autopilot/StickSteer.h"
#include "app/autopilot/TriggerBox.h"
#include "cars/CarMovement.h"
#include "cars/CarSpawner.h"
#include "core/GameManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Joystick.h"
#include "service/Wash.h"
#include "service/WashOnay.h"
#include "service/aiscript.h"
#include "station/StationFixture.h"

namespace fc::test {

struct WashWorld {
    StationWorld w;
    Station& st;
    Wash& wash;
    WashOnay& onay;
    std::vector<CarModel> models;
    std::vector<std::uint32_t> trips;
    size_t nextModel = 0;

    /// `cars` wash customers at most, released `interval` seconds apart; the washer stays away
    /// unless `washer`.
    explicit WashWorld(std::vector<CarModel> m = {CarModel::vosvos}, int interval = 1000,
                       bool washer = false)
        : w(OpenStation(interval)),
          st(*w.st),
          wash(*st.wash.wash),
          onay(*st.wash.onay),
          models(std::move(m)) {
        w.OnlySlots({});
        st.customerSpawner->pool.resize(models.size());
        trips.assign(st.cars.size(), 0);
        for (StationWorker& worker : st.workers)
            if (!washer || worker.role != "yikamaci") worker.root->SetActive(false);
        w.scene.Begin();
        Each();
    }

    /// Makes every car just released a wash customer (the test's frame hook).
    void Each() {
        for (size_t i = 0; i < st.cars.size(); ++i) {
            CarMovement& m = *st.cars[i].movement;
            if (!st.cars[i].root->activeSelf() || m.trip == trips[i]) continue;
            trips[i] = m.trip;
            ForceKind(m, 3, models[nextModel++ % models.size()]);
        }
    }

    CarMovement& car(size_t i = 0) { return *st.cars[i].movement; }

    bool RunUntil(const std::function<bool()>& done, float maxSeconds,
                  const std::function<void()>& also = {}) {
        return w.RunUntil(done, maxSeconds, [&] {
            Each();
            if (also) also();
        });
    }

    Vec3 attendant() const { return st.attendant.root->transform().position(); }

    /// Puts the attendant at `p` at once.
    void Place(const Vec3& p) {
        st.attendant.body->SetPosition(p);
        w.Run(0.05f);
    }

    /// Pushes the joystick toward `to` until `done` holds; the stick is let go afterwards.
    bool WalkUntil(const Vec3& to, const std::function<bool()>& done, float maxSeconds) {
        auto steer = [&] {
            const Vec3 d = to - attendant();
            const Camera* cam = st.attendant.camera;
            const Vec2 in = glm::length(Vec2(d.x, d.z)) < 0.2f
                                ? Vec2(0.0f)
                                : StickFor(Vec3(d.x, 0.0f, d.z), cam->forward(), cam->right());
            st.ui.joystick->SetInput(in.x, in.y);
        };
        steer();
        const bool held = RunUntil(done, maxSeconds, steer);
        st.ui.joystick->SetInput(0.0f, 0.0f);
        return held;
    }

    /// A point of a zone's trigger on the attendant's side, well inside it.
    Vec3 Inside(const GameObject* zone) const { return StandPoint(zone, attendant(), 0.6f); }

    bool ConfirmShown() const { return st.wash.confirmPrompt->activeSelf(); }
    bool ButtonShown() const { return st.wash.buttonPrompt->activeSelf(); }
    bool Running() const { return st.wash.machine->enabled(); }

    /// Waits for `car` to stand at the barrier with the prompt shown.
    bool AtBarrier(CarMovement& m, float maxSeconds = 60.0f) {
        return RunUntil([&] { return onay.cm == &m && m.hareketsiz && ConfirmShown(); },
                        maxSeconds);
    }
};

}  // namespace fc::test
