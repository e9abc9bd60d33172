#pragma once
/// GPU copies of the procedural shapes, built on first use and kept.

#include <GLES3/gl3.h>

#include <map>
#include <tuple>

#include "platform/base/Math.h"
#include "platform/render/MeshRenderer.h"

namespace fc {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLsizei vertexCount = 0;
    /// The size the geometry was built at (1 for scaled unit shapes).
    Vec3 builtSize{1.0f};
};

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    /// The mesh for a shape drawn at `size`.
    const GpuMesh& Get(MeshShape shape, const Vec3& size);
    /// Meshes built so far.
    size_t size() const { return meshes_.size(); }

private:
    using Key = std::tuple<int, int, int, int>;
    std::map<Key, GpuMesh> meshes_;
};

}  // namespace fc
