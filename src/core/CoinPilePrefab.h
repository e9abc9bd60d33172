#pragma once
/// The coin pile laid at a service point for each payment: a root tagged "coinplane" with a
/// trigger box that the attendant walks into, and nine coins (children 0..8) that start inactive
/// and are placed by `CoinPileSlot` for the pile's index.

#include "platform/base/Math.h"

namespace fc {

class GameObject;
class Scene;

/// Coins in one pile.
inline constexpr int kCoinsPerPile = 9;
/// Piles drawn at one coin spot at most; the spot's counters hold any number of units.
inline constexpr int kMaxVisiblePiles = 10;

/// Builds a coin pile as a scene root at a world position and rotation; returns the root.
GameObject* MakeCoinPile(Scene& scene, const Vec3& position, const Quat& rotation);

/// Local position of coin `k` (0..8) in a pile that has `pileIndex` piles below it.
Vec3 CoinPileSlot(int k, int pileIndex);

}  // namespace fc
