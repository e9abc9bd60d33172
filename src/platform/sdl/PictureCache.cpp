/*
 * Paints a named picture on first request, uploads it as a texture and keeps that texture, with
 * the picture's drawing hints, until the cache is destroyed.
 */
#include "platform/sdl/PictureCache.h"

#include "platform/sdl/GlProgram.h"
#include "platform/sdl/Pictures.h"
#include "platform/services/Log.h"

namespace fc {

PictureCache::~PictureCache() {
    for (auto& [name, t] : textures_)
        glDeleteTextures(1, &t.texture);
}

const PictureTexture& PictureCache::Get(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    std::optional<Picture> pic = DrawPicture(name);
    if (!pic) {
        if (log_) log_->Warning("no picture is named \"" + name + "\"; drawing a plain square");
        // "square" is in the painter table, so `pic` holds a picture from here on.
        pic = DrawPicture("square");
    }
    PictureTexture t{UploadTexture(pic->width, pic->height, pic->rgba.data()), pic->showsTrack,
                     pic->sliced, pic->corner};
    // Stored under the requested name even when the square stood in, so a repeated unknown name is
    // found above and not reported again.
    return textures_.emplace(name, t).first->second;
}

}  // namespace fc
