/*
 * Fills the layer numbers first and then builds the matrix of meeting layers from pairs of names.
 * The order matters, because names in the pairs are resolved through the numbers just read.
 * Problems are recorded in the reader and reading goes on.
 */
#include "station/StationLayers.h"

#include <string>
#include <utility>

#include "station/StationJson.h"

namespace fc {

namespace {

struct NamedLayer {
    const char* name;
    int StationLayers::*field;
};

// Ties each JSON key to its field, so reading numbers and resolving pair names share one list.
constexpr NamedLayer kNames[] = {
    {"solids", &StationLayers::solids},       {"attendant", &StationLayers::attendant},
    {"cars", &StationLayers::cars},           {"carSensors", &StationLayers::carSensors},
    {"markers", &StationLayers::markers},     {"zones", &StationLayers::zones},
    {"coinSpots", &StationLayers::coinSpots}, {"hose", &StationLayers::hose},
    {"ground", &StationLayers::ground},
};

// The layer number of a name in the table, or -1 (with the error recorded) for an unknown one.
int Named(const StationJson& at, const StationLayers& layers, const std::string& name) {
    for (const NamedLayer& n : kNames)
        if (name == n.name) return layers.*n.field;
    at.Fail("unknown layer \"" + name + "\"");
    return -1;
}

}  // namespace

void ReadStationLayers(const StationJson& table, StationLayers& out) {
    for (const NamedLayer& n : kNames) {
        // An absent name keeps the number already in the struct.
        const int layer = table.Int(n.name, out.*n.field);
        if (layer < 0 || layer > 31) table[n.name].Fail("a layer is 0..31");
        out.*n.field = layer;
    }
    // Only the pairs listed meet.
    LayerMatrix matrix;
    // Every row is cleared first, since leftover bits would let unlisted pairs meet.
    for (int layer = 0; layer < 32; ++layer)
        matrix.SetRow(layer, 0);
    const StationJson pairs = table["pairs"];
    for (size_t i = 0; i < pairs.ArraySize(); ++i) {
        const StationJson pair = pairs.At(i);
        if (pair.ArraySize() != 2) {
            pair.Fail("a pair names two layers");
            continue;
        }
        const int a = Named(pair.At(0), out, pair.At(0).String());
        const int b = Named(pair.At(1), out, pair.At(1).String());
        // With cars at 9 and markers at 11, the pair "cars", "markers" sets (9, 11); an unknown
        // name gives -1 and the pair is skipped.
        if (a >= 0 && b >= 0) matrix.Set(a, b, true);
    }
    out.matrix = matrix;
}

}  // namespace fc
