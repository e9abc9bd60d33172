#pragma once
/// What a customer asks for, and how a new customer's wish is drawn from the station level and
/// a census of the other customers.
///
/// The draw yields a number (0 tyres on a lift, 3 car wash, 7 electric charge, anything else
/// fuel); `ServiceKindOf` turns it into the kind the game acts on.

#include <cstdint>

namespace fc {

class Random;

/// The service a customer car wants. The values are the drawn numbers that stand for each kind.
enum class ServiceKind : std::int8_t {
    /// Tyres filled on the lift.
    Tyre = 0,
    /// Fuel at a pump; also what a car that has left the road counts as.
    Fuel = 1,
    /// The car wash.
    Wash = 3,
    /// A charge at an electric charger.
    Electric = 7,
};

/// The kind a drawn number stands for: 0 tyres, 3 wash, 7 electric, anything else fuel.
constexpr ServiceKind ServiceKindOf(int value) {
    switch (value) {
        case static_cast<int>(ServiceKind::Tyre):
            return ServiceKind::Tyre;
        case static_cast<int>(ServiceKind::Wash):
            return ServiceKind::Wash;
        case static_cast<int>(ServiceKind::Electric):
            return ServiceKind::Electric;
        default:
            return ServiceKind::Fuel;
    }
}

/// The number that stands for `kind` (0, 1, 3 or 7), as logs and any saved data carry it.
constexpr int ServiceKindValue(ServiceKind kind) {
    return static_cast<int>(kind);
}

/// A short English name for logs and reports: "tyre", "fuel", "wash" or "electric".
const char* ServiceKindName(ServiceKind kind);

/// Draws the number for `level` given the census: `tyre` (a tyre customer exists), `wash` (at
/// least two wash customers exist) and `electric` (an electric customer exists). Numbers 2 to 7
/// other than 3 and 7 all mean fuel; they set how often each kind comes.
int DrawServiceValue(int level, bool tyre, bool wash, bool electric, Random& random);

/// The kind of `DrawServiceValue`.
ServiceKind DrawServiceKind(int level, bool tyre, bool wash, bool electric, Random& random);

}  // namespace fc
