#pragma once
/// The scenery of a station area (`benzinlikmesh` of its expansion zone), laid out as the zone
/// expects it:
///   0 "Mesh"    the real area, hidden until the area opens (it bounces when it does);
///               its child 0 "Body" holds the parts, and child 0 of that, "Lights", is shown
///               once the bounce is over
///   1 "Ghost"   a see-through copy, shown while the area is for sale
///   2 "Floor"   ground markings, 3 "Sign" a small sign, both shown with the area
///   4 "Opened"  what appears only once the area is open
/// The area object itself is hidden until its zone is revealed.

#include <string>
#include <vector>

#include "cars/BenzinlikAc.h"
#include "platform/base/Math.h"
#include "platform/render/MeshRenderer.h"
#include "station/Palette.h"

namespace fc {

class GameObject;
class Material;
class Scene;

struct AreaParts {
    GameObject* root = nullptr;
    GameObject* mesh = nullptr;
    GameObject* body = nullptr;
    GameObject* lights = nullptr;
    GameObject* ghost = nullptr;
    GameObject* floor = nullptr;
    GameObject* sign = nullptr;
    GameObject* opened = nullptr;
    /// The ghost's own material (`pompamat`).
    Material* ghostMaterial = nullptr;

    /// The parts the expansion zone shows and hides when the area opens.
    AreaShowParts showParts() const { return {mesh, lights, ghost, opened}; }
};

/// An empty area at a world position and heading, built open (`opened`) or for sale.
AreaParts MakeArea(Scene& scene, GameObject* parent, const std::string& name, const Vec3& position,
                   float heading, bool opened);
/// A part of the real area and its see-through twin in the ghost, at a local position.
GameObject* AddAreaPart(Scene& scene, AreaParts& area, const std::string& name, MeshShape shape,
                        const Vec3& size, Look look, const Vec3& localPos);
/// One shape of a part made of several (offset and turn in the part's frame).
struct PartShape {
    MeshShape shape = MeshShape::Box;
    Vec3 size{1.0f};
    Look look = Look::Island;
    Vec3 offset{0.0f};
    Vec3 turn{0.0f};  // Euler degrees
};

/// A part of several shapes on one object (so static scenery stays a few objects), and its
/// see-through twin in the ghost; shapes with `ghost` false are left out of the twin.
GameObject* AddAreaShapes(Scene& scene, AreaParts& area, const std::string& name,
                          const Vec3& localPos, const std::vector<PartShape>& shapes,
                          bool ghost = true);
/// The shapes on an existing object (no twin).
void AddShapes(Scene& scene, GameObject* obj, const std::vector<PartShape>& shapes);
/// Opens an area at build time (areas below the start level): real mesh shown, ghost hidden.
void ShowAreaOpen(GameObject* root, const AreaShowParts& parts);

}  // namespace fc
