#pragma once
/// A walkable navigation mesh (Detour) with path and nearest-point queries.

#include <memory>
#include <vector>

#include "platform/base/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace fc {

/// How a mesh is voxelised and which agent it is cut for (world units, degrees).
struct NavMeshSettings {
    /// Horizontal voxel size.
    float cellSize = 0.2f;
    /// Vertical voxel size.
    float cellHeight = 0.1f;
    /// Agents keep this far from walls and obstacles.
    float agentRadius = 0.4f;
    /// Clearance an agent needs under a ceiling.
    float agentHeight = 1.8f;
    /// Highest step an agent climbs.
    float agentMaxClimb = 0.4f;
    /// Steepest walkable slope.
    float agentMaxSlope = 45.0f;
    /// Longest polygon edge along the border.
    float maxEdgeLength = 12.0f;
    /// How far a simplified border may leave the voxel outline, in cells.
    float maxSimplificationError = 1.3f;
    /// Islands smaller than this many cells (side length) are dropped.
    int minRegionSize = 4;
    /// Regions smaller than this (side length in cells) merge into neighbours.
    int mergeRegionSize = 20;
    /// Half size of the box searched around a point to find the mesh under it.
    Vec3 queryExtents{2.0f, 4.0f, 2.0f};
};

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// The settings the mesh was built with.
    const NavMeshSettings& settings() const { return settings_; }
    /// Number of walkable polygons.
    int polygonCount() const { return polygonCount_; }

    /// Corners of the shortest walkable path from `from` to `to`, both snapped to the mesh, start
    /// and end included; empty when either end is off the mesh or `to` cannot be reached.
    std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to) const;
    /// The point of the mesh nearest to `p` within the query extents; false when there is none.
    bool SamplePosition(const Vec3& p, Vec3& out) const;

    /// The mesh's one Detour tile as bytes (what `FromTile` takes back).
    std::vector<unsigned char> TileData() const;
    /// A mesh from tile bytes made by `TileData`, with the settings it was built with; nullptr
    /// when Detour does not accept the bytes.
    static std::unique_ptr<NavMesh> FromTile(const NavMeshSettings& settings,
                                             const std::vector<unsigned char>& tile);

    /// The Detour mesh, for the crowd.
    dtNavMesh* detourMesh() const { return mesh_; }
    /// A query object bound to the mesh.
    dtNavMeshQuery* detourQuery() const { return query_; }

private:
    friend class NavMeshBuilder;
    /// Takes `data` (allocated with dtAlloc) in every case.
    static std::unique_ptr<NavMesh> Adopt(const NavMeshSettings& settings, unsigned char* data,
                                          int size);
    NavMesh(const NavMeshSettings& settings, dtNavMesh* mesh, dtNavMeshQuery* query,
            int polygonCount);

    NavMeshSettings settings_;
    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
    int polygonCount_;
};

}  // namespace fc
