// Bakes the station's navigation mesh into the data folder, so that the game loads it instead
// of running Recast at every start. Run it after changing the station file:
//   build/release/src/forecourt_bake_nav [data/station.json [data/station.navmesh]]
#include <cstdio>
#include <memory>
#include <string>

#include "platform/nav/NavMeshFile.h"
#include "station/Station.h"
#include "station/StationData.h"
#include "station/StationParts.h"

int main(int argc, char** argv) {
    const fc::StationOptions defaults;
    const std::string stationPath = argc > 1 ? argv[1] : defaults.dataPath;
    const std::string meshPath = argc > 2 ? argv[2] : defaults.navMeshPath;
    fc::StationData data;
    std::string error;
    if (!fc::LoadStationData(stationPath, data, error)) {
        std::fprintf(stderr, "%s: %s\n", stationPath.c_str(), error.c_str());
        return 1;
    }
    const fc::NavMeshBuilder nav = fc::station::StationNavInputs(data);
    const std::unique_ptr<fc::NavMesh> mesh = nav.Build(&error);
    if (!mesh || !fc::SaveNavMesh(meshPath, nav.InputKey(), *mesh, &error)) {
        std::fprintf(stderr, "navigation mesh: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %d polygons\n", meshPath.c_str(), mesh->polygonCount());
    return 0;
}
