#pragma once
/// The five body models of a customer car and what each gives the car: its body box, its turn
/// factors and its car type.

#include "platform/base/Math.h"

namespace fc {

/// The body models, in the order of the model draw of wash and tyre customers.
enum class CarModel { vosvos, hb, sport, suv, cybertruck };

/// What setting up a model writes into the car.
struct CarModelDef {
    /// Body box centre on the car root.
    Vec3 center;
    /// Body box size on the car root.
    Vec3 size;
    /// 2 for the electric body, 1 for the others.
    int carturu;
    /// Turn factor at road markers.
    float rotatespeed;
    /// Turn factor at slot markers.
    float rotatespeed2;
};

/// The table entry of a model.
inline CarModelDef ModelDef(CarModel m) {
    const Vec3 shortCenter(0.0f, 1.51f, -0.24f);
    const Vec3 shortSize(5.0f, 1.83f, 9.44f);
    const Vec3 longCenter(0.0f, 1.51f, 1.37f);
    const Vec3 longSize(5.0f, 1.83f, 12.68f);
    switch (m) {
        case CarModel::vosvos:
        case CarModel::hb:
            return {shortCenter, shortSize, 1, -5.0f, -4.0f};
        case CarModel::sport:
        case CarModel::suv:
            return {longCenter, longSize, 1, -5.0f, -4.0f};
        case CarModel::cybertruck:
            return {longCenter, longSize, 2, -5.0f, -4.0f};
    }
    return {shortCenter, shortSize, 1, -5.0f, -4.0f};
}

/// Turn factors of the SUV when it is a VIP fuel customer's luxury model.
inline constexpr float kLuxurySuvRotatespeed = -4.0f;
inline constexpr float kLuxurySuvRotatespeed2 = -3.0f;

}  // namespace fc
