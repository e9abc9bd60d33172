/*
 * Turns boxes and sizes from the station data into scene objects with colliders and drawn shapes.
 * Placement works in world coordinates, while parts of a model are placed relative to their
 * parent. The larger helpers are built from the smaller ones, so a change to placing, triggers or
 * shapes reaches markers and model parts too.
 */
#include "station/BuildHelpers.h"

#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

GameObject* PlaceAt(Scene& scene, GameObject* parent, const std::string& name, const Vec3& pos,
                    float heading, bool active) {
    GameObject* obj = scene.CreateObject(name, parent, active);
    // The parent is already attached here, so the position is set in world space and a parent's
    // own offset does not shift the object.
    obj->transform().SetPosition(pos);
    obj->transform().SetEulerAngles(Vec3(0.0f, heading, 0.0f));
    return obj;
}

GameObject* PlaceBox(Scene& scene, GameObject* parent, const BoxDef& box, bool active) {
    return PlaceAt(scene, parent, box.name, box.position, box.heading, active);
}

BoxCollider* AddTrigger(GameObject* obj, const Vec3& size, const Vec3& center) {
    auto* box = obj->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    box->center = center;
    return box;
}

BoxCollider* AddSolid(GameObject* obj, const Vec3& size) {
    auto* box = obj->AddComponent<BoxCollider>();
    box->size = size;
    // Lifts the box by half its height so that its base is at the object's origin: a wall 2 high
    // gets its centre at 1 and spans 0 to 2.
    box->center = Vec3(0.0f, size.y * 0.5f, 0.0f);
    return box;
}

MeshRenderer* AddShape(Scene& scene, GameObject* obj, MeshShape shape, const Vec3& size, Look look,
                       const Vec3& offset) {
    auto* r = obj->AddComponent<MeshRenderer>(shape, size, LookMaterial(scene, look), offset);
    // Whether a shape may turn see-through follows from its look alone, so picking another look
    // can change this as well as the colour.
    r->seeThroughWhenHiding = LookIsScenery(look);
    return r;
}

GameObject* AddPart(Scene& scene, GameObject* parent, const std::string& name, MeshShape shape,
                    const Vec3& size, Look look, const Vec3& localPos, bool active) {
    GameObject* part = scene.CreateObject(name, parent, active);
    part->transform().localPosition = localPos;
    AddShape(scene, part, shape, size, look);
    return part;
}

GameObject* MakeMarker(Scene& scene, GameObject* parent, const BoxDef& box) {
    GameObject* m = PlaceBox(scene, parent, box);
    // Markers reach from the ground up, so that a car body of any height meets them.
    AddTrigger(m, box.size, Vec3(0.0f, box.size.y * 0.5f, 0.0f));
    return m;
}

GameObject* MakeMarker(Scene& scene, GameObject* parent, const BoxDef& box, MarkerTag tag) {
    GameObject* m = MakeMarker(scene, parent, box);
    m->tag = MarkerTagName(tag);
    return m;
}

}  // namespace fc
