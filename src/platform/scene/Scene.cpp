/*
 * Runs the game: owns the object tree, hands out generation-numbered slots, and advances
 * everything once per Tick. A tick goes through physics steps, pending starts, frame updates,
 * systems, the main queue, timers, routines and tweens. It frees destroyed objects last, so a
 * Destroy call during the tick does not free objects still being walked. The behaviour order is
 * rebuilt on request once it has been marked dirty, and the per-tick lists follow from it. The
 * first Tick calls Begin if nobody has, and until then no activation hooks run.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/services/MainQueue.h"

namespace fc {

Scene::Scene(Services services, uint64_t seed) : services_(services), random_(seed) {
    if (!services_.log) {
        fallbackLog_ = std::make_unique<Log>("scene", false, true);
        services_.log = fallbackLog_.get();
    }
    slots_.push_back({});  // index 0 is the null handle
}

Scene::~Scene() {
    // No game hooks at teardown: stop everything that could call back, then free the tree,
    // then the systems the components were registered with.
    tearingDown_ = true;
    routines_.StopAll();
    timers_.Clear();
    tweens_.KillAll();
    for (auto& root : roots_) {
        std::vector<Component*> comps;
        root->GetComponentsInChildren(comps, true);
        for (Component* c : comps)
            c->OnComponentDestroyed();
    }
    roots_.clear();
    systems_.clear();
}

// Reuses the last freed slot if there is one. DestroyNow has already raised that slot's
// generation, so a handle taken at generation 3 does not match the new object at 4.
uint32_t Scene::AllocateSlot(GameObject* obj, uint32_t& generation) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = obj;
    generation = slots_[index].generation;
    return index;
}

GameObject* Scene::CreateObject(const std::string& name, GameObject* parent, bool active) {
    uint32_t generation = 0;
    const uint32_t index = AllocateSlot(nullptr, generation);
    auto obj = std::make_unique<GameObject>(this, name, index, generation);
    GameObject* raw = obj.get();
    slots_[index].object = raw;
    raw->activeSelf_ = active;
    raw->LinkParent(parent);
    if (parent) {
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    MarkTreeChanged(false);  // a new object has no behaviour yet
    if (begun_) raw->PropagateActive(parent ? parent->activeInHierarchy_ : true);
    return raw;
}

// Marks the whole subtree but queues only its top; the objects stay in the tree until
// FlushDestroys. Null, repeated calls and calls during teardown are ignored.
void Scene::Destroy(GameObject* obj) {
    if (!obj || obj->destroyPending_ || tearingDown_) return;
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyPending_ = true;
        for (const auto& ch : o->children_)
            stack.push_back(ch.get());
    }
    destroyQueue_.push_back(obj->handle());
}

void Scene::KeepFromDestroy(GameObject* obj) {
    const auto queued = [this](const GameObject* o) {
        return std::find(destroyQueue_.begin(), destroyQueue_.end(), o->handle()) !=
               destroyQueue_.end();
    };
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // A descendant that Destroy was called on directly has its own queue entry, so it and its
        // subtree keep their mark.
        if (queued(o)) continue;
        o->destroyPending_ = false;
        for (const auto& ch : o->children_)
            stack.push_back(ch.get());
    }
}

// Takes the object out of its list and out of its ancestors' behaviour counts, and hands over
// ownership. The object must be in that list; parent_ is left as it was, for the caller to relink.
std::unique_ptr<GameObject> Scene::Detach(GameObject* obj) {
    auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [obj](const auto& p) { return p.get() == obj; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    if (obj->parent_) obj->parent_->CountBehaviours(-obj->behavioursBelow_);
    return owned;
}

void Scene::ForgetBehaviour(Behaviour* b) {
    std::erase(pendingStart_, b);
    std::erase(order_, b);
    timers_.Cancel(b);
    routines_.Stop(b);
}

void Scene::DestroyNow(GameObject* obj) {
    // Deactivation hooks first (OnDisable), as for any object leaving the game.
    obj->PropagateActive(false);
    std::vector<Behaviour*> behaviours;
    obj->GetComponentsInChildren(behaviours, true);
    // A behaviour whose OnLoad never ran gets no OnDestroy.
    for (Behaviour* b : behaviours)
        if (b->loaded_) b->OnDestroy();
    // A separate pass, since any OnDestroy above may still have added timers or routines.
    for (Behaviour* b : behaviours)
        ForgetBehaviour(b);
    std::vector<Component*> comps;
    obj->GetComponentsInChildren(comps, true);
    for (Component* c : comps)
        c->OnComponentDestroyed();
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        tweens_.KillForObject(o);
        Slot& s = slots_[o->index_];
        s.object = nullptr;
        ++s.generation;
        freeSlots_.push_back(o->index_);
        for (const auto& ch : o->children_)
            stack.push_back(ch.get());
    }
    MarkTreeChanged(obj->behavioursBelow_ > 0);
    Detach(obj);  // frees the subtree
}

void Scene::FlushDestroys() {
    // OnDestroy hooks may destroy more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<Handle<GameObject>> batch;
        // Hooks then append to an empty queue, not the batch being walked; an object already freed
        // with its ancestor comes back null.
        batch.swap(destroyQueue_);
        for (auto& h : batch)
            if (GameObject* o = h.get()) DestroyNow(o);
    }
}

void Scene::CollectBehaviours(GameObject* obj, std::vector<Behaviour*>& out) {
    // An inactive object has no active descendants, so the whole branch is skipped; disabled
    // behaviours on active objects are kept.
    if (!obj->activeInHierarchy_ || obj->behavioursBelow_ == 0) return;
    for (auto& c : obj->components_)
        if (Behaviour* b = c->asBehaviour()) out.push_back(b);
    for (auto& ch : obj->children_)
        CollectBehaviours(ch.get(), out);
}

const std::vector<Behaviour*>& Scene::behaviourOrder() {
    if (orderDirty_) {
        order_.clear();
        for (auto& r : roots_)
            CollectBehaviours(r.get(), order_);
        orderDirty_ = false;
        ++orderBuilds_;
    }
    return order_;
}

void Scene::RebuildTickLists() {
    const std::vector<Behaviour*>& order = behaviourOrder();
    updaters_.clear();
    fixedUpdaters_.clear();
    for (Behaviour* b : order) {
        if (!b->updateUnheard_) updaters_.push_back(b);
        if (!b->fixedUpdateUnheard_) fixedUpdaters_.push_back(b);
    }
    // Remembers which build of the order the lists came from, so a later rebuild is noticed even
    // if no behaviour reported an empty tick.
    tickListsFor_ = orderBuilds_;
    tickListsStale_ = false;
}

const std::vector<Behaviour*>& Scene::updateOrder() {
    behaviourOrder();
    if (tickListsStale_ || tickListsFor_ != orderBuilds_) RebuildTickLists();
    return updaters_;
}

const std::vector<Behaviour*>& Scene::fixedUpdateOrder() {
    behaviourOrder();
    if (tickListsStale_ || tickListsFor_ != orderBuilds_) RebuildTickLists();
    return fixedUpdaters_;
}

void Scene::Begin() {
    if (begun_) return;
    // Set first, so that objects created or switched by the hooks below propagate their state at
    // once.
    begun_ = true;
    std::vector<Handle<GameObject>> roots;
    for (auto& r : roots_)
        roots.push_back(r->handle());
    for (auto& h : roots)
        if (GameObject* r = h.get()) r->PropagateActive(true);
    RunPendingStarts();
}

void Scene::RunPendingStarts() {
    // Starts may enable more behaviours; those start in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i];
        // One disabled before its Start stays queued and is added again when re-enabled; the
        // started_ test stops the second entry from running Start twice.
        if (b->started_ || !b->live_) continue;
        b->started_ = true;
        b->Start();
    }
    std::erase_if(pendingStart_, [](Behaviour* b) { return b->started_; });
}

void Scene::RunPhysicsTicks(float frameDt) {
    // Starting empty, a frame of 2.5 fixed steps runs two and carries half a step over, if the cap
    // allows two.
    accumulator_ += frameDt;
    int steps = 0;
    // A step is due when the accumulator holds it, allowing for float sums of frame times.
    while (accumulator_ + 1e-6f >= kFixedStep && steps < kMaxStepsPerFrame) {
        accumulator_ -= kFixedStep;
        ++steps;
        deltaTime_ = kFixedStep;
        // A copy, because a hook may cause the list to be rebuilt during the walk.
        fixedSnapshot_ = fixedUpdateOrder();
        for (Behaviour* b : fixedSnapshot_)
            if (b->live_ && b->started_) b->FixedUpdate(kFixedStep);
        for (auto& s : systems_)
            s->FixedStep(kFixedStep);
    }
    if (accumulator_ >= kFixedStep) accumulator_ = 0.0f;  // drop the rest of a long frame
    // The 1e-6 allowance can leave it slightly below zero.
    if (accumulator_ < 0.0f) accumulator_ = 0.0f;
}

void Scene::Tick(float frameDt) {
    if (!begun_) Begin();
    if (frameDt < 0.0f) frameDt = 0.0f;
    ticking_ = true;
    time_ += frameDt;
    RunPhysicsTicks(frameDt);
    deltaTime_ = frameDt;  // Start hooks read the frame time, not the last physics step
    RunPendingStarts();
    frameSnapshot_ = updateOrder();
    for (Behaviour* b : frameSnapshot_)
        if (b->live_ && b->started_) b->Update(frameDt);
    for (auto& s : systems_)
        s->FrameStep(frameDt);
    if (services_.mainQueue) services_.mainQueue->Drain();
    timers_.RunDue(time_);
    routines_.RunDue(time_, frame_);
    tweens_.Update(frameDt);
    FlushDestroys();
    // Raised after the routines ran; StartRoutine counts on this when it adds one to the frame
    // number inside a tick.
    ++frame_;
    ticking_ = false;
}

void Scene::SendPause(bool paused) {
    std::vector<Behaviour*> snapshot = behaviourOrder();
    for (Behaviour* b : snapshot)
        if (b->live_) b->OnPause(paused);
}

// Depth first from each root in order; inactive objects are found too.
GameObject* Scene::Find(const std::string& name) const {
    for (const auto& r : roots_) {
        if (r->name == name) return r.get();
        if (auto* f = r->FindChild(name)) return f;
    }
    return nullptr;
}

}  // namespace fc
