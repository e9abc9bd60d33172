#include "platform/physics/ShapeRaycast.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fc {

namespace {

// Entry of the ray into the box of half extents `e` about the origin (ray in the box's frame).
bool RayBox(const btVector3& o, const btVector3& d, const btVector3& e, btScalar maxT, btScalar& t,
            btVector3& normal) {
    btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) {
            if (std::abs(o[i]) > e[i]) return false;
            continue;
        }
        btScalar t0 = (-e[i] - o[i]) / d[i], t1 = (e[i] - o[i]) / d[i];
        btScalar s = -1;  // entering through the face on the negative side
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            side = s;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    // Starting inside (or with no face crossed) is no hit.
    if (axis < 0 || enter < 0 || enter > maxT) return false;
    t = enter;
    normal = btVector3(0, 0, 0);
    normal[axis] = side;
    return true;
}

// First entry of the ray into the sphere of radius `r` at `c`.
bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& c, btScalar r,
               btScalar maxT, btScalar& t, btVector3& normal) {
    const btVector3 m = o - c;
    const btScalar b = m.dot(d), cc = m.dot(m) - r * r;
    if (cc < 0) return false;  // inside
    const btScalar disc = b * b - cc;
    if (disc < 0 || b > 0) return false;
    const btScalar hit = -b - std::sqrt(disc);
    if (hit < 0 || hit > maxT) return false;
    t = hit;
    normal = (o + d * hit - c) / r;
    return true;
}

// First entry into the capsule standing on local Y (ray in its frame), core from -h to +h.
bool RayCapsule(const btVector3& o, const btVector3& d, btScalar r, btScalar h, btScalar maxT,
                btScalar& t, btVector3& normal) {
    // Inside: closer than the radius to the core segment.
    const btScalar y = std::clamp(o.y(), -h, h);
    if ((o - btVector3(0, y, 0)).length2() < r * r) return false;
    bool hit = false;
    // The side: the infinite cylinder, entered within the core's height.
    const btScalar a = d.x() * d.x() + d.z() * d.z();
    if (a > 0) {
        const btScalar b = o.x() * d.x() + o.z() * d.z();
        const btScalar c = o.x() * o.x() + o.z() * o.z() - r * r;
        const btScalar disc = b * b - a * c;
        if (disc >= 0) {
            const btScalar s = (-b - std::sqrt(disc)) / a;
            const btScalar at = o.y() + d.y() * s;
            if (s >= 0 && s <= maxT && at >= -h && at <= h) {
                t = s;
                normal = btVector3(o.x() + d.x() * s, 0, o.z() + d.z() * s) / r;
                hit = true;
            }
        }
    }
    // The caps.
    for (btScalar cy : {-h, h}) {
        btScalar s = 0;
        btVector3 n;
        if (RaySphere(o, d, btVector3(0, cy, 0), r, hit ? t : maxT, s, n) && (!hit || s < t)) {
            t = s;
            normal = n;
            hit = true;
        }
    }
    return hit;
}

}  // namespace

bool RayHitsShape(const PlacedShape& shape, const btVector3& from, const btVector3& dir,
                  btScalar maxT, btScalar& t, btVector3& normal) {
    if (shape.kind == ShapeKind::Sphere)
        return RaySphere(from, dir, shape.pose.getOrigin(), shape.radius, maxT, t, normal);
    // Boxes and capsules are met in their own frame.
    const btVector3 o = shape.pose.invXform(from);
    const btVector3 d = shape.pose.getBasis().transpose() * dir;
    btVector3 local;
    const bool hit = shape.kind == ShapeKind::Box
                         ? RayBox(o, d, shape.halfExtents, maxT, t, local)
                         : RayCapsule(o, d, shape.radius, shape.halfHeight, maxT, t, local);
    if (hit) normal = shape.pose.getBasis() * local;
    return hit;
}

}  // namespace fc
