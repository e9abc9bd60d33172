#include "cars/ServiceKind.h"

#include "platform/base/Random.h"

namespace fc {

namespace {

// Levels at which the lift, the wash and the chargers start to draw customers.
constexpr int kWashLevel = 3;
constexpr int kTyreLevel = 6;
constexpr int kElectricLevel = 9;

constexpr int kFuel = ServiceKindValue(ServiceKind::Fuel);
constexpr int kTyre = ServiceKindValue(ServiceKind::Tyre);

int DrawLateLevel(bool wash, bool electric, Random& random) {
    if (!wash && !electric) return random.Range(3, 8);
    if (wash && !electric) return random.Range(6, 8);
    if (!wash && electric) return random.Range(3, 5);
    return kFuel;
}

}  // namespace

const char* ServiceKindName(ServiceKind kind) {
    switch (kind) {
        case ServiceKind::Tyre:
            return "tyre";
        case ServiceKind::Fuel:
            return "fuel";
        case ServiceKind::Wash:
            return "wash";
        case ServiceKind::Electric:
            return "electric";
    }
    return "fuel";
}

int DrawServiceValue(int level, bool tyre, bool wash, bool electric, Random& random) {
    if (level < kWashLevel) return kFuel;
    if (level < kTyreLevel) return wash ? kFuel : random.Range(2, 6);
    // From the lift on, a station without a tyre customer always gets one.
    if (!tyre) return kTyre;
    if (level < kElectricLevel) return wash ? kFuel : random.Range(2, 6);
    return DrawLateLevel(wash, electric, random);
}

ServiceKind DrawServiceKind(int level, bool tyre, bool wash, bool electric, Random& random) {
    return ServiceKindOf(DrawServiceValue(level, tyre, wash, electric, random));
}

}  // namespace fc
