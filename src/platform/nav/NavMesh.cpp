/*
 * Wraps one Detour tile and a query object bound to it, and answers nearest-point and path
 * requests in world space. A tile fresh from the builder and bytes copied by FromTile both end in
 * Adopt, where the tile memory passes to Detour. Path requests first snap both ends to the mesh
 * within the settings' query extents and then search between the polygons found. The const methods
 * share the query object's search state, so path searches on one mesh must not run at the same
 * time.
 */
#include "platform/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <cstring>

namespace fc {

namespace {

// Caps the polygon corridor as well as the corner list. A route through more polygons comes back
// cut short, and FindPath then reports it as unreachable.
constexpr int kMaxPathPolys = 1024;
// Search nodes for one path; running out also gives a partial path, which FindPath turns down.
constexpr int kQueryNodes = 4096;

bool Finite(const Vec3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

NavMesh::NavMesh(const NavMeshSettings& settings, dtNavMesh* mesh, dtNavMeshQuery* query,
                 int polygonCount)
    : settings_(settings), mesh_(mesh), query_(query), polygonCount_(polygonCount) {}

NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMesh> NavMesh::Adopt(const NavMeshSettings& settings, unsigned char* data,
                                        int size) {
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    const bool meshOk = mesh && dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA));
    if (!meshOk) dtFree(data);  // init did not take the data
    if (!meshOk || !query || dtStatusFailed(query->init(mesh, kQueryNodes))) {
        // Both calls accept null, so one branch serves every mix of failures. A mesh that did take
        // the data frees it here as well.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    // The cast selects Detour's public const getTile; on a non-const mesh the private overload
    // would be picked and not compile.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh)->getTile(0);
    const int polys = tile && tile->header ? tile->header->polyCount : 0;
    return std::unique_ptr<NavMesh>(new NavMesh(settings, mesh, query, polys));
}

std::unique_ptr<NavMesh> NavMesh::FromTile(const NavMeshSettings& settings,
                                           const std::vector<unsigned char>& tile) {
    // Detour reads the header before it checks the size.
    if (tile.size() < sizeof(dtMeshHeader)) return nullptr;
    const int size = static_cast<int>(tile.size());
    auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
    if (!data) return nullptr;
    // Detour writes its polygon links into this buffer and later releases it with dtFree, so it
    // cannot work on the caller's vector.
    std::memcpy(data, tile.data(), tile.size());
    return Adopt(settings, data, size);
}

std::vector<unsigned char> NavMesh::TileData() const {
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(0);
    if (!tile || !tile->data) return {};
    return std::vector<unsigned char>(tile->data, tile->data + tile->dataSize);
}

bool NavMesh::SamplePosition(const Vec3& p, Vec3& out) const {
    if (!Finite(p)) return false;
    const dtQueryFilter filter;
    dtPolyRef ref = 0;
    float nearest[3];
    const dtStatus status =
        query_->findNearestPoly(&p.x, &settings_.queryExtents.x, &filter, &ref, nearest);
    // Finding nothing in the search box still counts as success in Detour, with ref left at 0. On
    // false, out keeps its old value.
    if (dtStatusFailed(status) || ref == 0) return false;
    out = Vec3(nearest[0], nearest[1], nearest[2]);
    return true;
}

std::vector<Vec3> NavMesh::FindPath(const Vec3& from, const Vec3& to) const {
    if (!Finite(from) || !Finite(to)) return {};
    const dtQueryFilter filter;
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    const float* ext = &settings_.queryExtents.x;
    if (dtStatusFailed(query_->findNearestPoly(&from.x, ext, &filter, &startRef, start)) ||
        dtStatusFailed(query_->findNearestPoly(&to.x, ext, &filter, &endRef, end)) ||
        startRef == 0 || endRef == 0)
        return {};

    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int polyCount = 0;
    const dtStatus status = query_->findPath(startRef, endRef, start, end, &filter, polys.data(),
                                             &polyCount, kMaxPathPolys);
    // A partial path ends somewhere else: the caller asked for a place it cannot reach.
    if (dtStatusFailed(status) || polyCount == 0 || polys[polyCount - 1] != endRef) return {};

    std::vector<float> corners(kMaxPathPolys * 3);
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(start, end, polys.data(), polyCount, corners.data(),
                                                nullptr, nullptr, &cornerCount, kMaxPathPolys)))
        return {};
    std::vector<Vec3> path;
    path.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    return path;
}

}  // namespace fc
