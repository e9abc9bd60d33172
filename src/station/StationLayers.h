#pragma once
/// The station's collision layers: the layer number of each kind of collider and which layers
/// meet (the physics world's layer matrix). The fuel hose has no collider of its own: the
/// layers paired with "hose" are the ones its ray casts slide off.

#include <cstdint>

#include "platform/physics/LayerMatrix.h"

namespace fc {

class StationJson;

struct StationLayers {
    /// Walls, buildings, equipment, coin piles and whatever else has no layer of its own.
    int solids = 0;
    /// The attendant's and the workers' colliders.
    int attendant = 8;
    /// Customer and passing car bodies.
    int cars = 9;
    /// The cars' front sensors.
    int carSensors = 10;
    /// Route, slot and wash markers, and the spawn points: what cars drive through.
    int markers = 11;
    /// Interaction, fuel, expansion, cash-desk and wash zones.
    int zones = 12;
    /// The coin spots of the service points.
    int coinSpots = 13;
    int hose = 14;
    /// The ground under the station.
    int ground = 15;
    /// Which layers meet; every pair when the file has no table.
    LayerMatrix matrix;

    /// The layers the hose slides off.
    uint32_t HoseMask() const { return matrix.Row(hose); }
};

/// Reads the "layers" table (numbers by name, then "pairs" of names that meet); errors go to
/// the reader.
void ReadStationLayers(const StationJson& table, StationLayers& out);

}  // namespace fc
