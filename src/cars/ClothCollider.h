#pragma once
/// Registration of a car's capsule with a cloth: each car owns one index of the cloth's list.

namespace fc {

class CapsuleCollider;
class Cloth;

/// Puts `capsule` at `index` of the cloth's capsule list, growing the list with empty entries
/// when it is too short; an earlier entry at that index is replaced. Negative indices are ignored.
void RegisterCapsule(Cloth& cloth, int index, CapsuleCollider* capsule);

}  // namespace fc
