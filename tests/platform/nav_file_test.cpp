/*
 * Checks that a navigation mesh survives a trip through a file and that a file is refused when it
 * does not match. The fixture builds a small yard, saves it with the key of its inputs, and the
 * tests load it back with a builder that describes the expected inputs. Damaged or mismatched
 * files must give null and a reason.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshFile.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

// Calls with the same wallX give equal inputs, so tests can rebuild the yard instead of sharing
// one; another wallX moves only the wall.
NavMeshBuilder Yard(float wallX = 0.0f) {
    NavMeshBuilder b;
    b.AddGroundRect(Vec2(-10, -10), Vec2(10, 10));
    b.AddObstacle({Vec3(wallX, 1, 0), Vec3(12, 2, 1)});
    return b;
}

std::vector<char> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NavFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "navfile-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs a writable buffer, and
        // `dir` can be set only afterwards.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        path = (dir / "yard.navmesh").string();
        const NavMeshBuilder yard = Yard();
        built = yard.Build();
        ASSERT_NE(built, nullptr);
        ASSERT_TRUE(SaveNavMesh(path, yard.InputKey(), *built));
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    std::string path;
    std::unique_ptr<NavMesh> built;
};

TEST_F(NavFileTest, LoadedMeshIsTheBuiltOneAndFindsTheSamePaths) {
    std::string why;
    const auto loaded = LoadNavMesh(path, Yard(), &why);
    ASSERT_NE(loaded, nullptr) << why;
    EXPECT_EQ(loaded->TileData(), built->TileData());
    EXPECT_EQ(loaded->polygonCount(), built->polygonCount());
    // The straight line between these points meets the wall at z 0, so the path needs at least one
    // corner besides its two ends.
    const Vec3 from(0, 0, -8), to(0, 0, 8);
    const std::vector<Vec3> a = built->FindPath(from, to), b = loaded->FindPath(from, to);
    ASSERT_GE(a.size(), 3u);  // around the wall
    EXPECT_EQ(a, b);
}

TEST_F(NavFileTest, RefusesAFileThatDoesNotFitTheInputs) {
    const std::vector<char> good = Bytes(path);
    struct Case {
        const char* name;
        std::vector<char> bytes;  // written over the file; empty: no file
        NavMeshBuilder inputs;
    };
    std::vector<char> cut(good.begin(), good.end() - 10);
    std::vector<char> longer = good;
    longer.push_back('x');
    std::vector<char> foreign = good;
    foreign[0] = 'X';
    std::vector<char> garbled = good;
    // The length and the leading bytes stay as they were, so the refusal has to come from the tile
    // data.
    for (size_t i = 24; i < 40 && i < garbled.size(); ++i)
        garbled[i] = 0;  // the tile's own header
    const Case cases[] = {
        {"baked from other inputs", good, Yard(2.0f)},
        {"no file", {}, Yard()},
        {"cut short", cut, Yard()},
        {"too long", longer, Yard()},
        {"not a baked mesh", foreign, Yard()},
        {"tile Detour refuses", garbled, Yard()},
    };
    for (const Case& c : cases) {
        // The file of the previous case has to go first, or the case with no bytes would still
        // find one.
        fs::remove(path);
        if (!c.bytes.empty())
            std::ofstream(path, std::ios::binary).write(c.bytes.data(), c.bytes.size());
        std::string why;
        EXPECT_EQ(LoadNavMesh(path, c.inputs, &why), nullptr) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(NavInputKeyTest, FollowsEveryInput) {
    const uint64_t base = Yard().InputKey();
    EXPECT_EQ(Yard().InputKey(), base);
    EXPECT_NE(Yard(0.5f).InputKey(), base);
    // Ground and obstacle below repeat those of Yard(), so only the cell size can change the key.
    NavMeshSettings finer;
    finer.cellSize = 0.1f;
    NavMeshBuilder b(finer);
    b.AddGroundRect(Vec2(-10, -10), Vec2(10, 10));
    b.AddObstacle({Vec3(0, 1, 0), Vec3(12, 2, 1)});
    EXPECT_NE(b.InputKey(), base);
    NavMeshBuilder moreGround = Yard();
    moreGround.AddGroundRect(Vec2(10, -10), Vec2(12, 10));
    EXPECT_NE(moreGround.InputKey(), base);
}

}  // namespace
}  // namespace fc
