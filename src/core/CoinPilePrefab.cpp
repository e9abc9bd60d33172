#include "core/CoinPilePrefab.h"

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

namespace {

constexpr const char* kPileTag = "coinplane";
constexpr const char* kGoldName = "Coin.Gold";
const Color kGold{0.98f, 0.78f, 0.18f, 1.0f};
const Vec3 kCoinSize{0.32f, 0.06f, 0.32f};
// Wide and tall enough to hold a stack of many piles and to meet the attendant on the spot.
const Vec3 kTriggerSize{1.4f, 2.0f, 1.4f};
const Vec3 kTriggerCentre{-0.06f, 1.0f, -0.15f};
constexpr float kLayerStep = 0.1f;

Material* Gold(Scene& scene) {
    MaterialLibrary& lib = MaterialLibrary::Of(scene);
    if (Material* m = lib.Find(kGoldName)) return m;
    return lib.Create(kGoldName, kGold);
}

}  // namespace

GameObject* MakeCoinPile(Scene& scene, const Vec3& position, const Quat& rotation) {
    GameObject* root = scene.CreateObject("CoinPile");
    root->tag = kPileTag;
    root->transform().localPosition = position;
    root->transform().localRotation = rotation;
    auto* box = root->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = kTriggerSize;
    box->center = kTriggerCentre;
    Material* gold = Gold(scene);
    for (int k = 0; k < kCoinsPerPile; ++k) {
        GameObject* coin = scene.CreateObject("Coin" + std::to_string(k), root, false);
        coin->AddComponent<MeshRenderer>(MeshShape::Cylinder, kCoinSize, gold);
    }
    return root;
}

Vec3 CoinPileSlot(int k, int pileIndex) {
    // Three rows of three coins (columns along z). Even piles lay two rows side by side at the
    // base height and one a step above; odd piles one at the base and two above, so consecutive
    // piles interlock.
    const int column = k % 3;
    const int row = k / 3;
    const float z = column == 0 ? -0.5f : (column == 1 ? -0.15f : 0.2f);
    const bool odd = pileIndex % 2 != 0;
    const float h = static_cast<float>(pileIndex + 1) * kLayerStep;
    float x = -0.35f;
    float y = h;
    if (row == 0) {
        x = odd ? 0.22f : -0.35f;
    } else if (row == 1) {
        x = 0.22f;
        y = odd ? h + kLayerStep : h;
    } else {
        y = h + kLayerStep;
    }
    return Vec3(x, y, z);
}

}  // namespace fc
