#pragma once
/// Small pieces every station builder uses: placing an object from a box of the station file,
/// and giving it a trigger, a solid or a drawn shape.

#include <string>

#include "cars/MarkerTag.h"
#include "platform/base/Math.h"
#include "platform/render/MeshRenderer.h"
#include "station/Palette.h"
#include "station/StationData.h"

namespace fc {

class BoxCollider;
class GameObject;
class Scene;

/// An object under `parent` at the box's world position and heading (parents are unrotated).
GameObject* PlaceBox(Scene& scene, GameObject* parent, const BoxDef& box, bool active = true);
/// An object under `parent` at a world position and heading.
GameObject* PlaceAt(Scene& scene, GameObject* parent, const std::string& name, const Vec3& pos,
                    float heading = 0.0f, bool active = true);
/// A trigger box of `size` on the object (centred on it).
BoxCollider* AddTrigger(GameObject* obj, const Vec3& size, const Vec3& center = Vec3(0.0f));
/// A solid box of `size` on the object, standing on the ground (centre at half its height).
BoxCollider* AddSolid(GameObject* obj, const Vec3& size);
/// A drawn shape on the object in one of the station's looks.
MeshRenderer* AddShape(Scene& scene, GameObject* obj, MeshShape shape, const Vec3& size, Look look,
                       const Vec3& offset = Vec3(0.0f));
/// A child object that only draws a shape (a part of a model).
GameObject* AddPart(Scene& scene, GameObject* parent, const std::string& name, MeshShape shape,
                    const Vec3& size, Look look, const Vec3& localPos, bool active = true);
/// A trigger marker from a box of the station file, tagged with its kind.
GameObject* MakeMarker(Scene& scene, GameObject* parent, const BoxDef& box, MarkerTag tag);
/// An untagged trigger marker (a slot's markers, which cars know by reference).
GameObject* MakeMarker(Scene& scene, GameObject* parent, const BoxDef& box);

}  // namespace fc
