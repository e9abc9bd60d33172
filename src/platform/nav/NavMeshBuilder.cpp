/*
 * Turns ground and obstacle boxes into a NavMesh. Build makes a triangle soup of the ground, fits
 * a grid around it, voxelises and filters it, then takes the compact heightfield through obstacle
 * marking, erosion, regions, contours and polygons to a Detour tile, which NavMesh::Adopt takes
 * over. Each stage reads what the one before left behind, so their order is fixed. InputKey
 * digests the same settings and boxes, along with the versions, and so identifies a result without
 * building it.
 */
#include "platform/nav/NavMeshBuilder.h"

/// Single-tile Recast pipeline: ground boxes are rasterised as solids, obstacle footprints are
/// marked unwalkable before erosion so that agents keep their radius from them, and every
/// polygon gets flag 1 (Detour's default filter rejects polygons without flags).

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace fc {

namespace {

// The most Detour accepts (DT_VERTS_PER_POLYGON); dtCreateNavMeshData refuses a larger value.
constexpr int kVertsPerPoly = 6;

// Recast objects must go back through their own free functions; the overloads let one deleter type
// serve each kind.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using RcPtr = std::unique_ptr<T, RecastFree>;

/// Triangle soup of the ground solids, each triangle wound so its normal points out of its box.
struct Soup {
    std::vector<float> verts;
    std::vector<int> tris;

    // Recast judges slope by the triangle's normal, so a top face wound the wrong way would point
    // down and count as unwalkable. b and c are taken by value so that they can be swapped.
    void AddTriangle(const Vec3& a, Vec3 b, Vec3 c, const Vec3& outward) {
        if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) std::swap(b, c);
        // Vertices are not shared between triangles: a box adds 6 quads, which make 12 triangles
        // and 36 vertices.
        const int base = static_cast<int>(verts.size() / 3);
        for (const Vec3& v : {a, b, c})
            verts.insert(verts.end(), {v.x, v.y, v.z});
        tris.insert(tris.end(), {base, base + 1, base + 2});
    }
    void AddBox(const NavBox& box) {
        const float half = box.size.y * 0.5f;
        const std::vector<Vec3> bottom = NavBoxFootprint(box, box.center.y - half);
        const std::vector<Vec3> top = NavBoxFootprint(box, box.center.y + half);
        AddQuad(top[0], top[1], top[2], top[3], box.center);
        AddQuad(bottom[0], bottom[1], bottom[2], bottom[3], box.center);
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            AddQuad(bottom[i], bottom[j], top[j], top[i], box.center);
        }
    }
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& center) {
        // The direction from the box centre to the quad's centre, which is outward for a face of a
        // solid box. A box of no height gives zero for its top, and the winding is then left as it
        // came.
        const Vec3 outward = (a + b + c + d) * 0.25f - center;
        AddTriangle(a, b, c, outward);
        AddTriangle(a, c, d, outward);
    }
};

struct Bounds {
    float min[3];
    float max[3];
};

Bounds GroundBounds(const std::vector<NavBox>& ground, const NavMeshSettings& s) {
    // Starts inside out, so the first corner replaces every limit.
    Bounds b{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    for (const NavBox& box : ground) {
        const float half = box.size.y * 0.5f;
        for (float y : {box.center.y - half, box.center.y + half})
            for (const Vec3& c : NavBoxFootprint(box, y))
                for (int k = 0; k < 3; ++k) {
                    b.min[k] = std::min(b.min[k], c[k]);
                    b.max[k] = std::max(b.max[k], c[k]);
                }
    }
    // Room above the highest ground for the agent, and a cell of margin around.
    b.max[1] += s.agentHeight + s.cellHeight;
    for (int k : {0, 2}) {
        b.min[k] -= s.cellSize;
        b.max[k] += s.cellSize;
    }
    // Put the lowest ground top just under a voxel boundary: Recast rounds span tops up, so
    // walking heights then match that ground instead of floating a cell above it.
    float lowestTop = 1e30f;
    // Just one height can be lined up with the grid; higher ground may still read up to a cell too
    // high.
    for (const NavBox& box : ground)
        lowestTop = std::min(lowestTop, box.center.y + box.size.y * 0.5f);
    // With a top at 0, a bottom at -0.2 and cells of 0.1, this gives 2 + 1 = 3 cells, and the
    // floor moves to -0.2999. The top then lies 2.999 cells up and rounds to 3, which is 0.0001
    // above the real ground. The extra cell keeps the new floor below the old one.
    const float cellsBelow = std::ceil((lowestTop - b.min[1]) / s.cellHeight) + 1.0f;
    b.min[1] = lowestTop - (cellsBelow - 0.001f) * s.cellHeight;
    return b;
}

std::unique_ptr<NavMesh> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return nullptr;
}

}  // namespace

// Corners run around the rectangle, with Vec2's second value as z. AddBox pairs bottom and top
// corners by index, and rcMarkConvexPolyArea needs them in outline order, so keep this sequence.
std::vector<Vec3> NavBoxFootprint(const NavBox& box, float y) {
    const Quat rot = Euler(Vec3(0.0f, box.yaw, 0.0f));
    const float hx = box.size.x * 0.5f, hz = box.size.z * 0.5f;
    std::vector<Vec3> out;
    for (const Vec2& c : {Vec2(-hx, -hz), Vec2(hx, -hz), Vec2(hx, hz), Vec2(-hx, hz)}) {
        Vec3 p = box.center + rot * Vec3(c.x, 0.0f, c.y);
        p.y = y;
        out.push_back(p);
    }
    return out;
}

NavMeshBuilder& NavMeshBuilder::AddGround(const NavBox& box) {
    ground_.push_back(box);
    return *this;
}

NavMeshBuilder& NavMeshBuilder::AddGroundRect(const Vec2& minXZ, const Vec2& maxXZ, float y) {
    // The slab gets real thickness so that its top has an outward direction, and it hangs below y:
    // for y = 0 and cells of 0.1 it is 0.2 thick, centred at -0.1, with its top at 0.
    const float thickness = std::max(settings_.cellHeight * 2.0f, 0.2f);
    NavBox box;
    box.center = Vec3((minXZ.x + maxXZ.x) * 0.5f, y - thickness * 0.5f, (minXZ.y + maxXZ.y) * 0.5f);
    box.size = Vec3(std::fabs(maxXZ.x - minXZ.x), thickness, std::fabs(maxXZ.y - minXZ.y));
    return AddGround(box);
}

NavMeshBuilder& NavMeshBuilder::AddObstacle(const NavBox& box) {
    obstacles_.push_back(box);
    return *this;
}

namespace {

/// Voxel sizes of the settings, in cells.
struct Cells {
    int height, climb, radius, edge, minArea, mergeArea;
};

// Headroom and radius round up and climb rounds down, so rounding errs on the strict side. The
// defaults give height 18, climb 4, radius 2 and edge 60; the region sizes are side lengths,
// squared here to areas of 16 and 400 cells.
Cells ToCells(const NavMeshSettings& s) {
    return {static_cast<int>(std::ceil(s.agentHeight / s.cellHeight)),
            static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight)),
            static_cast<int>(std::ceil(s.agentRadius / s.cellSize)),
            static_cast<int>(s.maxEdgeLength / s.cellSize),
            s.minRegionSize * s.minRegionSize,
            s.mergeRegionSize * s.mergeRegionSize};
}

bool Voxelise(rcContext& ctx, const Soup& soup, const Bounds& b, const NavMeshSettings& s,
              const Cells& c, rcHeightfield& hf) {
    int w = 0, h = 0;
    rcCalcGridSize(b.min, b.max, s.cellSize, &w, &h);
    if (!rcCreateHeightfield(&ctx, hf, w, h, b.min, b.max, s.cellSize, s.cellHeight)) return false;
    const int nv = static_cast<int>(soup.verts.size() / 3);
    const int nt = static_cast<int>(soup.tris.size() / 3);
    // Zero is Recast's unwalkable area; the marking call changes just those triangles that are
    // flat enough.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, s.agentMaxSlope, soup.verts.data(), nv, soup.tris.data(), nt,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, soup.verts.data(), nv, soup.tris.data(), areas.data(), nt, hf,
                              c.climb))
        return false;
    // This filter makes low steps walkable again when they are within climb of walkable ground
    // below. It comes before the two that remove spans, since it could otherwise bring back what
    // they took out.
    rcFilterLowHangingWalkableObstacles(&ctx, c.climb, hf);
    rcFilterLedgeSpans(&ctx, c.height, c.climb, hf);
    rcFilterWalkableLowHeightSpans(&ctx, c.height, hf);
    return true;
}

void MarkObstacles(rcContext& ctx, const std::vector<NavBox>& obstacles, const NavMeshSettings& s,
                   rcCompactHeightfield& chf) {
    // Obstacles are never rasterised, so their tops do not become ground. With default settings, a
    // box 1 high standing on y = 0 clears surfaces from -0.5 to 1.0; floors well above it stay
    // walkable.
    for (const NavBox& box : obstacles) {
        const float half = box.size.y * 0.5f;
        // Reach down past the ground the obstacle stands on.
        const float bottom = box.center.y - half - s.agentMaxClimb - s.cellHeight;
        const float top = box.center.y + half;
        std::vector<float> verts;
        for (const Vec3& p : NavBoxFootprint(box, bottom))
            verts.insert(verts.end(), {p.x, p.y, p.z});
        rcMarkConvexPolyArea(&ctx, verts.data(), 4, bottom, top, RC_NULL_AREA, chf);
    }
}

// The Detour tile of the polygon mesh, allocated with dtAlloc; nullptr on failure.
unsigned char* ToDetour(rcPolyMesh& pmesh, const rcPolyMeshDetail& dmesh, const NavMeshSettings& s,
                        int& size) {
    for (int i = 0; i < pmesh.npolys; ++i)
        pmesh.flags[i] = 1;
    // Fields left at zero mean no off-mesh links and tile position 0,0, which suits a mesh of one
    // tile.
    dtNavMeshCreateParams p{};
    p.verts = pmesh.verts;
    p.vertCount = pmesh.nverts;
    p.polys = pmesh.polys;
    p.polyAreas = pmesh.areas;
    p.polyFlags = pmesh.flags;
    p.polyCount = pmesh.npolys;
    p.nvp = pmesh.nvp;
    p.detailMeshes = dmesh.meshes;
    p.detailVerts = dmesh.verts;
    p.detailVertsCount = dmesh.nverts;
    p.detailTris = dmesh.tris;
    p.detailTriCount = dmesh.ntris;
    // These three are in world units, unlike the cell counts given to Recast. The vertices are
    // still in cells, and cs, ch and bmin let Detour scale them back.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    rcVcopy(p.bmin, pmesh.bmin);
    rcVcopy(p.bmax, pmesh.bmax);
    p.cs = pmesh.cs;
    p.ch = pmesh.ch;
    // Lets nearest-polygon queries walk a bounding-box tree instead of testing every polygon.
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return nullptr;
    return data;
}

}  // namespace

namespace {

// FNV-1a over the bytes of plain values.
struct Digest {
    uint64_t value = 14695981039346656037ull;
    template <typename T>
    void Add(const T& v) {
        // Hashes raw memory, so T must have no padding and no pointers; structs go in field by
        // field. Values that compare equal but differ in bits, such as 0.0 and -0.0, give
        // different keys.
        const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
        for (size_t i = 0; i < sizeof(T); ++i)
            value = (value ^ bytes[i]) * 1099511628211ull;
    }
    // Being no template, this overload wins for box lists, where the bytewise one would hash the
    // vector's pointers.
    void Add(const std::vector<NavBox>& boxes) {
        // The count marks where a list ends: two grounds and one obstacle differ from one ground
        // and two obstacles, even with the same three boxes.
        Add(boxes.size());
        for (const NavBox& b : boxes) {
            Add(b.center);
            Add(b.size);
            Add(b.yaw);
        }
    }
};

// Bumped whenever the pipeline above changes what it makes of the same inputs.
constexpr uint32_t kPipelineVersion = 1;

}  // namespace

uint64_t NavMeshBuilder::InputKey() const {
    Digest d;
    d.Add(kPipelineVersion);
    // A Detour with another tile format gets other keys, as its tiles would not be
    // interchangeable.
    d.Add(DT_NAVMESH_VERSION);
    const NavMeshSettings& s = settings_;
    for (float f : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxClimb,
                    s.agentMaxSlope, s.maxEdgeLength, s.maxSimplificationError})
        d.Add(f);
    d.Add(s.minRegionSize);
    d.Add(s.mergeRegionSize);
    d.Add(s.queryExtents);
    // Order counts: the same boxes added in another sequence give another key.
    d.Add(ground_);
    d.Add(obstacles_);
    return d.value;
}

std::unique_ptr<NavMesh> NavMeshBuilder::Build(std::string* error) const {
    if (ground_.empty()) return Fail(error, "no walkable ground");
    const NavMeshSettings& s = settings_;
    const Cells c = ToCells(s);
    Soup soup;
    for (const NavBox& box : ground_)
        soup.AddBox(box);
    const Bounds b = GroundBounds(ground_, s);
    // False turns off Recast's logging and timers; failures are reported through error instead.
    rcContext ctx(false);

    // Owned from the start, so each early return below releases all the stages.
    RcPtr<rcHeightfield> hf(rcAllocHeightfield());
    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    RcPtr<rcContourSet> cset(rcAllocContourSet());
    RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!Voxelise(ctx, soup, b, s, c, *hf)) return Fail(error, "rasterising failed");
    if (!rcBuildCompactHeightfield(&ctx, c.height, c.climb, *hf, *chf))
        return Fail(error, "compact heightfield failed");
    MarkObstacles(ctx, obstacles_, s, *chf);
    // Region building needs the distance field, which in turn must see the eroded area. The border
    // size is 0 because there are no neighbouring tiles.
    if (!rcErodeWalkableArea(&ctx, c.radius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, c.minArea, c.mergeArea))
        return Fail(error, "regions failed");
    // Detail heights are sampled every 6 cells, 1.2 units by default, and may be off by one cell
    // height.
    if (!rcBuildContours(&ctx, *chf, s.maxSimplificationError, c.edge, *cset) ||
        !rcBuildPolyMesh(&ctx, *cset, kVertsPerPoly, *pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, s.cellSize * 6.0f, s.cellHeight, *dmesh))
        return Fail(error, "polygon mesh failed");
    // The stages can succeed and still leave nothing, for example when obstacles cover all the
    // ground or erosion eats a strip narrower than twice the agent radius.
    if (pmesh->npolys == 0) return Fail(error, "nothing walkable");
    int size = 0;
    unsigned char* data = ToDetour(*pmesh, *dmesh, s, size);
    // A failed Adopt has already released data, so freeing it here would be a double free.
    std::unique_ptr<NavMesh> mesh = data ? NavMesh::Adopt(s, data, size) : nullptr;
    if (!mesh) return Fail(error, "detour mesh failed");
    return mesh;
}

}  // namespace fc
