#pragma once
/// Navigation meshes baked ahead and shipped with the data, so that a scene need not run Recast
/// while it loads. The file holds the builder's input key and the Detour tile; a file baked from
/// other inputs (the station changed since) is refused, and the caller builds afresh.
///
///   NavMeshBuilder nav(settings); ...add boxes...
///   auto mesh = LoadNavMesh(path, nav, &why);   // or nav.Build() when it is refused
///   SaveNavMesh(path, nav.InputKey(), *mesh);   // the bake step

#include <cstdint>
#include <memory>
#include <string>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"

namespace fc {

/// Writes the mesh under `key`; false with `error` when the file cannot be written.
bool SaveNavMesh(const std::string& path, uint64_t key, const NavMesh& mesh,
                 std::string* error = nullptr);
/// The mesh baked for exactly the builder's inputs; nullptr with `why` when the file is missing,
/// damaged or baked from other inputs.
std::unique_ptr<NavMesh> LoadNavMesh(const std::string& path, const NavMeshBuilder& inputs,
                                     std::string* why = nullptr);

}  // namespace fc
