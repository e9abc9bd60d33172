/*
 * Builds the object tree of a station area, in which every real part can have a see-through twin
 * under the ghost. MakeArea lays out the empty tree and must come first, since the part builders
 * hang their objects on its body and ghost and use its ghost material. ShowAreaOpen later switches
 * such a tree from its for-sale look to its open one.
 */
#include "station/AreaModel.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "station/BuildHelpers.h"

namespace fc {

AreaParts MakeArea(Scene& scene, GameObject* parent, const std::string& name, const Vec3& position,
                   float heading, bool opened) {
    AreaParts a;
    a.root = PlaceAt(scene, parent, name, position, heading, opened);
    // Creation order fixes the child indices the zone relies on: the mesh must come first under
    // the root, and the lights first under the body, before parts are added.
    a.mesh = scene.CreateObject("Mesh", a.root, opened);
    a.body = scene.CreateObject("Body", a.mesh);
    a.lights = scene.CreateObject("Lights", a.body, opened);
    a.ghost = scene.CreateObject("Ghost", a.root, !opened);
    a.floor = scene.CreateObject("Floor", a.root);
    a.sign = scene.CreateObject("Sign", a.root);
    a.opened = scene.CreateObject("Opened", a.root, opened);
    a.ghostMaterial = AreaGhostMaterial(scene, name);
    return a;
}

// The twin gets the same name, shape, size and local position, but only the real part is returned,
// so moving it afterwards leaves the twin behind.
GameObject* AddAreaPart(Scene& scene, AreaParts& area, const std::string& name, MeshShape shape,
                        const Vec3& size, Look look, const Vec3& localPos) {
    GameObject* part = AddPart(scene, area.body, name, shape, size, look, localPos);
    GameObject* twin = scene.CreateObject(name, area.ghost);
    twin->transform().localPosition = localPos;
    twin->AddComponent<MeshRenderer>(shape, size, area.ghostMaterial);
    return part;
}

void AddShapes(Scene& scene, GameObject* obj, const std::vector<PartShape>& shapes) {
    for (const PartShape& p : shapes)
        AddShape(scene, obj, p.shape, p.size, p.look, p.offset)->rotation = Euler(p.turn);
}

GameObject* AddAreaShapes(Scene& scene, AreaParts& area, const std::string& name,
                          const Vec3& localPos, const std::vector<PartShape>& shapes, bool ghost) {
    GameObject* part = scene.CreateObject(name, area.body);
    part->transform().localPosition = localPos;
    AddShapes(scene, part, shapes);
    if (!ghost) return part;
    GameObject* twin = scene.CreateObject(name, area.ghost);
    twin->transform().localPosition = localPos;
    // Each shape becomes its own renderer on the single twin object, with the same offset and turn
    // as in the real part.
    for (const PartShape& p : shapes)
        twin->AddComponent<MeshRenderer>(p.shape, p.size, area.ghostMaterial, p.offset)->rotation =
            Euler(p.turn);
    return part;
}

// `root` must not be null, while each of the parts may be.
void ShowAreaOpen(GameObject* root, const AreaShowParts& parts) {
    root->SetActive(true);
    for (GameObject* shown : {parts.mesh, parts.lights, parts.opened})
        if (shown) shown->SetActive(true);
    if (parts.ghost) parts.ghost->SetActive(false);
}

}  // namespace fc
