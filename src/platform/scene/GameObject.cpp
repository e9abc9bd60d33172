/*
 * Keeps the object tree and its derived state in step: who owns whom, which objects are active in
 * the hierarchy, and how many behaviours lie below each. SetActive, Attach and SetParent change
 * the tree or a flag, then run PropagateActive or RunActivation, which deliver the hooks. Before
 * the scene has begun no hooks run; Scene::Begin later activates everything from the roots. Hooks
 * can change the tree while it is being walked, so PropagateActive uses snapshots and re-checks
 * state after them.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace fc {

GameObject::GameObject(Scene* scene, std::string n, uint32_t index, uint32_t generation)
    : name(std::move(n)), scene_(scene), index_(index), generation_(generation), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::child(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)].get();
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

// Checks a child, then everything below it, before the next sibling; this object's own name is not
// tested.
GameObject* GameObject::FindChild(const std::string& childName) const {
    for (const auto& ch : children_) {
        if (ch->name == childName) return ch.get();
        if (auto* f = ch->FindChild(childName)) return f;
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!scene_->begun_) return;  // Begin works the hierarchy state out once for everything
    PropagateActive(parent_ ? parent_->activeInHierarchy_ : true);
    // The order holds only behaviours: a subtree without any leaves it as it is.
    if (behavioursBelow_ > 0) scene_->MarkOrderDirty();
}

// Brings a behaviour to life: OnLoad once, then OnEnable, with Start left to the scene's pending
// list. The flags are set before each hook, so a hook that re-enters here or calls SetEnabled does
// not get the same hook twice.
void GameObject::RunActivation(Behaviour* b) {
    if (!b->loaded_) {
        b->loaded_ = true;
        b->OnLoad();
    }
    // The load hook may have switched things off again.
    if (b->enabled_ && !b->live_ && activeInHierarchy_ && b->gameObject() == this) {
        b->live_ = true;
        if (!b->started_) scene_->pendingStart_.push_back(b);
        b->OnEnable();
    }
}

void GameObject::PropagateActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroyPending_;
    // An unchanged state means nothing below changes either, so the whole subtree is skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;

    // Snapshots: hooks may add components or move children.
    std::vector<Component*> comps;
    comps.reserve(components_.size());
    for (auto& c : components_)
        comps.push_back(c.get());
    std::vector<Handle<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& ch : children_)
        kids.push_back(ch->handle());

    if (now) {
        for (Component* c : comps)
            c->OnHierarchyActiveChanged(true);
        for (Component* c : comps) {
            // An earlier hook may have deactivated this object; the nested call has then already
            // sent the disable hooks.
            if (!activeInHierarchy_) break;
            if (Behaviour* b = c->asBehaviour()) RunActivation(b);
        }
    } else {
        for (Component* c : comps) {
            Behaviour* b = c->asBehaviour();
            if (!b) continue;
            if (b->live_) {
                b->live_ = false;
                b->OnDisable();
            }
            // Routines end with their object's activity; delayed calls do not.
            scene_->routines_.Stop(b);
        }
        for (Component* c : comps)
            c->OnHierarchyActiveChanged(false);
    }
    for (auto& h : kids) {
        GameObject* ch = h.get();
        // Uses the current state, not now, because a hook may have flipped it; a child that was
        // destroyed or moved away is passed over.
        if (ch && ch->parent_ == this) ch->PropagateActive(activeInHierarchy_);
    }
}

void GameObject::CountBehaviours(int delta) {
    for (GameObject* o = this; o; o = o->parent_)
        o->behavioursBelow_ += delta;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->behaviour_ = dynamic_cast<Behaviour*>(raw);
    if (raw->behaviour_) CountBehaviours(1);
    components_.push_back(std::move(c));
    scene_->MarkTreeChanged(raw->behaviour_ != nullptr);
    ++scene_->lineageVersion_;
    if (scene_->begun_ && activeInHierarchy_) {
        raw->OnHierarchyActiveChanged(true);
        if (Behaviour* b = raw->behaviour_) RunActivation(b);
    }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before the move, since world values depend on the parent chain.
    const Vec3 worldPos = transform_.position();
    const Quat worldRot = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();
    // Detach finds the list and lowers the behaviour counts through the old parent, so it must run
    // before LinkParent.
    std::unique_ptr<GameObject> self = scene_->Detach(this);
    LinkParent(newParent);
    transform_.ParentChanged();
    if (newParent) {
        newParent->CountBehaviours(behavioursBelow_);
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        const Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3(1.0f);
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        // A world scale of 2 under a parent scale of 4 becomes 0.5; a parent scale of 0 leaves the
        // world value undivided.
        transform_.localScale =
            Vec3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z));
    }
    // Taken out from under an object that Destroy was called on: it no longer goes with it.
    if (destroyPending_ && !(newParent && newParent->destroyPending_))
        scene_->KeepFromDestroy(this);
    // The order holds only behaviours: a subtree without any moves without changing it.
    scene_->MarkTreeChanged(behavioursBelow_ > 0);
    ++scene_->lineageVersion_;
    if (scene_->begun_) PropagateActive(newParent ? newParent->activeInHierarchy_ : true);
}

}  // namespace fc
