#include "platform/physics/ShapeOverlap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__SSE__) && !defined(BT_USE_DOUBLE_PRECISION)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

namespace fc {

namespace {
// Added to the rotation terms of the box test so that near-parallel edges (cross products close
// to zero) cannot report a false separation.
constexpr btScalar kParallelSlack = 1e-6f;
}  // namespace

bool BoxesOverlapScalar(const PlacedShape& a, const PlacedShape& b) {
    const btMatrix3x3& A = a.pose.getBasis();
    const btMatrix3x3& B = b.pose.getBasis();
    const btVector3 ea = a.halfExtents, eb = b.halfExtents;
    btScalar R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = A.getColumn(i).dot(B.getColumn(j));
            AbsR[i][j] = std::abs(R[i][j]) + kParallelSlack;
        }
    const btVector3 d = b.pose.getOrigin() - a.pose.getOrigin();
    const btVector3 t(d.dot(A.getColumn(0)), d.dot(A.getColumn(1)), d.dot(A.getColumn(2)));
    for (int i = 0; i < 3; ++i) {
        const btScalar rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
        const btScalar tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::abs(tj) > ra + eb[j]) return false;
    }
    // The nine edge-cross axes A_i × B_j.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            const btScalar rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            const btScalar tl = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::abs(tl) > ra + rb) return false;
        }
    }
    return true;
}

namespace {

btScalar Clamp01(btScalar v) {
    return std::clamp(v, btScalar(0), btScalar(1));
}

// Squared distance between segments p0-p1 and q0-q1 (closest points, degenerate segments too).
btScalar SegmentSegmentDistance2(const btVector3& p0, const btVector3& p1, const btVector3& q0,
                                 const btVector3& q1) {
    constexpr btScalar kTiny = 1e-12f;
    const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const btScalar a = d1.dot(d1), e = d2.dot(d2), f = d2.dot(r);
    btScalar s = 0, t = 0;
    if (a <= kTiny && e <= kTiny) return r.dot(r);
    if (a <= kTiny) {
        t = Clamp01(f / e);
    } else {
        const btScalar c = d1.dot(r);
        if (e <= kTiny) {
            s = Clamp01(-c / a);
        } else {
            const btScalar b = d1.dot(d2), denom = a * e - b * b;
            s = denom > kTiny ? Clamp01((b * f - c * e) / denom) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    const btVector3 gap = (p0 + d1 * s) - (q0 + d2 * t);
    return gap.dot(gap);
}

btScalar PointSegmentDistance2(const btVector3& p, const btVector3& s0, const btVector3& s1) {
    const btVector3 d = s1 - s0;
    const btScalar len2 = d.dot(d);
    const btScalar t = len2 > 0 ? Clamp01((p - s0).dot(d) / len2) : 0;
    const btVector3 gap = p - (s0 + d * t);
    return gap.dot(gap);
}

// Squared distance from a point (in the box's frame) to the box of half extents `e`.
btScalar PointBoxDistance2(const btVector3& p, const btVector3& e) {
    btScalar d2 = 0;
    for (int i = 0; i < 3; ++i) {
        const btScalar over = std::abs(p[i]) - e[i];
        if (over > 0) d2 += over * over;
    }
    return d2;
}

// True when the segment (in the box's frame) meets the box (slab clipping).
bool SegmentHitsBox(const btVector3& p0, const btVector3& p1, const btVector3& e) {
    const btVector3 d = p1 - p0;
    btScalar lo = 0, hi = 1;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) {
            if (std::abs(p0[i]) > e[i]) return false;
            continue;
        }
        btScalar t0 = (-e[i] - p0[i]) / d[i], t1 = (e[i] - p0[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return false;
    }
    return true;
}

// Squared distance from a segment (in the box's frame) to the box: zero when it passes through,
// else the nearest of its ends and of the box's twelve edges.
btScalar SegmentBoxDistance2(const btVector3& p0, const btVector3& p1, const btVector3& e) {
    if (SegmentHitsBox(p0, p1, e)) return 0;
    btScalar best = std::min(PointBoxDistance2(p0, e), PointBoxDistance2(p1, e));
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            btVector3 a, b;
            a[axis] = -e[axis];
            b[axis] = e[axis];
            a[u] = b[u] = (corner & 1) ? e[u] : -e[u];
            a[v] = b[v] = (corner & 2) ? e[v] : -e[v];
            best = std::min(best, SegmentSegmentDistance2(p0, p1, a, b));
        }
    }
    return best;
}

void CapsuleSegment(const PlacedShape& c, btVector3& p0, btVector3& p1) {
    const btVector3 up = c.pose.getBasis().getColumn(1) * c.halfHeight;
    p0 = c.pose.getOrigin() - up;
    p1 = c.pose.getOrigin() + up;
}

#if defined(__SSE__) && !defined(BT_USE_DOUBLE_PRECISION)
__m128 Load(const btVector3& v) {
    return _mm_loadu_ps(&v.x());
}
template <int lane>
__m128 Splat(__m128 v) {
    return _mm_shuffle_ps(v, v, _MM_SHUFFLE(lane, lane, lane, lane));
}
// Lanes 0..2 turned by one and by two: (v1, v2, v0) and (v2, v0, v1).
__m128 Turn1(__m128 v) {
    return _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 0, 2, 1));
}
__m128 Turn2(__m128 v) {
    return _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 1, 0, 2));
}
__m128 Abs(__m128 v) {
    return _mm_and_ps(v, _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF)));
}
// x0 * v0 + x1 * v1 + x2 * v2, added left to right as a dot product adds its terms.
__m128 Sum3(__m128 x0, __m128 v0, __m128 x1, __m128 v1, __m128 x2, __m128 v2) {
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(x0, v0), _mm_mul_ps(x1, v1)), _mm_mul_ps(x2, v2));
}
// One edge-cross family A_i × B_0..2 (lanes j): true lanes are separating axes.
template <int i>
__m128 EdgeAxesApart(__m128 ea, __m128 eb, __m128 t, const __m128 (&r)[3],
                     const __m128 (&absR)[3]) {
    constexpr int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    const __m128 ra =
        _mm_add_ps(_mm_mul_ps(Splat<i1>(ea), absR[i2]), _mm_mul_ps(Splat<i2>(ea), absR[i1]));
    const __m128 rb =
        _mm_add_ps(_mm_mul_ps(Turn1(eb), Turn2(absR[i])), _mm_mul_ps(Turn2(eb), Turn1(absR[i])));
    const __m128 tl = _mm_sub_ps(_mm_mul_ps(Splat<i2>(t), r[i1]), _mm_mul_ps(Splat<i1>(t), r[i2]));
    return _mm_cmpgt_ps(Abs(tl), _mm_add_ps(ra, rb));
}

// BoxesOverlapScalar's fifteen axes three at a time, one per lane: each lane makes the very
// products and sums the scalar test makes, in its order, so the answer is the same for every
// input (a NaN fails no axis in either). Lane 3 is left out.
bool BoxBox(const PlacedShape& a, const PlacedShape& b) {
    const btMatrix3x3& A = a.pose.getBasis();
    const btMatrix3x3& B = b.pose.getBasis();
    const __m128 a0 = Load(A[0]), a1 = Load(A[1]), a2 = Load(A[2]);
    const __m128 b0 = Load(B[0]), b1 = Load(B[1]), b2 = Load(B[2]);
    const __m128 slack = _mm_set1_ps(kParallelSlack);
    // Columns of R (lane i: A's column i against B's column j).
    __m128 rc[3] = {Sum3(a0, Splat<0>(b0), a1, Splat<0>(b1), a2, Splat<0>(b2)),
                    Sum3(a0, Splat<1>(b0), a1, Splat<1>(b1), a2, Splat<1>(b2)),
                    Sum3(a0, Splat<2>(b0), a1, Splat<2>(b1), a2, Splat<2>(b2))};
    const __m128 absC[3] = {_mm_add_ps(Abs(rc[0]), slack), _mm_add_ps(Abs(rc[1]), slack),
                            _mm_add_ps(Abs(rc[2]), slack)};
    const __m128 ea = Load(a.halfExtents), eb = Load(b.halfExtents);
    const __m128 d = _mm_sub_ps(Load(b.pose.getOrigin()), Load(a.pose.getOrigin()));
    const __m128 t = Sum3(Splat<0>(d), a0, Splat<1>(d), a1, Splat<2>(d), a2);
    // A's faces (lane i).
    __m128 apart = _mm_cmpgt_ps(Abs(t), _mm_add_ps(ea, Sum3(Splat<0>(eb), absC[0], Splat<1>(eb),
                                                            absC[1], Splat<2>(eb), absC[2])));
    // Rows of R (lane j) for B's faces and the edges.
    __m128 spare = _mm_setzero_ps();
    _MM_TRANSPOSE4_PS(rc[0], rc[1], rc[2], spare);
    const __m128(&r)[3] = rc;
    const __m128 absR[3] = {_mm_add_ps(Abs(r[0]), slack), _mm_add_ps(Abs(r[1]), slack),
                            _mm_add_ps(Abs(r[2]), slack)};
    const __m128 ra = Sum3(Splat<0>(ea), absR[0], Splat<1>(ea), absR[1], Splat<2>(ea), absR[2]);
    const __m128 tj = Sum3(Splat<0>(t), r[0], Splat<1>(t), r[1], Splat<2>(t), r[2]);
    apart = _mm_or_ps(apart, _mm_cmpgt_ps(Abs(tj), _mm_add_ps(ra, eb)));
    apart = _mm_or_ps(apart, EdgeAxesApart<0>(ea, eb, t, r, absR));
    apart = _mm_or_ps(apart, EdgeAxesApart<1>(ea, eb, t, r, absR));
    apart = _mm_or_ps(apart, EdgeAxesApart<2>(ea, eb, t, r, absR));
    return (_mm_movemask_ps(apart) & 7) == 0;
}
#else
bool BoxBox(const PlacedShape& a, const PlacedShape& b) {
    return BoxesOverlapScalar(a, b);
}
#endif

bool BoxSphere(const PlacedShape& box, const PlacedShape& s) {
    const btVector3 local = box.pose.invXform(s.pose.getOrigin());
    return PointBoxDistance2(local, box.halfExtents) <= s.radius * s.radius;
}

bool BoxCapsule(const PlacedShape& box, const PlacedShape& c) {
    btVector3 p0, p1;
    CapsuleSegment(c, p0, p1);
    p0 = box.pose.invXform(p0);
    p1 = box.pose.invXform(p1);
    // Quick out: apart along one of the box's own axes.
    for (int i = 0; i < 3; ++i) {
        const btScalar reach = box.halfExtents[i] + c.radius;
        if (std::min(p0[i], p1[i]) > reach || std::max(p0[i], p1[i]) < -reach) return false;
    }
    return SegmentBoxDistance2(p0, p1, box.halfExtents) <= c.radius * c.radius;
}

bool CapsuleCapsule(const PlacedShape& a, const PlacedShape& b) {
    btVector3 a0, a1, b0, b1;
    CapsuleSegment(a, a0, a1);
    CapsuleSegment(b, b0, b1);
    const btScalar r = a.radius + b.radius;
    return SegmentSegmentDistance2(a0, a1, b0, b1) <= r * r;
}

bool CapsuleSphere(const PlacedShape& c, const PlacedShape& s) {
    btVector3 p0, p1;
    CapsuleSegment(c, p0, p1);
    const btScalar r = c.radius + s.radius;
    return PointSegmentDistance2(s.pose.getOrigin(), p0, p1) <= r * r;
}

bool SphereSphere(const PlacedShape& a, const PlacedShape& b) {
    const btScalar r = a.radius + b.radius;
    return (a.pose.getOrigin() - b.pose.getOrigin()).length2() <= r * r;
}

}  // namespace

bool ShapesOverlap(const PlacedShape& a, const PlacedShape& b) {
    // Order the pair so that the first kind is the lower one: box, sphere, capsule.
    if (static_cast<int>(a.kind) > static_cast<int>(b.kind)) return ShapesOverlap(b, a);
    switch (a.kind) {
        case ShapeKind::Box:
            if (b.kind == ShapeKind::Box) return BoxBox(a, b);
            return b.kind == ShapeKind::Sphere ? BoxSphere(a, b) : BoxCapsule(a, b);
        case ShapeKind::Sphere:
            return b.kind == ShapeKind::Sphere ? SphereSphere(a, b) : CapsuleSphere(b, a);
        case ShapeKind::Capsule:
            return CapsuleCapsule(a, b);
    }
    return false;
}

}  // namespace fc
