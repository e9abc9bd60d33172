#pragma once
/// Where the triggers the autopilot walks to lie in the world, kept while each box and the
/// placement of its object's chain stand as they were: most zones never move, and reading a
/// world placement walks the whole parent chain, several times for every job of every frame.

#include <unordered_map>

#include "app/autopilot/TriggerBox.h"
#include "cars/ChainPose.h"

namespace fc {

class TriggerPlaces {
public:
    /// `obj`'s trigger box (`TriggerOf`) as it lies now; false when it has none.
    bool Of(const GameObject* obj, PlacedBox& out);

private:
    struct Entry {
        ChainPose pose;
        Vec3 center{0.0f};
        Vec3 size{0.0f};
        PlacedBox placed;
    };
    std::unordered_map<const BoxCollider*, Entry> byBox_;
};

}  // namespace fc
