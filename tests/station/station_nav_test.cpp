// The navigation mesh shipped with the data must be the one the station file makes: after a
// change to the station, bake it again (build/<preset>/src/forecourt_bake_nav).
#include <gtest/gtest.h>

#include "StationFixture.h"
#include "platform/nav/NavMeshFile.h"
#include "platform/nav/NavSystem.h"
#include "station/StationParts.h"

namespace fc::test {
namespace {

TEST(StationNav, ShippedMeshIsWhatTheStationFileBuilds) {
    const NavMeshBuilder inputs = station::StationNavInputs(ShippedStation());
    std::string why;
    const auto shipped = LoadNavMesh(StationOptions{}.navMeshPath, inputs, &why);
    ASSERT_NE(shipped, nullptr) << why << " (run forecourt_bake_nav)";
    const auto fresh = inputs.Build(&why);
    ASSERT_NE(fresh, nullptr) << why;
    EXPECT_EQ(shipped->TileData(), fresh->TileData());
}

TEST(StationNav, AStationWithoutItsBakedMeshBuildsOneAndSaysSo) {
    Log log("station", false, true);
    Services services;
    services.log = &log;
    Scene scene(services);
    StationOptions options;
    options.navMeshPath = "/nonexistent/station.navmesh";
    auto st = BuildStation(scene, options, nullptr);
    ASSERT_NE(st, nullptr);
    ASSERT_NE(st->nav->mesh(), nullptr);
    EXPECT_GT(st->nav->mesh()->polygonCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Station navigation mesh built at load"));
}

}  // namespace
}  // namespace fc::test
