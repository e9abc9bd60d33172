#pragma once
/// Small builders of interface widgets on the reference canvas, shared by the interface
/// builders: placed and stretched rectangles, plates, labels and popup bodies.

#include <string>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace fc {

class GameObject;
class Image;
class Label;
class Scene;
struct StationInterface;

namespace station {

inline const Color kPanel{0.10f, 0.12f, 0.16f, 0.85f};
inline const Color kDim{0.0f, 0.0f, 0.0f, 0.0f};
inline const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const Color kGold{1.0f, 0.85f, 0.25f, 1.0f};

/// A rectangle of `size` anchored at `anchor` of its parent, its pivot `pos` from there.
GameObject* Widget(Scene& scene, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                   Vec2 size, bool active = true);
/// A rectangle that covers its parent.
GameObject* Stretch(Scene& scene, GameObject* parent, const std::string& name, bool active = true);
/// An image on the object.
Image* Panel(GameObject* obj, const Color& c, const std::string& sprite = {});
/// A centred label of its own.
Label* Text(Scene& scene, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
            float fontSize, const Color& c = kWhite);
/// A popup body that opens by scaling from 0.
GameObject* Popup(Scene& scene, GameObject* parent, const std::string& name, Vec2 size);
/// Height of a wrapped line over its font size.
inline constexpr float kLineHeight = 1.25f;

/// A localised line: label `index` of the language tables, at height `y` of `popup`. A one-line
/// rectangle shrinks a long text; a taller one (`lines` > 1) wraps it.
void Line(Scene& scene, StationInterface& ui, GameObject* popup, int index, float y, float font,
          int lines = 1);

}  // namespace station
}  // namespace fc
