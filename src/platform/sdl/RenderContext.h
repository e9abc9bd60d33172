#pragma once
/// The GPU resources every drawing pass shares.

#include <string>

#include "platform/sdl/MeshCache.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/QuadBatch.h"
#include "platform/sdl/TextCache.h"

namespace fc {

class Log;
class TextLabel;

struct RenderContext {
    explicit RenderContext(Log* log) : log(log), pictures(log), text(log) {}

    Log* log;
    MeshCache meshes;
    QuadBatch quads;
    PictureCache pictures;
    TextCache text;
    /// Font file for labels whose font has none.
    std::string defaultFontFile;

    /// The font file a label is drawn with.
    const std::string& FontFileOf(const TextLabel& label) const;
};

}  // namespace fc
