#pragma once
/// An engine subsystem stepped by the scene's frame (the physics world, the navigation crowd).

namespace fc {

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    /// After the behaviours' physics ticks, once per fixed step: step and deliver contacts.
    virtual void FixedStep(float /*dt*/) {}
    /// After the behaviours' frame ticks, once per frame.
    virtual void FrameStep(float /*dt*/) {}
};

}  // namespace fc
