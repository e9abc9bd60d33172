/*
 * Picks a label's font file, falling back to the context's default.
 */
#include "platform/sdl/RenderContext.h"

#include "platform/widgets/TextLabel.h"

namespace fc {

const std::string& RenderContext::FontFileOf(const TextLabel& label) const {
    // Returns a reference into the font, so the result must not outlive it.
    if (label.font && !label.font->file.empty()) return label.font->file;
    return defaultFontFile;
}

}  // namespace fc
