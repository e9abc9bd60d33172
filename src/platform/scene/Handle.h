#pragma once
/// Checked reference to a scene object that may be destroyed: id plus generation, zero is null.

#include <cstdint>

namespace fc {

class GameObject;
class Scene;

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(Scene* scene, uint32_t index, uint32_t generation)
        : scene_(scene), index_(index), generation_(generation) {}

    /// The object, or nullptr once it has been destroyed.
    T* get() const;
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    friend bool operator==(const Handle&, const Handle&) = default;

private:
    Scene* scene_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace fc
