/*
 * Runs all tweens of an engine from creation to disposal. The creation methods wrap a getter and a
 * setter in a ValueTween, Bind gives it a guard and a kill target, and Adopt stores it in tweens_,
 * or in incoming_ while updating_ is set. Update advances tweens_, sweeps out killed and emptied
 * slots, and only then merges incoming_. Killing does not free a tween: it stays in its slot until
 * that sweep, so a reference held by a callback survives the Update in progress. Code that walks
 * either list must expect null slots, because Release leaves them behind.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/ValueTween.h"

namespace fc {

namespace {

// The enum value doubles as the component index (X 0, Y 1, Z 2), so the order of Axis must match
// the layout of Vec3.
int Index(Axis axis) {
    return static_cast<int>(axis);
}

// Getter and Setter are nested types the compiler cannot deduce from, so callers name T and their
// lambdas convert to std::function here.
template <typename T>
std::unique_ptr<Tween> MakeValue(typename ValueTween<T>::Getter get,
                                 typename ValueTween<T>::Setter set, const T& to, float duration) {
    return std::make_unique<ValueTween<T>>(std::move(get), std::move(set), to, duration);
}

}  // namespace

TweenEngine::TweenEngine() = default;
TweenEngine::~TweenEngine() = default;

template <typename T>
T& TweenEngine::Adopt(std::unique_ptr<T> t) {
    // Taken before the move empties `t`. The tween itself stays on the heap, so the reference
    // survives growth or a merge of the lists.
    T& ref = *t;
    (updating_ ? incoming_ : tweens_).push_back(std::move(t));
    return ref;
}

Tween& TweenEngine::Bind(std::unique_ptr<Tween> t, GameObject* guard, const void* target) {
    t->Guard(guard);
    t->SetTarget(target);
    return Adopt(std::move(t));
}

// Gives invalid requests a real tween, so callers can chain options without a null check. It is
// marked killed before adoption, so activeCount skips it and the next sweep frees it; the
// reference must not be kept beyond that.
Tween& TweenEngine::Dead(float duration) {
    auto t = MakeValue<float>([] { return 0.0f; }, [](const float&) {}, 0.0f, duration);
    t->killed_ = true;
    return Adopt(std::move(t));
}

Tween& TweenEngine::Float(GameObject* owner, std::function<float()> get,
                          std::function<void(float)> set, float to, float duration) {
    // An empty std::function throws when called, so a missing getter or setter is turned away here
    // rather than in the middle of an Update.
    if (!owner || !get || !set) return Dead(duration);
    return Bind(MakeValue<float>(std::move(get), std::move(set), to, duration), owner, owner);
}

Tween& TweenEngine::Move(GameObject* obj, const Vec3& to, float duration) {
    if (!obj) return Dead(duration);
    // The lambdas hold a bare Transform pointer, valid only as long as the object; passing `obj`
    // as guard ties the tween to that lifetime.
    Transform* tr = &obj->transform();
    return Bind(MakeValue<Vec3>([tr] { return tr->position(); },
                                [tr](const Vec3& v) { tr->SetPosition(v); }, to, duration),
                obj, obj);
}

Tween& TweenEngine::MoveAxis(GameObject* obj, Axis axis, float to, float duration) {
    if (!obj) return Dead(duration);
    Transform* tr = &obj->transform();
    const int i = Index(axis);
    // Reads the current position on every step and replaces one component: with (1, 2, 3), Axis::Y
    // and 5 it writes (1, 5, 3). Tweens on different axes of one object can therefore run
    // together.
    auto set = [tr, i](const float& v) {
        Vec3 p = tr->position();
        p[i] = v;
        tr->SetPosition(p);
    };
    return Bind(MakeValue<float>([tr, i] { return tr->position()[i]; }, set, to, duration), obj,
                obj);
}

Tween& TweenEngine::LocalMove(GameObject* obj, const Vec3& to, float duration) {
    if (!obj) return Dead(duration);
    Transform* tr = &obj->transform();
    return Bind(MakeValue<Vec3>([tr] { return tr->localPosition; },
                                [tr](const Vec3& v) { tr->localPosition = v; }, to, duration),
                obj, obj);
}

Tween& TweenEngine::LocalMoveAxis(GameObject* obj, Axis axis, float to, float duration) {
    if (!obj) return Dead(duration);
    Transform* tr = &obj->transform();
    const int i = Index(axis);
    return Bind(
        MakeValue<float>([tr, i] { return tr->localPosition[i]; },
                         [tr, i](const float& v) { tr->localPosition[i] = v; }, to, duration),
        obj, obj);
}

Tween& TweenEngine::Scale(GameObject* obj, const Vec3& to, float duration) {
    if (!obj) return Dead(duration);
    Transform* tr = &obj->transform();
    return Bind(MakeValue<Vec3>([tr] { return tr->localScale; },
                                [tr](const Vec3& v) { tr->localScale = v; }, to, duration),
                obj, obj);
}

Tween& TweenEngine::ScaleAxis(GameObject* obj, Axis axis, float to, float duration) {
    if (!obj) return Dead(duration);
    Transform* tr = &obj->transform();
    const int i = Index(axis);
    return Bind(MakeValue<float>([tr, i] { return tr->localScale[i]; },
                                 [tr, i](const float& v) { tr->localScale[i] = v; }, to, duration),
                obj, obj);
}

Tween& TweenEngine::Rotate(GameObject* obj, const Vec3& euler, float duration, RotateMode mode) {
    if (!obj) return Dead(duration);
    Transform* tr = &obj->transform();
    // Interpolates the angles as plain numbers, so whole turns count: from y = 0 to 720, eased
    // progress 0.5 gives 360. As a quaternion, 720 degrees is the same rotation as 0 and nothing
    // would turn.
    if (mode == RotateMode::FastBeyond360) {
        return Bind(
            MakeValue<Vec3>([tr] { return tr->eulerAngles(); },
                            [tr](const Vec3& e) { tr->SetEulerAngles(e); }, euler, duration),
            obj, obj);
    }
    // The slerp takes the shorter side: from 0 to 270 degrees about one axis it turns 90 degrees
    // the other way.
    return Bind(
        MakeValue<Quat>([tr] { return tr->rotation(); },
                        [tr](const Quat& q) { tr->SetRotation(q); }, Euler(euler), duration),
        obj, obj);
}

Tween& TweenEngine::LocalRotate(GameObject* obj, const Vec3& euler, float duration,
                                RotateMode mode) {
    if (!obj) return Dead(duration);
    Transform* tr = &obj->transform();
    if (mode == RotateMode::FastBeyond360) {
        return Bind(
            MakeValue<Vec3>([tr] { return tr->localEulerAngles(); },
                            [tr](const Vec3& e) { tr->SetLocalEulerAngles(e); }, euler, duration),
            obj, obj);
    }
    return Bind(
        MakeValue<Quat>([tr] { return tr->localRotation; },
                        [tr](const Quat& q) { tr->localRotation = q; }, Euler(euler), duration),
        obj, obj);
}

Tween& TweenEngine::LookAt(GameObject* obj, const Vec3& point, float duration) {
    if (!obj) return Dead(duration);
    Transform* tr = &obj->transform();
    // Runs in Capture, when the tween starts, so movement before that counts and movement
    // afterwards does not change the end rotation.
    auto endAt = [tr, point] {
        const Vec3 dir = point - tr->position();
        // Standing on the point: nothing to look at, keep the heading.
        return glm::length(dir) > 1e-6f ? LookRotation(dir) : tr->rotation();
    };
    auto t = std::make_unique<ValueTween<Quat>>([tr] { return tr->rotation(); },
                                                [tr](const Quat& q) { tr->SetRotation(q); }, endAt,
                                                duration);
    return Bind(std::move(t), obj, obj);
}

Tween& TweenEngine::ColorTo(Color& field, const Color& to, float duration, GameObject* guard) {
    // The field's address serves as both storage and kill target, so Kill(&field) stops colour and
    // fade tweens alike. With a null guard no object's lifetime ends the tween, so the field must
    // outlive it or the tween must be killed first.
    Color* c = &field;
    return Bind(MakeValue<Color>([c] { return *c; }, [c](const Color& v) { *c = v; }, to, duration),
                guard, c);
}

Tween& TweenEngine::Fade(Color& field, float alpha, float duration, GameObject* guard) {
    Color* c = &field;
    return Bind(
        MakeValue<float>([c] { return c->a; }, [c](const float& a) { c->a = a; }, alpha, duration),
        guard, c);
}

Sequence& TweenEngine::CreateSequence() {
    // Skips Bind, so no guard or target is set here. Adopt is a template so that the caller gets a
    // Sequence& back rather than a Tween&.
    return Adopt(std::unique_ptr<Sequence>(new Sequence(*this)));
}

// Ownership passes to the caller, and the engine no longer advances or counts the tween itself.
// Only top-level slots are searched, so a tween already taken out yields null.
std::unique_ptr<Tween> TweenEngine::Release(Tween& t) {
    // The slot is left empty rather than erased: Update and Kill may be walking the list.
    for (auto* list : {&tweens_, &incoming_}) {
        for (auto& slot : *list)
            if (slot.get() == &t) return std::move(slot);
    }
    return nullptr;
}

// Each top-level tween reports how many matches it stopped, so a single slot can add more than one
// to the count.
int TweenEngine::KillWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    int count = 0;
    // By index over the lists as they were: completions may create tweens, which stay alive.
    for (auto* list : {&tweens_, &incoming_}) {
        const size_t n = list->size();
        for (size_t i = 0; i < n; ++i)
            if (Tween* t = (*list)[i].get()) count += t->KillWhere(match, complete);
    }
    return count;
}

int TweenEngine::Kill(const void* target, bool complete) {
    // Without this check, null would match every tween whose own target is null.
    if (!target) return 0;
    return KillWhere([target](const Tween& t) { return t.target() == target; }, complete);
}

void TweenEngine::KillForObject(const GameObject* obj) {
    if (!obj) return;
    // Both tests are needed: a ColorTo tween targets the address of its field and is linked to the
    // object only through its guard.
    KillWhere([obj](const Tween& t) { return t.target() == obj || t.guardedBy(obj); }, false);
}

void TweenEngine::KillForTree(const GameObject* root) {
    if (!root) return;
    // Grows while it is walked, hence the indexes: a root with children A and B, where A has child
    // C, gives root, A, B, C.
    std::vector<const GameObject*> tree{root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (int c = 0; c < tree[i]->childCount(); ++c)
            tree.push_back(tree[i]->child(c));
    // A pooled car is a big tree: its objects sorted, each tween looks its target and its
    // guard up rather than going through the whole tree. A live object's handle resolves to
    // that object, so the guard it resolves to is the one object it can be guarded by.
    std::sort(tree.begin(), tree.end(), std::less<const GameObject*>());
    // `p` may be the address of a colour field rather than an object, so the cast pointer is only
    // compared, never dereferenced. std::less orders unrelated pointers consistently, which plain
    // < does not promise; sort and search must use the same order.
    const auto inTree = [&tree](const void* p) {
        const auto* o = static_cast<const GameObject*>(p);
        return o && std::binary_search(tree.begin(), tree.end(), o, std::less<const GameObject*>());
    };
    KillWhere(
        [&inTree](const Tween& t) {
            if (inTree(t.target())) return true;
            const GameObject* guard = t.guardObject();
            return inTree(guard) && t.guardedBy(guard);
        },
        false);
}

// Only sets flags, since a callback may call this while Update walks the list; the slots are freed
// by the next sweep.
void TweenEngine::KillAll() {
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list)
            if (t) t->killed_ = true;
}

void TweenEngine::Update(float dt) {
    if (updating_) return;  // a callback cannot run the engine inside itself
    updating_ = true;
    // tweens_ does not grow meanwhile: tweens created now wait in incoming_.
    for (size_t i = 0; i < tweens_.size(); ++i)
        if (Tween* t = tweens_[i].get()) t->Advance(dt);
    updating_ = false;
    // Sweep first, then merge: tweens_ {A, killed B, empty} and incoming_ {C, killed D} end as {A,
    // C}. C gets its first dt on the next Update, and D is freed by the clear without ever
    // advancing.
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->killed_; });
    for (auto& t : incoming_)
        if (t && !t->killed_) tweens_.push_back(std::move(t));
    incoming_.clear();
}

// A sequence counts as one whatever it holds; killed tweens still waiting for the sweep are left
// out.
size_t TweenEngine::activeCount() const {
    size_t n = 0;
    for (const auto* list : {&tweens_, &incoming_})
        for (const auto& t : *list)
            if (t && !t->killed_) ++n;
    return n;
}

}  // namespace fc
