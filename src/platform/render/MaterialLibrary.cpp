/*
 * Creates and looks up a scene's materials, and attaches the library to the scene on demand.
 */
#include "platform/render/MaterialLibrary.h"

#include "platform/scene/Scene.h"

namespace fc {

Material* MaterialLibrary::Create(const std::string& name, const Color& color,
                                  const std::string& picture) {
    materials_.push_back(std::make_unique<Material>(name, color, picture));
    // Each material has its own heap allocation, so this pointer survives the vector's growth.
    return materials_.back().get();
}

Material* MaterialLibrary::Find(const std::string& name) const {
    // Linear scan in creation order.
    for (const auto& m : materials_)
        if (m->name == name) return m.get();
    return nullptr;
}

MaterialLibrary& MaterialLibrary::Of(Scene& scene) {
    if (auto* lib = scene.GetSystem<MaterialLibrary>()) return *lib;
    return *scene.AddSystem(std::make_unique<MaterialLibrary>());
}

}  // namespace fc
