#pragma once
/// The scene: owns every object, runs the frame in its fixed order and hands out the services.
///
/// Frame order (Tick): physics ticks (FixedUpdate, then each system's fixed step with its contact
/// events), pending Start hooks, Update, the systems' frame steps, delayed calls / routines /
/// posted completions, tweens, deferred destroys. Traversals run over copies so hooks may change
/// the tree; destroys only take effect at the end of the frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSystem.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/time/RoutineRunner.h"
#include "platform/time/TimerQueue.h"
#include "platform/tween/TweenEngine.h"

namespace fc {

class Scene {
public:
    /// Fixed physics step in seconds.
    static constexpr float kFixedStep = 0.02f;
    /// At most this many physics steps per frame; the rest of a long frame is dropped.
    static constexpr int kMaxStepsPerFrame = 5;

    explicit Scene(Services services = {}, uint64_t seed = 1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Creates an active object under `parent` (nullptr: a root). Builders that add several
    /// behaviours which look at each other create the root inactive and activate it last.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr,
                             bool active = true);
    /// Destroys the object and its subtree at the end of the frame.
    void Destroy(GameObject* obj);
    /// Resolves a handle; nullptr when the object is gone. Inline: tweens and game code check
    /// their handles every frame.
    GameObject* Resolve(uint32_t index, uint32_t generation) const {
        if (index == 0 || index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        return s.generation == generation ? s.object : nullptr;
    }

    /// Runs load, activation and start hooks of everything active. Call once, after building.
    void Begin();
    /// True once Begin has run.
    bool begun() const { return begun_; }
    /// True while the scene is being freed; no game hooks may run then.
    bool tearingDown() const { return tearingDown_; }
    /// One frame of `frameDt` seconds.
    void Tick(float frameDt);
    /// The app goes to the background (true) or returns (false): pause hooks of active behaviours.
    void SendPause(bool paused);

    /// The frame time that behaviours read (the fixed step during physics ticks).
    float deltaTime() const { return deltaTime_; }
    /// Seconds of game time since Begin.
    double time() const { return time_; }
    /// Frames completed.
    uint64_t frameCount() const { return frame_; }

    /// The scene's one generator; the only randomness game code may use.
    Random& random() { return random_; }
    /// The device services handed to the behaviours.
    Services& services() { return services_; }
    /// Delayed and repeating calls.
    TimerQueue& timers() { return timers_; }
    /// Running routines.
    RoutineRunner& routines() { return routines_; }
    /// Every tween of the scene.
    TweenEngine& tweens() { return tweens_; }

    /// Adds an engine system stepped by the frame; the scene owns it and frees it after every
    /// object, so components may unregister from it in their destructors.
    template <typename T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systems_.push_back(std::move(system));
        return raw;
    }
    /// The system of type T, or nullptr.
    template <typename T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    /// Top-level objects in creation order.
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    /// First object with this name, depth first over the roots.
    GameObject* Find(const std::string& name) const;

    /// Marks the cached behaviour order stale (tree or component change).
    void MarkOrderDirty() { orderDirty_ = true; }
    /// Bumped whenever an object is created, destroyed or moved in the tree, or gets a
    /// component, so that systems can keep what they derive from the tree until it changes.
    uint64_t treeVersion() const { return treeVersion_; }
    /// The tree or an object's components changed; the behaviour order goes stale too unless
    /// the change cannot touch it (`behavioursMoved` false: no behaviour came, went or moved).
    void MarkTreeChanged(bool behavioursMoved = true) {
        ++treeVersion_;
        if (behavioursMoved) orderDirty_ = true;
    }
    /// Bumped whenever an object gets a component or another parent: only then does what an
    /// existing object finds on itself and its ancestors change (new objects are leaves, and a
    /// destroyed object takes everything below it along).
    uint64_t lineageVersion() const { return lineageVersion_; }
    /// Starts a sweep of transform change checks (`Transform::ChangeStamp`); nothing may move a
    /// transform until the sweep's checks are done.
    uint64_t BeginTransformSweep() { return ++transformSweep_; }
    /// Active, enabled behaviours in scene order (pre-order over the roots).
    const std::vector<Behaviour*>& behaviourOrder();
    /// Engine use: a behaviour found its frame or physics tick to be the empty one.
    void MarkTickListsStale() { tickListsStale_ = true; }

private:
    friend class GameObject;
    friend class Behaviour;
    void RunPhysicsTicks(float frameDt);
    void RunPendingStarts();
    void FlushDestroys();
    void DestroyNow(GameObject* obj);
    /// An object moved out of a subtree waiting to be destroyed stays, with what is below it,
    /// except parts that were destroyed themselves.
    void KeepFromDestroy(GameObject* obj);
    void ForgetBehaviour(Behaviour* b);
    void CollectBehaviours(GameObject* obj, std::vector<Behaviour*>& out);
    /// The behaviour order less those whose Update (or FixedUpdate) is known to be the empty
    /// one: the ticks walk these, in the same order.
    const std::vector<Behaviour*>& updateOrder();
    const std::vector<Behaviour*>& fixedUpdateOrder();
    void RebuildTickLists();
    std::unique_ptr<GameObject> Detach(GameObject* obj);
    uint32_t AllocateSlot(GameObject* obj, uint32_t& generation);

    struct Slot {
        GameObject* object = nullptr;
        uint32_t generation = 1;
    };

    Services services_;
    Random random_;
    TimerQueue timers_;
    RoutineRunner routines_;
    TweenEngine tweens_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> order_;
    std::vector<Behaviour*> updaters_;
    std::vector<Behaviour*> fixedUpdaters_;
    // Copies of the order that the physics and frame ticks walk (hooks may change the order);
    // kept so that a tick does not allocate.
    std::vector<Behaviour*> fixedSnapshot_;
    std::vector<Behaviour*> frameSnapshot_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::unique_ptr<Log> fallbackLog_;
    bool orderDirty_ = true;
    uint64_t orderBuilds_ = 0;
    uint64_t tickListsFor_ = 0;  // the order build the tick lists were taken from
    bool tickListsStale_ = true;
    uint64_t treeVersion_ = 1;
    uint64_t lineageVersion_ = 1;
    uint64_t transformSweep_ = 0;
    bool begun_ = false;
    bool ticking_ = false;  // inside Tick; between frames a NextFrame wait ends in the coming one
    bool tearingDown_ = false;
    float deltaTime_ = 0.0f;
    double time_ = 0.0;
    float accumulator_ = 0.0f;
    uint64_t frame_ = 0;
};

template <typename T>
T* Handle<T>::get() const {
    if (!scene_ || index_ == 0) return nullptr;
    return static_cast<T*>(scene_->Resolve(index_, generation_));
}

}  // namespace fc
