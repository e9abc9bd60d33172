/*
 * Gives the car a random body and paint whenever it is enabled, drives it by speed times frame
 * time, and hands it to the pool with its starting position once it touches the end marker.
 */
#include "cars/NpcCarMovement.h"

#include "cars/CarSpawner.h"
#include "cars/MarkerTag.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

namespace {

constexpr int kModelCount = 5;

}  // namespace

void NpcCarMovement::Start() {
    startpos = transform().position();
}

void NpcCarMovement::OnEnable() {
    // The draw indexes `paints` below, so it has to stay within 0 to 4.
    carturu = scene().random().Range(0, kModelCount);
    moveSpeed = kSpeed;
    GameObject* models[kModelCount] = {vosvos, cybertruck, sport, suv, hb};
    for (int i = 0; i < kModelCount; ++i)
        if (models[i]) models[i]->SetActive(i == carturu);
    // The cybertruck keeps its own paint.
    struct Paint {
        const std::vector<Material*>* choices;
        MeshRenderer* renderer;
    };
    // Rows follow the order of `models`, so one index picks both body and paint; a new model needs
    // an entry in each.
    const Paint paints[kModelCount] = {
        {&mats, mr}, {nullptr, nullptr}, {&sportmats, sportmr}, {&suvmats, suvmr}, {&hbmats, hbmr}};
    const Paint& p = paints[carturu];
    // An empty paint list leaves the model as it is rather than reading past its end.
    if (!p.choices || p.choices->empty()) return;
    Material* m = (*p.choices)[static_cast<size_t>(
        scene().random().Range(0, static_cast<int>(p.choices->size())))];
    if (p.renderer) p.renderer->material = m;
}

void NpcCarMovement::Update(float dt) {
    // At -40 and a dt of 0.02 this is a distance of -0.8.
    drive_.On(*gameObject(), moveSpeed * dt);
}

void NpcCarMovement::OnTriggerEnter(Collider& other) {
    if (other.gameObject()->tag != MarkerTagName(MarkerTag::Finish)) return;
    ReturnToPool(gameObject(), startpos);
}

}  // namespace fc
