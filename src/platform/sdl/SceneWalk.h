#pragma once
/// Visits components of one type on the active objects of a scene, in scene order.

#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

/// Calls `fn` for each T on an object active in the hierarchy; stops early when it returns false.
template <typename T>
bool ForEachActive(GameObject& obj, const std::function<bool(T&)>& fn) {
    if (!obj.activeInHierarchy()) return true;
    for (const auto& c : obj.components())
        if (auto* t = dynamic_cast<T*>(c.get()))
            if (!fn(*t)) return false;
    for (const auto& ch : obj.children())
        if (!ForEachActive<T>(*ch, fn)) return false;
    return true;
}

template <typename T>
void ForEachActive(Scene& scene, const std::function<bool(T&)>& fn) {
    for (const auto& r : scene.roots())
        if (!ForEachActive<T>(*r, fn)) return;
}

/// The first T on an active object, or nullptr.
template <typename T>
T* FirstActive(Scene& scene) {
    T* found = nullptr;
    ForEachActive<T>(scene, [&](T& t) {
        found = &t;
        return false;
    });
    return found;
}

}  // namespace fc
