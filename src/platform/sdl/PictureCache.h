#pragma once
/// Textures of the named pictures, painted on first use.

#include <GLES3/gl3.h>

#include <map>
#include <set>
#include <string>

namespace fc {

class Log;

struct PictureTexture {
    GLuint texture = 0;
    bool showsTrack = false;
    bool sliced = false;
    /// See Picture::corner.
    float corner = 0.0f;
};

class PictureCache {
public:
    explicit PictureCache(Log* log) : log_(log) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    /// The picture's texture; an unknown name draws a plain square and is reported once.
    const PictureTexture& Get(const std::string& name);

private:
    Log* log_;
    std::map<std::string, PictureTexture> textures_;
};

}  // namespace fc
