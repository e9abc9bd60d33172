// Lifecycle of behaviours in the scene tree: hook order, activation through the hierarchy,
// end-of-frame destroys and handles, tree changes during a frame, pause, and the generator.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "support/FrameRunner.h"

namespace fc {
namespace {

using Lines = std::vector<std::string>;

/// Writes "name:Hook" for every hook it gets; optional actions run inside Update and OnDestroy.
class Recorder : public Behaviour {
public:
    // The list belongs to the caller and may be shared, so the lines of several recorders show
    // their order among each other.
    Recorder(Lines* out, std::string name) : out_(out), name_(std::move(name)) {}
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

    void OnLoad() override { Add("OnLoad"); }
    void Start() override { Add("Start"); }
    void OnEnable() override { Add("OnEnable"); }
    void OnDisable() override { Add("OnDisable"); }
    void Update(float) override {
        // Written before the action runs, so hooks that the action sets off are listed after this
        // line.
        Add("Update");
        // A copy: the action may clear itself.
        if (auto fn = onUpdate) fn();
    }
    void FixedUpdate(float) override { Add("FixedUpdate"); }
    void OnPause(bool paused) override { Add(paused ? "OnPause(true)" : "OnPause(false)"); }
    void OnDestroy() override {
        Add("OnDestroy");
        if (auto fn = onDestroy) fn();
    }

private:
    void Add(const char* hook) { out_->push_back(name_ + ":" + hook); }
    Lines* out_;
    std::string name_;
};

/// A frame short enough that no physics step falls due in the hook-order tests.
constexpr float kShort = 0.001f;

// Gives each test a scene and one list that its recorders write to in common. The tests act on the
// scene, then compare the taken lines with the full expected list, so an extra, missing or
// misplaced hook fails.
struct SceneFixture : ::testing::Test {
    Scene scene;
    Lines lines;

    // In a running scene this can itself write lines: on an active object OnLoad and OnEnable run
    // inside AddComponent, before any tick.
    Recorder* Add(GameObject* obj, const std::string& name) {
        return obj->AddComponent<Recorder>(&lines, name);
    }
    /// The lines so far, cleared for the next step.
    Lines Take() {
        Lines out;
        out.swap(lines);
        return out;
    }
};

using HookOrder = SceneFixture;

// Each behaviour gets OnLoad and OnEnable as a pair before the next one is visited, parents ahead
// of children. Start waits until the whole tree is enabled, so it may count on every other
// behaviour having loaded. It still falls inside Begin, which is why the first tick shows updates
// alone.
TEST_F(HookOrder, BeginLoadsAndEnablesDepthFirstThenStartsBeforeTheFirstFrame) {
    GameObject* root = scene.CreateObject("root");
    GameObject* child = scene.CreateObject("child", root);
    Add(root, "a");
    Add(root, "b");
    Add(child, "c");

    scene.Begin();
    EXPECT_EQ(Take(), (Lines{"a:OnLoad", "a:OnEnable", "b:OnLoad", "b:OnEnable", "c:OnLoad",
                             "c:OnEnable", "a:Start", "b:Start", "c:Start"}));
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"a:Update", "b:Update", "c:Update"}));
    // A frame that holds a physics step: FixedUpdate of everyone, then Update of everyone.
    scene.Tick(Scene::kFixedStep);
    EXPECT_EQ(Take(), (Lines{"a:FixedUpdate", "b:FixedUpdate", "c:FixedUpdate", "a:Update",
                             "b:Update", "c:Update"}));
}

// The child's own flag stays on while the hierarchy flag is off, and the hooks follow the latter.
// Activating the parent runs OnLoad and OnEnable within the call; Start is held back for the next
// tick and comes right before the first Update.
TEST_F(HookOrder, ChildOfAnInactiveParentWaitsUntilTheParentIsActivated) {
    GameObject* parent = scene.CreateObject("parent", nullptr, false);
    GameObject* child = scene.CreateObject("child", parent);
    Add(child, "c");

    scene.Begin();
    scene.Tick(kShort);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c:OnLoad", "c:OnEnable"}));
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"c:Start", "c:Update"}));
}

// Switching the parent changes nobody's own flag below it, so g still reports activeSelf, and off
// stays off when p returns. Coming back gives OnEnable alone: OnLoad and Start happen once in a
// behaviour's life.
TEST_F(HookOrder, DeactivatingAParentDisablesEverythingBelowAndReactivationDoesNotReload) {
    GameObject* p = scene.CreateObject("p");
    GameObject* c = scene.CreateObject("c", p);
    GameObject* g = scene.CreateObject("g", c);
    GameObject* off = scene.CreateObject("off", p, false);  // own flag off: stays out of it
    Add(p, "p");
    Add(c, "c");
    Add(g, "g");
    Add(off, "off");
    scene.Begin();
    scene.Tick(kShort);
    Take();

    p->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"p:OnDisable", "c:OnDisable", "g:OnDisable"}));
    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_TRUE(g->activeSelf());
    scene.Tick(kShort);
    EXPECT_TRUE(Take().empty());

    p->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"p:OnEnable", "c:OnEnable", "g:OnEnable"}));
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"p:Update", "c:Update", "g:Update"}));

    // The object that was never active loads only when it is first activated.
    off->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"off:OnLoad", "off:OnEnable"}));
    // Switched off again before its Start was due. The waiting Start must neither be lost nor run
    // twice, so one off:Start follows in the next tick.
    off->SetActive(false);
    off->SetActive(true);
    scene.Tick(kShort);
    // The first two lines come from the SetActive calls, the rest from the tick. Start precedes
    // the updates of all, while off:Update is last because off is the last child of p.
    EXPECT_EQ(Take(), (Lines{"off:OnDisable", "off:OnEnable", "off:Start", "p:Update", "c:Update",
                             "g:Update", "off:Update"}));
}

// An active object loads its behaviours even when they are disabled; OnEnable, Start and the ticks
// wait for SetEnabled(true).
TEST_F(HookOrder, DisabledBehaviourLoadsButGetsNoTicksUntilEnabled) {
    GameObject* obj = scene.CreateObject("obj");
    Recorder* r = Add(obj, "r");
    r->SetEnabled(false);

    scene.Begin();
    scene.Tick(Scene::kFixedStep);
    EXPECT_EQ(Take(), (Lines{"r:OnLoad"}));
    EXPECT_FALSE(r->isActiveAndEnabled());

    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"r:OnEnable"}));
    // Within a frame the physics step comes before the waiting Starts and passes over what has not
    // started. The first frame therefore shows no FixedUpdate although a step was due, and the
    // next frame shows both ticks.
    scene.Tick(Scene::kFixedStep);
    // Start comes before any tick, physics included.
    EXPECT_EQ(Take(), (Lines{"r:Start", "r:Update"}));
    scene.Tick(Scene::kFixedStep);
    EXPECT_EQ(Take(), (Lines{"r:FixedUpdate", "r:Update"}));

    r->SetEnabled(false);
    scene.Tick(Scene::kFixedStep);
    EXPECT_EQ(Take(), (Lines{"r:OnDisable"}));
}

// The new behaviour loads and is enabled inside AddComponent, in the middle of h's Update. It gets
// no Update in that frame, even though target comes after host in the tree, because it has not
// started yet.
TEST_F(HookOrder, BehaviourAddedDuringUpdateStartsNextFrameBeforeItsFirstTick) {
    GameObject* host = scene.CreateObject("host");
    GameObject* target = scene.CreateObject("target");
    Recorder* h = Add(host, "h");
    scene.Begin();
    Take();

    h->onUpdate = [&] {
        // Clears itself so that it acts in one frame only. Update runs a copy of the action, so
        // the running one survives this.
        h->onUpdate = nullptr;
        Add(target, "late");
    };
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"h:Update", "late:OnLoad", "late:OnEnable"}));
    // The next frame holds a physics step; the new behaviour must start before it gets one.
    scene.Tick(Scene::kFixedStep);
    // h has started and takes the physics step; late starts after the step and joins in from
    // Update on.
    EXPECT_EQ(Take(), (Lines{"h:FixedUpdate", "late:Start", "h:Update", "late:Update"}));
    scene.Tick(Scene::kFixedStep);
    EXPECT_EQ(Take(), (Lines{"h:FixedUpdate", "late:FixedUpdate", "h:Update", "late:Update"}));
}

using Destroying = SceneFixture;

// Destroy only marks the object and what is below it. The victim comes after the killer in the
// tree and still updates in this frame; at its end the whole subtree is disabled first and then
// destroyed, parents before children.
TEST_F(Destroying, ObjectUpdatesInTheFrameOfDestroyThenIsGoneAndItsHandleIsNull) {
    GameObject* killer = scene.CreateObject("killer");
    GameObject* victim = scene.CreateObject("victim");
    GameObject* kid = scene.CreateObject("kid", victim);
    Recorder* k = Add(killer, "k");
    Recorder* v = Add(victim, "v");
    Add(kid, "kid");
    scene.Begin();
    Take();
    const Handle<GameObject> victimHandle = victim->handle();
    const Handle<GameObject> kidHandle = kid->handle();
    bool ranDelayed = false;
    // Left waiting on purpose, so that its owner is gone by the time it falls due.
    v->Invoke([&] { ranDelayed = true; }, 0.5f);

    k->onUpdate = [&] {
        k->onUpdate = nullptr;
        scene.Destroy(victim);
        EXPECT_TRUE(victim->destroyPending());
        EXPECT_TRUE(kid->destroyPending());
        EXPECT_EQ(victimHandle.get(), victim);  // still there until the frame ends
    };
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"k:Update", "v:Update", "kid:Update", "v:OnDisable", "kid:OnDisable",
                             "v:OnDestroy", "kid:OnDestroy"}));
    EXPECT_EQ(victimHandle.get(), nullptr);
    EXPECT_EQ(kidHandle.get(), nullptr);
    EXPECT_FALSE(victimHandle);
    EXPECT_EQ(scene.Find("victim"), nullptr);
    // Only the killer is left as a root.
    EXPECT_EQ(scene.roots().size(), 1u);

    // New objects take the freed slots; the old handles must not find them.
    GameObject* fresh1 = scene.CreateObject("fresh1");
    GameObject* fresh2 = scene.CreateObject("fresh2");
    EXPECT_EQ(victimHandle.get(), nullptr);
    EXPECT_EQ(kidHandle.get(), nullptr);
    EXPECT_EQ(fresh1->handle().get(), fresh1);
    EXPECT_EQ(fresh2->handle().get(), fresh2);
    EXPECT_FALSE(fresh1->handle() == victimHandle);
    EXPECT_FALSE(fresh2->handle() == victimHandle);

    // Runs the scene on so that the 0.5 s of the delayed call can pass.
    for (int i = 0; i < 60; ++i)
        scene.Tick(test::kFrame);
    EXPECT_FALSE(ranDelayed) << "a destroyed owner's delayed call must be dropped";
    // Searching backwards from position 0 can match only at the start of the line, so 0 means that
    // it begins with k and a colon. The colon matters: a line of kid would not pass.
    for (const std::string& line : Take())
        EXPECT_EQ(line.rfind("k:", 0), 0u) << line;
}

// Marking an object twice counts as once, and a null is ignored. The never activated object leaves
// the tree without a single hook, as the empty root list shows.
TEST_F(Destroying, DestroyingTwiceOrANeverActiveObjectRunsNoExtraHooks) {
    GameObject* once = scene.CreateObject("once");
    GameObject* never = scene.CreateObject("never", nullptr, false);
    Add(once, "once");
    Add(never, "never");
    scene.Begin();
    Take();

    scene.Destroy(once);
    scene.Destroy(once);
    scene.Destroy(never);
    scene.Destroy(nullptr);
    // Destroy was called between frames, so the objects live through this tick first and once
    // still gets its Update.
    scene.Tick(kShort);
    // A behaviour that never loaded gets no OnDestroy either.
    EXPECT_EQ(Take(), (Lines{"once:Update", "once:OnDisable", "once:OnDestroy"}));
    EXPECT_TRUE(scene.roots().empty());
}

// The destroy at the end of the frame must go on until nothing is marked: b is marked while a is
// being destroyed and would otherwise stay for another frame. Its hooks come after a's are done,
// and not in the middle of them.
TEST_F(Destroying, OnDestroyMayDestroyMoreAndItGoesInTheSameFrame) {
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    Recorder* ra = Add(a, "a");
    Add(b, "b");
    scene.Begin();
    Take();
    const Handle<GameObject> hb = b->handle();

    ra->onDestroy = [&] { scene.Destroy(b); };
    scene.Destroy(a);
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"a:Update", "b:Update", "a:OnDisable", "a:OnDestroy", "b:OnDisable",
                             "b:OnDestroy"}));
    EXPECT_EQ(hb.get(), nullptr);
}

// Being destroyed with a parent depends on still being under it when the frame ends. Leaving pile
// frees moved and its grandchild, while doomed carries a mark of its own and takes that along into
// the new place.
TEST_F(Destroying, ChildMovedOutFromUnderADyingParentStaysAndCanBeDestroyedLater) {
    GameObject* pile = scene.CreateObject("pile");
    GameObject* moved = scene.CreateObject("moved", pile);
    GameObject* grandchild = scene.CreateObject("grandchild", moved);
    GameObject* doomed = scene.CreateObject("doomed", moved);
    GameObject* keeper = scene.CreateObject("keeper");
    Add(moved, "moved");
    scene.Begin();
    Take();

    scene.Destroy(doomed);
    scene.Destroy(pile);
    moved->SetParent(keeper);
    EXPECT_FALSE(moved->destroyPending());
    EXPECT_FALSE(grandchild->destroyPending());
    EXPECT_TRUE(doomed->destroyPending()) << "destroyed itself, it goes wherever it is";
    EXPECT_TRUE(moved->activeInHierarchy());
    const Handle<GameObject> hm = moved->handle();
    const Handle<GameObject> hd = doomed->handle();
    scene.Tick(kShort);
    // Neither pile nor doomed has a recorder, so their end shows only in the handle and in Find.
    EXPECT_EQ(Take(), (Lines{"moved:Update"}));
    EXPECT_EQ(hm.get(), moved);
    EXPECT_EQ(hd.get(), nullptr);
    EXPECT_EQ(scene.Find("pile"), nullptr);

    // Having once escaped a destroy must not shield the object from a later one of its own.
    scene.Destroy(moved);
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"moved:Update", "moved:OnDisable", "moved:OnDestroy"}));
    EXPECT_EQ(hm.get(), nullptr);
}

// The child joins a parent that is already marked, so it must count as marked too. Otherwise it
// would outlive its parent or be left hanging in the tree.
TEST_F(Destroying, ObjectCreatedUnderADyingParentGoesWithIt) {
    GameObject* parent = scene.CreateObject("parent");
    Recorder* rp = Add(parent, "p");
    scene.Begin();
    Handle<GameObject> late;
    rp->onUpdate = [&] {
        rp->onUpdate = nullptr;
        scene.Destroy(parent);
        GameObject* kid = scene.CreateObject("late", parent);
        Add(kid, "late");
        late = kid->handle();
    };
    scene.Tick(kShort);
    EXPECT_EQ(late.get(), nullptr);
    EXPECT_TRUE(scene.roots().empty());
}

// A behaviour earlier or later in scene order deactivates or destroys another during Update.
struct TreeChangeCase {
    const char* name;
    // True when the acting object was created first and so updates before the victim.
    bool actorFirst;
    // True for Destroy, false for SetActive(false).
    bool destroy;
    // False in one of the four combinations: deactivation works at once, so a victim whose turn is
    // still to come misses it. A destroy waits for the end of the frame, and a victim earlier in
    // the order has already updated.
    bool victimUpdatesThisFrame;
};

// Joins the scene fixture with the case table, so each row runs as a test of its own on a new
// scene.
class TreeChangeDuringUpdate : public SceneFixture,
                               public ::testing::WithParamInterface<TreeChangeCase> {};

TEST_P(TreeChangeDuringUpdate, VictimUpdatesOnlyWhenTheRulesSaySo) {
    const TreeChangeCase& tc = GetParam();
    GameObject* first = scene.CreateObject("first");
    GameObject* second = scene.CreateObject("second");
    // Creation order is tick order among roots, so swapping the roles is enough to put the actor
    // before or after the victim.
    GameObject* actorObj = tc.actorFirst ? first : second;
    GameObject* victimObj = tc.actorFirst ? second : first;
    Recorder* actor = Add(actorObj, "actor");
    Add(victimObj, "victim");
    scene.Begin();
    Take();
    const Handle<GameObject> victim = victimObj->handle();

    actor->onUpdate = [&] {
        actor->onUpdate = nullptr;
        if (tc.destroy) {
            scene.Destroy(victimObj);
        } else {
            victimObj->SetActive(false);
        }
    };
    scene.Tick(kShort);
    Lines frame = Take();
    const bool updated = std::find(frame.begin(), frame.end(), "victim:Update") != frame.end();
    EXPECT_EQ(updated, tc.victimUpdatesThisFrame);
    // Both ways end in one OnDisable, sent at once by the deactivation or at the end of the frame
    // by the destroy.
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "victim:OnDisable"), 1);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "actor:Update"), 1);
    // A deactivated victim still exists and its handle finds it; a destroyed one is gone.
    EXPECT_EQ(victim.get() == nullptr, tc.destroy);

    // Whichever way it went, the victim is silent from the second frame on.
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"actor:Update"}));
}

// The fields are name, actorFirst, destroy and victimUpdatesThisFrame, in that order. The name
// becomes part of the test's name, where GoogleTest takes letters, digits and underscores but no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Scene, TreeChangeDuringUpdate,
    ::testing::Values(TreeChangeCase{"EarlierDeactivatesLater", true, false, false},
                      TreeChangeCase{"EarlierDestroysLater", true, true, true},
                      TreeChangeCase{"LaterDeactivatesEarlier", false, false, true},
                      TreeChangeCase{"LaterDestroysEarlier", false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The sleeper comes after the actor in the tree, yet activation during Update does not let it tick
// in the same frame. In the next frame the waiting Start runs before anyone's Update, the actor's
// included.
TEST_F(HookOrder, ActivatingAnObjectDuringUpdateStartsItNextFrame) {
    GameObject* actorObj = scene.CreateObject("actor");
    GameObject* sleeper = scene.CreateObject("sleeper", nullptr, false);
    Recorder* actor = Add(actorObj, "actor");
    Add(sleeper, "s");
    scene.Begin();
    Take();
    actor->onUpdate = [&] {
        actor->onUpdate = nullptr;
        sleeper->SetActive(true);
    };
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"actor:Update", "s:OnLoad", "s:OnEnable"}));
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"s:Start", "actor:Update", "s:Update"}));
}

// Moving an object can change whether it is active in the hierarchy, and the hooks for that run
// inside SetParent. A null parent makes it a root again. It had loaded and started before, so only
// OnEnable comes back.
TEST_F(HookOrder, ReparentingUnderAnInactiveObjectDisablesAndBackEnables) {
    GameObject* mover = scene.CreateObject("mover");
    GameObject* shelf = scene.CreateObject("shelf", nullptr, false);
    Add(mover, "m");
    scene.Begin();
    Take();
    mover->SetParent(shelf);
    EXPECT_EQ(Take(), (Lines{"m:OnDisable"}));
    mover->SetParent(nullptr);
    EXPECT_EQ(Take(), (Lines{"m:OnEnable"}));
}

// The tick order skips subtrees without behaviours: moving, adding and destroying must keep
// every behaviour's count up to the root right.
TEST_F(HookOrder, BehavioursMovedAddedOrDestroyedUnderBareObjectsKeepTheirTicks) {
    GameObject* bare = scene.CreateObject("bare");
    GameObject* bareChild = scene.CreateObject("bareChild", bare);
    GameObject* holder = scene.CreateObject("holder");
    GameObject* mover = scene.CreateObject("mover", holder);
    GameObject* doomed = scene.CreateObject("doomed", holder);
    Add(mover, "m");
    Add(doomed, "d");
    scene.Begin();
    scene.Tick(kShort);
    Take();
    // Takes the count from holder's side and gives it to bare and bareChild, which had none and
    // were skipped until now. As bare is the first root, m now updates before d.
    mover->SetParent(bareChild);
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"m:Update", "d:Update"}));
    // The inner call runs first and makes lateParent under holder; late then goes below it, so the
    // new behaviour must be counted two levels up.
    GameObject* late = scene.CreateObject("late", scene.CreateObject("lateParent", holder));
    Add(late, "l");
    scene.Tick(kShort);
    // The first two lines were written by Add, ahead of the tick. After that the order is the
    // tree's: bare's side, then doomed, then late.
    EXPECT_EQ(Take(),
              (Lines{"l:OnLoad", "l:OnEnable", "l:Start", "m:Update", "d:Update", "l:Update"}));
    scene.Destroy(doomed);
    scene.Tick(kShort);
    Take();
    // A moved object becomes the last child of its new parent, so m now follows l although it was
    // under holder first.
    mover->SetParent(holder);
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"l:Update", "m:Update"}));
    scene.Destroy(mover);
    scene.Tick(kShort);
    Take();
    // The subtree of bare has lost its last behaviour and is skipped by now; adding one must bring
    // it back into the ticks.
    Add(bareChild, "b");
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"b:OnLoad", "b:OnEnable", "b:Start", "b:Update", "l:Update"}));
}

// Ticks follow the tree's order: a moved behaviour ticks in its new place from the next frame,
// while adding or moving objects without behaviours leaves the order as it stands.
TEST_F(HookOrder, MovedBehaviourTicksInItsNewPlaceInTheTree) {
    GameObject* first = scene.CreateObject("first");
    GameObject* second = scene.CreateObject("second");
    GameObject* mover = scene.CreateObject("mover", first);
    Add(mover, "m");
    Add(second, "s");
    scene.Begin();
    scene.Tick(kShort);
    Take();
    // Now below second, whose own behaviour updates ahead of its children's.
    mover->SetParent(second);
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"s:Update", "m:Update"}));
    // An object without behaviours is made and moved, followed by a move that does matter, with no
    // tick between them. The order in the next frame must still take in the second move.
    scene.CreateObject("bare", first)->SetParent(second);
    mover->SetParent(first);
    scene.Tick(kShort);
    EXPECT_EQ(Take(), (Lines{"m:Update", "s:Update"}));
}

// Three ways to miss the pause: a disabled behaviour on an active object, a behaviour on an
// inactive object, and one whose object is active itself but lies under an inactive parent.
TEST_F(HookOrder, PauseReachesOnlyActiveEnabledBehaviours) {
    GameObject* on = scene.CreateObject("on");
    GameObject* off = scene.CreateObject("off", nullptr, false);
    GameObject* under = scene.CreateObject("under", off);
    Add(on, "on");
    Recorder* disabled = Add(on, "disabled");
    Add(off, "off");
    Add(under, "under");
    disabled->SetEnabled(false);
    scene.Begin();
    Take();

    scene.SendPause(true);
    scene.SendPause(false);
    EXPECT_EQ(Take(), (Lines{"on:OnPause(true)", "on:OnPause(false)"}));
}

// Random::Range: lo when hi <= lo, otherwise uniform over [lo, hi).
struct RangeCase {
    int lo;
    // Not part of the range: lo = 5 and hi = 9 give 5 to 8.
    int hi;
};

// Lookups by type find behaviours through what each component said it was when attached:
// every kind must still be found by its own type and its bases, and by no other.
class PlainPart : public Component {};
// One step further down than Recorder, so a lookup has to match the type itself, its direct base
// and the bases beyond that.
class LoudRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

// A lookup on one object returns the first match in the order of attaching: plain for Component,
// but loud for Behaviour, because plain is not one. The search through the children begins with
// the object itself and goes on in tree order, so loud comes before quiet.
TEST(ComponentLookup, FindsEachKindByItsTypeAndBasesOnly) {
    Scene scene;
    Lines lines;
    GameObject* root = scene.CreateObject("root");
    GameObject* child = scene.CreateObject("child", root);
    PlainPart* plain = root->AddComponent<PlainPart>();
    LoudRecorder* loud = root->AddComponent<LoudRecorder>(&lines, "loud");
    Recorder* quiet = child->AddComponent<Recorder>(&lines, "quiet");
    scene.Begin();
    EXPECT_EQ(root->GetComponent<Component>(), plain);
    EXPECT_EQ(root->GetComponent<PlainPart>(), plain);
    EXPECT_EQ(root->GetComponent<Behaviour>(), loud);
    EXPECT_EQ(root->GetComponent<Recorder>(), loud);
    EXPECT_EQ(root->GetComponent<LoudRecorder>(), loud);
    EXPECT_EQ(child->GetComponent<LoudRecorder>(), nullptr);
    EXPECT_EQ(child->GetComponent<PlainPart>(), nullptr);
    // The child has no such part, so the search climbs to root and finds it there.
    EXPECT_EQ(child->GetComponentInParent<LoudRecorder>(), loud);
    std::vector<Recorder*> recorders;
    root->GetComponentsInChildren(recorders);
    EXPECT_EQ(recorders, (std::vector<Recorder*>{loud, quiet}));
    std::vector<Behaviour*> behaviours;
    root->GetComponentsInChildren(behaviours);
    EXPECT_EQ(behaviours, (std::vector<Behaviour*>{loud, quiet}));
    // The base's answer for a component that is not a behaviour is null, so callers can tell the
    // two apart without a cast.
    EXPECT_EQ(plain->asBehaviour(), nullptr);
    EXPECT_EQ(quiet->asBehaviour(), quiet);
}

// The bounds are checked on each draw, so a set of hi - lo different values means that each one
// came up. For [-3, 2) these are the 5 values from -3 to 1. The widest range has 10 values, and
// 2000 draws with a fixed seed leave ample room.
TEST(RandomTest, IntegerRangeStaysInsideAndReachesEveryValue) {
    const RangeCase cases[] = {{0, 1}, {0, 2}, {0, 10}, {-3, 2}, {5, 9}, {-10, -7}};
    Random rng(7);
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.lo << "," << c.hi << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = rng.Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo);
    }
}

// Both generators start from one seed, but only rng gets the degenerate calls, integer and float.
// If one of them drew a number, the closing comparison of Next would be out of step. INT_MAX with
// INT_MIN also shows that the bounds are compared and not subtracted, as hi - lo does not fit an
// int.
TEST(RandomTest, EmptyOrReversedRangeGivesLoAndDrawsNothing) {
    const RangeCase cases[] = {{5, 5}, {5, 3}, {0, -1}, {INT_MAX, INT_MIN}};
    Random rng(3);
    Random twin(3);
    for (const RangeCase& c : cases) {
        EXPECT_EQ(rng.Range(c.lo, c.hi), c.lo);
        EXPECT_EQ(rng.Range(static_cast<float>(c.lo), static_cast<float>(c.hi)),
                  static_cast<float>(c.lo));
    }
    // Degenerate calls must not advance the sequence.
    EXPECT_EQ(rng.Next(), twin.Next());
}

// The span is 4294967295, about twice what an int can hold, so the width must be worked out in a
// wider or unsigned type. Seeing both signs shows that the draws were not squeezed into one half.
TEST(RandomTest, FullIntRangeDoesNotOverflow) {
    Random rng(11);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        const int v = rng.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

// Equal seeds must agree at each of the 100 draws, while for another seed a single difference is
// enough, since two sequences may share a value here and there.
TEST(RandomTest, SameSeedSameSequenceAndReseedRestarts) {
    Random a(42);
    Random b(42);
    Random other(43);
    std::vector<int> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int v = a.Range(0, 1000);
        first.push_back(v);
        EXPECT_EQ(v, b.Range(0, 1000));
        differs |= v != other.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
    // Starts the sequence over, whatever was drawn before, so the stored first hundred values come
    // again.
    a.Seed(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.Range(0, 1000), first[static_cast<size_t>(i)]);

    // A scene owns its generator and takes the seed as its second argument, so two scenes with one
    // seed draw alike without disturbing each other.
    Scene s1({}, 99);
    Scene s2({}, 99);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(s1.random().Range(0, 50), s2.random().Range(0, 50));
}

// The upper bound itself is allowed for the float range, because rounding in the scaling can land
// on it. Value is held to strictly less than 1, which code that turns it into an index can rely
// on.
TEST(RandomTest, FloatRangeStaysWithinBounds) {
    Random rng(5);
    for (int i = 0; i < 1000; ++i) {
        const float v = rng.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        const float u = rng.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

}  // namespace
}  // namespace fc
