#pragma once
/// Owns the materials of a scene; pointers stay valid for the scene's life.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/SceneSystem.h"

namespace fc {

class Scene;

class MaterialLibrary : public SceneSystem {
public:
    /// A new material; names need not be unique, Find returns the first.
    Material* Create(const std::string& name, const Color& color, const std::string& picture = {});
    /// First material with this name, or nullptr.
    Material* Find(const std::string& name) const;
    /// Every material, in creation order.
    const std::vector<std::unique_ptr<Material>>& all() const { return materials_; }

    /// The scene's library, added on first use.
    static MaterialLibrary& Of(Scene& scene);

private:
    std::vector<std::unique_ptr<Material>> materials_;
};

}  // namespace fc
