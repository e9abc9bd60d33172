/*
 * Hands out vertex arrays for shapes, building and uploading one the first time its key is asked
 * for. The key is the shape alone where one unit mesh serves all sizes, and the shape plus its
 * rounded size where proportions must be kept. Building a mesh and destroying the cache issue GL
 * calls, so the context must be current for both.
 */
#include "platform/sdl/MeshCache.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/ShapeGeometry.h"

namespace fc {
namespace {

// Proportion-keeping shapes are cached per size in steps of 5 cm.
int Quantize(float v) {
    // 1.23 gives 24.6 and so step 25, which is 1.25; the minimum of 1 keeps a zero or tiny side
    // from producing flat geometry.
    return std::max(1, static_cast<int>(std::lround(std::abs(v) * 20.0f)));
}

}  // namespace

MeshCache::~MeshCache() {
    for (auto& [key, m] : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteVertexArrays(1, &m.vao);
    }
}

const GpuMesh& MeshCache::Get(MeshShape shape, const Vec3& size) {
    const bool sized = ShapeKeepsProportions(shape);
    const Key key =
        sized ? Key{static_cast<int>(shape), Quantize(size.x), Quantize(size.y), Quantize(size.z)}
              : Key{static_cast<int>(shape), 0, 0, 0};
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return it->second;

    GpuMesh mesh;
    // Built from the rounded key, not from `size`, so the mesh does not depend on which of several
    // near-equal sizes came first.
    if (sized) mesh.builtSize = Vec3(std::get<1>(key), std::get<2>(key), std::get<3>(key)) / 20.0f;
    const ShapeGeometry g = BuildShape(shape, mesh.builtSize);
    mesh.vertexCount = g.vertexCount();
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(float)),
                 g.vertices.data(), GL_STATIC_DRAW);
    // An attribute pointer captures the buffer bound at that moment, so the vbo has to be bound
    // before this. A vertex is six floats, with the second three starting at byte 12.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    // std::map does not move its nodes, so references handed out earlier stay valid as meshes are
    // added.
    return meshes_.emplace(key, mesh).first->second;
}

}  // namespace fc
