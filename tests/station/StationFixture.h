#pragma once
// The whole station built headless from data/station.json (or a variant of it), stepped at 60
// frames per second, with checks that follow one car along its route: it must stay on road
// surfaces and never overlap a wall, kerb, island, post, tunnel wall or building.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cars/CarGovde.h"
#include "cars/CarMovement.h"
#include "cars/CarSpawner.h"
#include "core/CoinPilePrefab.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "service/benzin.h"
#include "station/Station.h"
#include "support/FrameRunner.h"

namespace fc::test {

/// The shipped station file, parsed; a failure to read it fails the calling test.
inline StationData ShippedStation() {
    StationData d;
    std::string error;
    EXPECT_TRUE(LoadStationData(FORECOURT_DATA_DIR "/station.json", d, error)) << error;
    return d;
}

/// A storage folder of the running test's own, removed afterwards.
struct StationTempDir {
    std::filesystem::path path;
    StationTempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path =
            std::filesystem::temp_directory_path() /
            ("forecourt-station-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
    }
    ~StationTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

struct StationWorld {
    StationTempDir dir;
    HeadlessPlatform platform{dir.path.string()};
    Scene scene;
    std::unique_ptr<Station> st;

    explicit StationWorld(const StationData& data, uint64_t seed = 11)
        : scene(platform.services(), seed) {
        st = BuildStation(scene, data, StationOptions{});
    }

    FrameRunner runner{scene};
    void Run(float seconds) { runner.Run(seconds); }
    /// As the runner's, with `each` run after every frame.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds,
                  const std::function<void()>& each = {}) {
        runner.afterFrame = each;
        const bool held = runner.RunUntil(done, maxSeconds);
        runner.afterFrame = {};
        return held;
    }

    /// Opens exactly the slots whose indices are listed (their areas are all built open).
    void OnlySlots(std::initializer_list<int> open) {
        for (StationSlot& s : st->slots)
            s.slot->SetEnabled(false);
        for (int i : open)
            st->slots[static_cast<size_t>(i)].slot->SetEnabled(true);
    }
};

/// A station file with every area built open (so every island, post and wall stands) and a
/// customer spawner that releases one car at start and then waits `interval` seconds.
inline StationData OpenStation(int interval = 1000) {
    StationData d = ShippedStation();
    d.startLevel = kZoneCount;
    d.spawnInterval = interval + kZoneCount;
    return d;
}

/// Gives a released car the service kind a test needs, with a body model that fits it.
inline void ForceKind(CarMovement& car, int kind, CarModel model) {
    car.yikaticak = ServiceKindOf(kind);
    car.SetupModel(model);
}

/// A car's root box as a rectangle on the ground.
struct GroundBox {
    Vec2 center, axisX, axisZ;
    float halfX = 0, halfZ = 0;
};

inline GroundBox GroundBoxOf(const GameObject& obj, const BoxCollider& box) {
    const Transform& t = obj.transform();
    const Vec3 c = t.TransformPoint(box.center);
    const Vec3 size = box.size * t.lossyScale();
    const Quat q = t.rotation();
    const Vec3 ax = q * Vec3(1, 0, 0);
    const Vec3 az = q * Vec3(0, 0, 1);
    return {Vec2(c.x, c.z), Vec2(ax.x, ax.z), Vec2(az.x, az.z), size.x * 0.5f, size.z * 0.5f};
}

inline bool Overlap(const GroundBox& a, const GroundBox& b) {
    const Vec2 axes[4] = {a.axisX, a.axisZ, b.axisX, b.axisZ};
    for (const Vec2& n : axes) {
        const float ra =
            a.halfX * std::fabs(glm::dot(a.axisX, n)) + a.halfZ * std::fabs(glm::dot(a.axisZ, n));
        const float rb =
            b.halfX * std::fabs(glm::dot(b.axisX, n)) + b.halfZ * std::fabs(glm::dot(b.axisZ, n));
        if (std::fabs(glm::dot(b.center - a.center, n)) > ra + rb) return false;
    }
    return true;
}

inline bool OnRoad(const StationData& d, Vec2 p) {
    for (const SurfaceDef& s : d.surfaces) {
        if (s.kind != SurfaceKind::Road) continue;
        const Vec3 local =
            Euler(Vec3(0, -s.heading, 0)) * Vec3(p.x - s.center.x, 0, p.y - s.center.y);
        if (std::fabs(local.x) <= s.size.x * 0.5f && std::fabs(local.z) <= s.size.y * 0.5f)
            return true;
    }
    return false;
}

/// Follows one car and remembers where it left the road or touched a solid.
struct RouteWatch {
    const Station& st;
    const CustomerCarParts& car;
    std::vector<std::string> faults;

    RouteWatch(const Station& station, const CustomerCarParts& c) : st(station), car(c) {}

    /// Every solid the cars must keep clear of: walls, buildings and the solids of open areas.
    std::vector<std::pair<GameObject*, BoxCollider*>> Solids() const {
        std::vector<std::pair<GameObject*, BoxCollider*>> out;
        std::vector<BoxCollider*> boxes;
        for (GameObject* w : st.walls)
            w->GetComponentsInChildren(boxes, false);
        for (const StationSlot& s : st.slots)
            if (s.area.root) s.area.root->GetComponentsInChildren(boxes, false);
        if (st.wash.area.root) st.wash.area.root->GetComponentsInChildren(boxes, false);
        for (BoxCollider* b : boxes)
            if (!b->isTrigger && b->gameObject()->activeInHierarchy())
                out.emplace_back(b->gameObject(), b);
        return out;
    }

    void Check(double time) {
        if (!car.root->activeInHierarchy() || faults.size() > 500) return;
        const GroundBox me = GroundBoxOf(*car.root, *car.root->GetComponent<BoxCollider>());
        for (auto [obj, box] : Solids())
            if (Overlap(me, GroundBoxOf(*obj, *box)))
                faults.push_back("touches " + obj->name + " at t=" + std::to_string(time));
        const Vec2 corners[4] = {me.center + me.axisX * me.halfX + me.axisZ * me.halfZ,
                                 me.center - me.axisX * me.halfX + me.axisZ * me.halfZ,
                                 me.center + me.axisX * me.halfX - me.axisZ * me.halfZ,
                                 me.center - me.axisX * me.halfX - me.axisZ * me.halfZ};
        for (const Vec2& c : corners)
            if (!OnRoad(st.data, c))
                faults.push_back("leaves the road at (" + std::to_string(c.x) + ", " +
                                 std::to_string(c.y) + ") t=" + std::to_string(time));
    }
};

/// Coin piles drawn within `radius` of a point (piles laid on one another share one root).
inline int PilesNear(const Scene& scene, const Vec3& at, float radius = 0.5f) {
    int coins = 0;
    for (const auto& r : scene.roots()) {
        if (r->tag != "coinplane" || r->destroyPending()) continue;
        const Vec3 d = r->transform().position() - at;
        if (std::sqrt(d.x * d.x + d.z * d.z) <= radius) coins += r->childCount();
    }
    return coins / kCoinsPerPile;
}

}  // namespace fc::test
