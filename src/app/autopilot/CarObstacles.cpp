#include "app/autopilot/CarObstacles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "app/autopilot/TriggerBox.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "station/Station.h"

namespace fc {

namespace {

constexpr float kEps = 1e-4f;
constexpr float kCornerOut = 0.05f;
// Grid of candidate points across a trigger box, per side.
constexpr int kSamples = 9;
// How many cars one stretch of a route may be bent around.
constexpr int kMaxDepth = 4;

Vec2 Flat(const Vec3& v) {
    return Vec2(v.x, v.z);
}

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// The solid body box of a car (on its root), as a footprint grown by `grow`.
// Height the attendant needs to pass under something.
constexpr float kHeadroom = 2.0f;

// The last enabled solid box of `boxes` (a car's root boxes, in order).
const BoxCollider* BodyBox(const std::vector<const BoxCollider*>& boxes) {
    const BoxCollider* box = nullptr;
    for (const BoxCollider* b : boxes)
        if (!b->isTrigger && b->enabled()) box = b;
    return box;
}

bool FootprintOf(const GameObject* car, const BoxCollider* box, float grow, Footprint& out) {
    if (!box) return false;
    const Transform& t = car->transform();
    // Each read once: they walk the parent chain, and the car stands still meanwhile.
    const Vec3 lossy = t.lossyScale();
    const Vec3 scale = glm::abs(lossy);
    const Quat rot = t.rotation();
    const Vec3 centre = t.position() + rot * (box->center * lossy);
    // A car up on the lift is walked under, not round.
    const float bottom = centre.y - std::abs(box->size.y * scale.y) * 0.5f;
    if (bottom > kHeadroom) return false;
    out.centre = Flat(centre);
    out.axisX = glm::normalize(Flat(rot * Vec3(1, 0, 0)) + Vec2(kEps, 0.0f));
    out.axisZ = Vec2(-out.axisX.y, out.axisX.x);
    out.half =
        Vec2(std::abs(box->size.x * scale.x), std::abs(box->size.z * scale.z)) * 0.5f + Vec2(grow);
    return true;
}

// Farthest a point inside `f` lies from its centre, with room for rounding.
float Radius(const Footprint& f) {
    return glm::length(f.half) + 0.01f;
}

}  // namespace

bool Footprint::Contains(const Vec2& p, float depth) const {
    const Vec2 d = p - centre;
    return std::abs(glm::dot(d, axisX)) < half.x - depth &&
           std::abs(glm::dot(d, axisZ)) < half.y - depth;
}

bool Footprint::Crosses(const Vec2& a, const Vec2& b) const {
    // Liang-Barsky clip of a-b against the box in its own frame.
    const Vec2 p(glm::dot(a - centre, axisX), glm::dot(a - centre, axisZ));
    const Vec2 d(glm::dot(b - a, axisX), glm::dot(b - a, axisZ));
    float t0 = 0.0f, t1 = 1.0f;
    for (int k = 0; k < 2; ++k) {
        const float lo = -half[k] - p[k], hi = half[k] - p[k];
        if (std::abs(d[k]) < kEps) {
            if (lo >= 0.0f || hi <= 0.0f) return false;
            continue;
        }
        float ta = lo / d[k], tb = hi / d[k];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t1 - t0 <= kEps) return false;
    }
    return true;
}

std::vector<Vec2> Footprint::Corners() const {
    // A little outside, so that a route along an edge does not count as crossing it.
    const Vec2 x = axisX * (half.x + kCornerOut), z = axisZ * (half.y + kCornerOut);
    return {centre - x - z, centre + x - z, centre + x + z, centre - x + z};
}

CarObstacles::CarObstacles(const Station& station, const NavMesh* mesh)
    : st_(station), mesh_(mesh) {}

void CarObstacles::Refresh() {
    cars_.clear();
    if (st_.cars.empty()) return;
    const uint64_t tree = st_.cars.front().root->scene().treeVersion();
    if (tree != boxesAt_ || boxes_.size() != st_.cars.size()) {
        // The boxes on each car's root, found again only when the scene's objects change.
        boxes_.assign(st_.cars.size(), {});
        for (size_t i = 0; i < st_.cars.size(); ++i)
            for (const auto& c : st_.cars[i].root->components()) {
                if (c->asBehaviour()) continue;  // colliders are no behaviours: spare the cast
                if (const auto* b = dynamic_cast<const BoxCollider*>(c.get()))
                    boxes_[i].push_back(b);
            }
        boxesAt_ = tree;
    }
    footprints_.resize(st_.cars.size());
    for (size_t i = 0; i < st_.cars.size(); ++i) {
        const GameObject* root = st_.cars[i].root;
        if (!root->activeInHierarchy()) continue;
        const BoxCollider* box = BodyBox(boxes_[i]);
        if (!box) continue;
        // A car that stands as it stood keeps its footprint (a parked car for minutes).
        Kept& k = footprints_[i];
        if (k.box != box || !k.pose.Same(root) ||
            std::memcmp(&k.center, &box->center, sizeof(Vec3)) != 0 ||
            std::memcmp(&k.size, &box->size, sizeof(Vec3)) != 0) {
            k.box = box;
            k.pose.Take(root);
            k.center = box->center;
            k.size = box->size;
            k.has = FootprintOf(root, box, kClearance, k.footprint);
        }
        if (k.has) cars_.push_back(k.footprint);
    }
}

bool CarObstacles::Clear(const Vec2& p) const {
    for (const Footprint& f : cars_)
        if (f.Contains(p)) return false;
    return true;
}

bool CarObstacles::ClearOf(const std::vector<const Footprint*>& near, const Vec2& p) {
    for (const Footprint* f : near)
        if (f->Contains(p)) return false;
    return true;
}

bool CarObstacles::Walkable(const Vec2& p, float y) const {
    if (!mesh_) return true;
    Vec3 on;
    if (!mesh_->SamplePosition(Vec3(p.x, y, p.y), on)) return false;
    return glm::length(Flat(on) - p) < 0.05f;
}

std::vector<Vec3> CarObstacles::BendAround(const std::vector<Vec3>& path) const {
    if (path.size() < 2 || cars_.empty()) return path;
    std::vector<Vec3> out{path.front()};
    for (size_t i = 1; i < path.size(); ++i) {
        Detour(out.back(), path[i], out, 0);
        out.push_back(path[i]);
    }
    return out;
}

// Appends the corners that take a-b around the first car it crosses (not b itself).
bool CarObstacles::Detour(Vec3 a, Vec3 b, std::vector<Vec3>& out, int depth) const {
    const Vec2 fa = Flat(a), fb = Flat(b);
    const Footprint* hit = nullptr;
    for (const Footprint& f : cars_)
        if (!f.Contains(fa, kDeep) && !f.Contains(fb, kDeep) && f.Crosses(fa, fb)) hit = &f;
    if (!hit || depth >= kMaxDepth) return false;
    const std::vector<Vec2> corners = hit->Corners();
    // Round the car on the side whose corners make the shorter walk.
    float best = std::numeric_limits<float>::max();
    std::vector<Vec2> via;
    const Vec2 side = fb - fa;
    for (int dir : {1, -1}) {
        std::vector<Vec2> chain;
        float len = 0.0f;
        Vec2 at = fa;
        bool ok = true;
        for (int k = 0; k < 4; ++k) {
            const int idx = dir > 0 ? k : 3 - k;
            const Vec2 c = corners[static_cast<size_t>(idx)];
            if (Cross(side, c - fa) * static_cast<float>(dir) < 0.0f) continue;
            if (!Walkable(c, a.y)) ok = false;
            chain.push_back(c);
        }
        // Order the chosen corners along the way from a to b; stable, so ties keep their order
        // with any standard library (a phone's libc++ sorts ties differently).
        std::stable_sort(chain.begin(), chain.end(), [&](const Vec2& p, const Vec2& q) {
            return glm::dot(p - fa, side) < glm::dot(q - fa, side);
        });
        for (const Vec2& c : chain) {
            len += glm::length(c - at);
            at = c;
        }
        len += glm::length(fb - at);
        if (ok && !chain.empty() && len < best) {
            best = len;
            via = chain;
        }
    }
    if (via.empty()) return false;
    for (const Vec2& c : via) {
        const Vec3 p(c.x, a.y, c.y);
        Detour(out.back(), p, out, depth + 1);
        out.push_back(p);
    }
    return true;
}

Vec3 CarObstacles::FreePointIn(const PlacedBox& box, const Vec3& from, float margin,
                               const Vec3& fallback) const {
    if (Clear(Flat(fallback))) return fallback;
    const Quat& rot = box.rotation;
    const Vec3& centre = box.centre;
    const Vec3& half = box.half;
    const float rx = std::max(0.0f, half.x - margin), rz = std::max(0.0f, half.z - margin);
    // Only the cars that can reach into the box are asked about each point.
    const float reach = glm::length(Vec2(rx, rz)) + 0.01f;
    near_.clear();
    for (const Footprint& f : cars_)
        if (glm::length(f.centre - Flat(centre)) <= reach + Radius(f)) near_.push_back(&f);
    std::vector<std::pair<float, Vec3>>& clear = clear_;
    clear.clear();
    for (int i = 0; i < kSamples; ++i) {
        for (int k = 0; k < kSamples; ++k) {
            const float u = static_cast<float>(i) / (kSamples - 1) * 2.0f - 1.0f;
            const float v = static_cast<float>(k) / (kSamples - 1) * 2.0f - 1.0f;
            Vec3 p = centre + rot * Vec3(u * rx, 0.0f, v * rz);
            p.y = from.y;
            if (ClearOf(near_, Flat(p))) clear.emplace_back(glm::length(Flat(p) - Flat(from)), p);
        }
    }
    if (clear.empty()) return fallback;
    // Nearest first, ties in grid order; only the first clear one is asked of the mesh, and
    // that one nearly always answers, so the nearest untried is picked rather than all sorted.
    tried_.assign(clear.size(), false);
    for (size_t n = 0; n < clear.size(); ++n) {
        size_t best = clear.size();
        for (size_t i = 0; i < clear.size(); ++i)
            if (!tried_[i] && (best == clear.size() || clear[i].first < clear[best].first))
                best = i;
        if (Walkable(Flat(clear[best].second), from.y)) return clear[best].second;
        tried_[best] = true;
    }
    // The mesh keeps a walker's radius off the islands, which can close the gap between an island
    // and a car parked close to it; a free point there is still a place to stand.
    size_t nearest = 0;
    for (size_t i = 1; i < clear.size(); ++i)
        if (clear[i].first < clear[nearest].first) nearest = i;
    return clear[nearest].second;
}

}  // namespace fc
