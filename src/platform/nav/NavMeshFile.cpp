/*
 * Stores a navigation mesh as a fixed header followed by the raw tile bytes, and reads it back.
 * Loading checks in order the stream, the magic, the input key, the tile length and finally
 * whether a mesh can be made from the tile; the first check that fails ends it through Refuse,
 * with a null mesh and a reason.
 */
#include "platform/nav/NavMeshFile.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace fc {

namespace {

// Native byte order: the mesh is made and read by the same build of the game.
constexpr std::array<char, 8> kMagic = {'F', 'C', 'N', 'A', 'V', 'M', 'S', 'H'};

// Copied to and from disk as raw bytes, so the order and size of these fields are the file format.
struct FileHeader {
    std::array<char, 8> magic = kMagic;
    uint64_t key = 0;
    uint64_t tileSize = 0;
};

std::unique_ptr<NavMesh> Refuse(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return nullptr;
}

}  // namespace

bool SaveNavMesh(const std::string& path, uint64_t key, const NavMesh& mesh, std::string* error) {
    const std::vector<unsigned char> tile = mesh.TileData();
    FileHeader header;
    header.key = key;
    header.tileSize = tile.size();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(tile.data()),
              static_cast<std::streamsize>(tile.size()));
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // only at the end, such as on a full disk.
    out.close();
    if (!out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

std::unique_ptr<NavMesh> LoadNavMesh(const std::string& path, const NavMeshBuilder& inputs,
                                     std::string* why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refuse(why, "no baked mesh at " + path);
    FileHeader header;
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!in || header.magic != kMagic) return Refuse(why, path + " is not a baked mesh");
    if (header.key != inputs.InputKey()) return Refuse(why, path + " was baked from other inputs");
    // Takes all bytes after the header, so the size test catches missing bytes as well as extra
    // ones.
    std::vector<unsigned char> tile((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (tile.size() != header.tileSize) return Refuse(why, path + " is cut short or too long");
    std::unique_ptr<NavMesh> mesh = NavMesh::FromTile(inputs.settings(), tile);
    if (!mesh) return Refuse(why, path + " holds no usable mesh");
    return mesh;
}

}  // namespace fc
