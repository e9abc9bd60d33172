#pragma once
/// Base of everything attached to a scene object: behaviours, colliders, widgets, render data.

namespace fc {

class Behaviour;
class GameObject;
class Scene;
class Transform;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object it is attached to.
    GameObject* gameObject() const { return owner_; }
    /// The object's placement.
    Transform& transform() const;
    /// The scene of the object.
    Scene& scene() const;

    /// Called when the owner's active-in-hierarchy state changes (engine components use it).
    virtual void OnHierarchyActiveChanged(bool /*active*/) {}
    /// Called when the component is about to be freed (end-of-frame destroy or scene teardown).
    virtual void OnComponentDestroyed() {}

    /// The component as a behaviour, or nullptr (found once, when it was attached).
    Behaviour* asBehaviour() const { return behaviour_; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    Behaviour* behaviour_ = nullptr;
};

}  // namespace fc
