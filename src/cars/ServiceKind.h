#pragma once
/// What a new customer asks for, from the station level and a census of the other customers.
///
/// Kinds: 0 tyres on a lift, 3 car wash, 7 electric charge, anything else fuel.

namespace fc {

class Random;

/// Service kind value of a tyre customer.
inline constexpr int kKindTyre = 0;
/// Service kind value given to a car that has left (and the plain fuel customer).
inline constexpr int kKindFuel = 1;
/// Service kind value of a wash customer.
inline constexpr int kKindWash = 3;
/// Service kind value of an electric customer.
inline constexpr int kKindElectric = 7;

/// Draws a kind for `level` given the census: `tyre` (a tyre customer exists), `wash` (at least
/// two wash customers exist) and `electric` (an electric customer exists).
int DrawServiceKind(int level, bool tyre, bool wash, bool electric, Random& random);

}  // namespace fc
