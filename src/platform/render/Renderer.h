#pragma once
/// What every drawn component shares: an on/off switch, a shared material, an own tint and a
/// per-renderer block of float properties (such as "_FillAmount") that leaves the material shared.

#include <map>
#include <string>

#include "platform/base/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace fc {

class Renderer : public Component {
public:
    /// Drawn only while enabled and the object is active in the hierarchy.
    bool enabled = true;
    /// Shared look (may be none).
    Material* material = nullptr;
    /// Own tint, multiplied with the material's colour (white: the material alone).
    Color color{};
    /// Drawn over the 3D scene whatever stands in front (status icons, gauges, mood bubbles),
    /// and still under the screen interface.
    bool overlay = false;

    /// Material colour times own tint.
    Color EffectiveColor() const;
    /// Enabled and on an active object.
    bool visible() const;

    /// Sets a float of this renderer's property block.
    void SetFloat(const std::string& name, float value) { properties_[name] = value; }
    /// The float, or `fallback` when the block does not carry it.
    float GetFloat(const std::string& name, float fallback) const;
    bool HasFloat(const std::string& name) const { return properties_.count(name) != 0; }
    /// Empties the property block.
    void ClearProperties() { properties_.clear(); }
    const std::map<std::string, float>& properties() const { return properties_; }

private:
    std::map<std::string, float> properties_;
};

}  // namespace fc
