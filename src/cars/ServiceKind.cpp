#include "cars/ServiceKind.h"

#include "platform/base/Random.h"

namespace fc {

namespace {

// Levels at which the lift, the wash and the chargers start to draw customers.
constexpr int kWashLevel = 3;
constexpr int kTyreLevel = 6;
constexpr int kElectricLevel = 9;

int DrawLateLevel(bool wash, bool electric, Random& random) {
    if (!wash && !electric) return random.Range(3, 8);
    if (wash && !electric) return random.Range(6, 8);
    if (!wash && electric) return random.Range(3, 5);
    return kKindFuel;
}

}  // namespace

int DrawServiceKind(int level, bool tyre, bool wash, bool electric, Random& random) {
    if (level < kWashLevel) return kKindFuel;
    if (level < kTyreLevel) return wash ? kKindFuel : random.Range(2, 6);
    // From the lift on, a station without a tyre customer always gets one.
    if (!tyre) return kKindTyre;
    if (level < kElectricLevel) return wash ? kKindFuel : random.Range(2, 6);
    return DrawLateLevel(wash, electric, random);
}

}  // namespace fc
