#pragma once
/// The parked and queuing customer cars as the attendant must walk around them: the navigation
/// mesh knows the station's fixed obstacles only, so a route from it may cut through a car at a
/// pump. This bends such a route around each car's body box (grown by the attendant's radius),
/// and finds a place inside a trigger that no car covers.

#include <cstdint>
#include <utility>
#include <vector>

#include "cars/ChainPose.h"
#include "platform/base/Math.h"

namespace fc {

class BoxCollider;
class GameObject;
class NavMesh;
struct PlacedBox;
struct Station;

/// A rectangle on the ground: centre, unit axes and half sizes along them.
struct Footprint {
    Vec2 centre{0.0f};
    Vec2 axisX{1.0f, 0.0f};
    Vec2 axisZ{0.0f, 1.0f};
    Vec2 half{0.5f};

    /// `p` lies inside, by more than `depth`.
    bool Contains(const Vec2& p, float depth = 0.0f) const;
    /// The open segment a-b passes through the inside (touching an edge does not count).
    bool Crosses(const Vec2& a, const Vec2& b) const;
    /// The four corners, in order around the rectangle.
    std::vector<Vec2> Corners() const;
};

class CarObstacles {
public:
    /// Room kept between the attendant's centre and a car's body: its radius and a hair. Fuel
    /// points sit in the narrow gap between a pump island and the car, so no more.
    static constexpr float kClearance = 0.45f;
    /// A point this much inside a grown footprint is in it; less is the attendant touching the
    /// car, and a route from there may still leave along the car.
    static constexpr float kDeep = 0.15f;

    /// `mesh` may be null (every point counts as walkable).
    CarObstacles(const Station& station, const NavMesh* mesh);

    /// Reads where the active customer cars stand now.
    void Refresh();
    /// The route `path` (from its first point) bent around the cars it crosses.
    std::vector<Vec3> BendAround(const std::vector<Vec3>& path) const;
    /// A point inside the trigger box `box`, `margin` inside its walls, that no car covers,
    /// nearest to `from`; `fallback` when there is none.
    Vec3 FreePointIn(const PlacedBox& box, const Vec3& from, float margin,
                     const Vec3& fallback) const;
    /// `p` is clear of every car.
    bool Clear(const Vec2& p) const;

private:
    static bool ClearOf(const std::vector<const Footprint*>& near, const Vec2& p);
    bool Walkable(const Vec2& p, float y) const;
    // By value: `a` is often the last point of `out`, which grows.
    bool Detour(Vec3 a, Vec3 b, std::vector<Vec3>& out, int depth) const;

    const Station& st_;
    const NavMesh* mesh_;
    std::vector<Footprint> cars_;
    // Each car's boxes on its root, in order, as of the scene's tree version `boxesAt_`.
    std::vector<std::vector<const BoxCollider*>> boxes_;
    uint64_t boxesAt_ = 0;
    // Each car's footprint as last worked out, and what it was worked out from.
    struct Kept {
        const BoxCollider* box = nullptr;
        ChainPose pose;
        Vec3 center{0.0f};
        Vec3 size{0.0f};
        bool has = false;
        Footprint footprint;
    };
    std::vector<Kept> footprints_;
    // Scratch of FreePointIn.
    mutable std::vector<const Footprint*> near_;
    mutable std::vector<std::pair<float, Vec3>> clear_;
    mutable std::vector<bool> tried_;
};

}  // namespace fc
