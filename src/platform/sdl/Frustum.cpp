/*
 * Tests bounding spheres against six planes taken from a view-projection matrix; ShapeBounds
 * supplies such spheres for transformed unit boxes.
 */
#include "platform/sdl/Frustum.h"

#include <cmath>

namespace fc {

Frustum::Frustum(const Mat4& m) {
    // Rows of the matrix (glm is column-major: m[column][row]).
    auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vec4 x = row(0), y = row(1), z = row(2), w = row(3);
    // A clip-space point is inside when -w <= x, y, z <= w, so each sum or difference is
    // non-negative inside.
    planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
    // Unit normals make the plane value a distance comparable with a radius.
    for (Vec4& p : planes_) {
        const float len = glm::length(Vec3(p));
        if (len > 0.0f) p /= len;
    }
}

bool Frustum::MayShow(const Vec3& c, float radius) const {
    for (const Vec4& p : planes_)
        if (glm::dot(Vec3(p), c) + p.w < -radius) return false;
    return true;
}

void ShapeBounds(const Mat4& shapeToWorld, Vec3& centre, float& radius) {
    centre = Vec3(shapeToWorld[3]);
    const float a = glm::length(Vec3(shapeToWorld[0]));
    const float b = glm::length(Vec3(shapeToWorld[1]));
    const float c = glm::length(Vec3(shapeToWorld[2]));
    // Half the box's diagonal: edges 2, 3 and 6 give 0.5 * 7 = 3.5.
    radius = 0.5f * std::sqrt(a * a + b * b + c * c);
}

}  // namespace fc
