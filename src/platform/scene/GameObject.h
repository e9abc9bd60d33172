#pragma once
/// A node of the scene tree: name, tag, layer, active flag, owned children and components.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace fc {

class Scene;

class GameObject {
public:
    GameObject(Scene* scene, std::string name, uint32_t index, uint32_t generation);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    /// Found by Find and FindChild; need not be unique.
    std::string name;
    /// Compared exactly.
    std::string tag;
    /// Physics layer, 0..31.
    int layer = 0;

    /// Its placement.
    Transform& transform() { return transform_; }
    /// Its placement, read-only.
    const Transform& transform() const { return transform_; }
    /// The scene that owns it.
    Scene& scene() const { return *scene_; }
    /// A checked reference that turns null once the object is destroyed.
    Handle<GameObject> handle() const { return {scene_, index_, generation_}; }

    /// Its own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active (and the scene begun).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Sets the own flag; hooks of everything below run as its hierarchy state changes.
    void SetActive(bool active);
    /// True once Destroy was called on it or an ancestor.
    bool destroyPending() const { return destroyPending_; }

    /// Its parent, or nullptr for a root.
    GameObject* parent() const { return parent_; }
    /// Number of direct children.
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The i-th child, or nullptr when out of range.
    GameObject* child(int i) const;
    /// Its index among its parent's children (or among the roots).
    int siblingIndex() const;
    /// Moves the object under `newParent` (nullptr: a root); may keep its world placement.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    /// First descendant (depth first) with this name.
    GameObject* FindChild(const std::string& childName) const;

    /// Adds a component; on an active object of a running scene its hooks run at once.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    /// Its first component of type T, or nullptr.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    /// The first T on it or below it, depth first; inactive children only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& ch : children_) {
            if (!includeInactive && !ch->activeSelf_) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    /// The first T on it or on an ancestor, nearest first.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// Appends every T on it and below it, depth first; inactive children unless told not to.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        for (const auto& c : components_)
            if (auto* t = As<T>(c.get())) out.push_back(t);
        for (const auto& ch : children_)
            if (includeInactive || ch->activeSelf_)
                ch->GetComponentsInChildren(out, includeInactive);
    }
    /// The component as a T, or nullptr. A behaviour type is only looked for among the
    /// behaviours, which each component names once, when it is attached.
    template <typename T>
    static T* As(Component* c) {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Behaviour>) {
            return c->asBehaviour();
        } else if constexpr (std::is_base_of_v<Behaviour, T>) {
            Behaviour* b = c->asBehaviour();
            return b ? dynamic_cast<T*>(b) : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    /// Its components in the order they were added.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Its children in order.
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);
    void PropagateActive(bool parentActive);
    /// Adds `delta` to the behaviour count of this object and of every ancestor.
    void CountBehaviours(int delta);
    void RunActivation(Behaviour* b);
    /// Sets the parent link here and in the transform, which keeps its own copy for its walks.
    void LinkParent(GameObject* p) {
        parent_ = p;
        transform_.parent_ = p ? &p->transform_ : nullptr;
    }

    Scene* scene_;
    uint32_t index_;
    uint32_t generation_;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    // Behaviours on it and below it, so that walks for behaviours skip the subtrees without.
    int behavioursBelow_ = 0;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace fc
