#pragma once
// Small physics scenes for the tests: walkers (dynamic bodies), zones (static colliders) and a
// behaviour that records every contact event it hears.

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace fc::physics_test {

/// One heard event: its kind ("enter", "stay", "exit", "collide"), the other object, the step.
struct Heard {
    std::string kind;
    std::string other;
    uint64_t step = 0;
};

/// Records the contact events of its object; optionally into a log shared by several recorders.
class ContactLog : public Behaviour {
public:
    std::vector<Heard> heard;
    std::vector<std::string>* shared = nullptr;
    Collision lastCollision;

    void OnTriggerEnter(Collider& other) override { Add("enter", other); }
    void OnTriggerStay(Collider& other) override { Add("stay", other); }
    void OnTriggerExit(Collider& other) override { Add("exit", other); }
    void OnCollisionEnter(Collision& c) override {
        lastCollision = c;
        Add("collide", *c.collider);
    }

    int Count(const std::string& kind) const {
        int n = 0;
        for (const Heard& h : heard)
            n += h.kind == kind ? 1 : 0;
        return n;
    }
    /// Step of the first event of this kind, or 0.
    uint64_t FirstStep(const std::string& kind) const {
        for (const Heard& h : heard)
            if (h.kind == kind) return h.step;
        return 0;
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const Heard& h : heard)
            out.push_back(h.kind);
        return out;
    }

private:
    void Add(const std::string& kind, Collider& other) {
        // The step being run: frames are counted at the end of each tick, one step per tick here.
        const uint64_t step = scene().frameCount() + 1;
        heard.push_back({kind, other.gameObject()->name, step});
        if (shared)
            shared->push_back(gameObject()->name + " " + kind + " " + other.gameObject()->name);
    }
};

/// A scene with a physics world, stepped one physics step per tick.
class PhysicsScene {
public:
    Scene scene;
    PhysicsWorld* world;

    PhysicsScene() : world(scene.AddSystem(std::make_unique<PhysicsWorld>())) {}

    /// A dynamic body with a solid sphere, moving at `velocity`.
    GameObject* Walker(const std::string& name, const Vec3& pos, const Vec3& velocity = Vec3(0.0f),
                       float radius = 0.5f) {
        GameObject* o = scene.CreateObject(name);
        o->transform().localPosition = pos;
        o->AddComponent<Rigidbody>()->velocity = velocity;
        o->AddComponent<SphereCollider>()->radius = radius;
        o->AddComponent<ContactLog>();
        return o;
    }
    /// A static box, a trigger unless asked otherwise.
    GameObject* Zone(const std::string& name, const Vec3& pos, const Vec3& size = Vec3(2.0f),
                     bool trigger = true) {
        GameObject* o = scene.CreateObject(name);
        o->transform().localPosition = pos;
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        o->AddComponent<ContactLog>();
        return o;
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            scene.Tick(Scene::kFixedStep);
    }
    static ContactLog& Log(GameObject* o) { return *o->GetComponent<ContactLog>(); }
};

}  // namespace fc::physics_test
