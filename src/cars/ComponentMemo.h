#pragma once
/// One object's first component of type T, looked up again only when the object asked about
/// or the scene's tree changes: the tree version moves whenever an object is made, destroyed or
/// moved, or gets a component, and components are never taken off.

#include <cstdint>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

template <typename T>
class ComponentMemo {
public:
    /// `obj->GetComponent<T>()`; nullptr for no object.
    T* Of(const GameObject* obj) {
        if (!obj) return nullptr;
        const uint64_t tree = obj->scene().treeVersion();
        if (obj != on_ || tree != at_) {
            found_ = obj->GetComponent<T>();
            on_ = obj;
            at_ = tree;
        }
        return found_;
    }

private:
    const GameObject* on_ = nullptr;
    uint64_t at_ = 0;
    T* found_ = nullptr;
};

}  // namespace fc
