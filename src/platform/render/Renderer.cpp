/*
 * Computes a renderer's final tint and visibility and looks up its per-renderer floats.
 */
#include "platform/render/Renderer.h"

#include "platform/scene/GameObject.h"

namespace fc {

Color Renderer::EffectiveColor() const {
    if (!material) return color;
    const Color& m = material->color;
    return {m.r * color.r, m.g * color.g, m.b * color.b, m.a * color.a};
}

bool Renderer::visible() const {
    // The owner test comes before the active test, because an unattached renderer has a null
    // gameObject().
    return enabled && gameObject() && gameObject()->activeInHierarchy();
}

float Renderer::GetFloat(const std::string& name, float fallback) const {
    auto it = properties_.find(name);
    return it == properties_.end() ? fallback : it->second;
}

}  // namespace fc
