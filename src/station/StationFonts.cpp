/*
 * Creates the scene's font system on the first request and returns that same object afterwards; a
 * failed load is logged once and not tried again.
 */
#include "station/StationFonts.h"

#include <memory>

#include "platform/scene/Scene.h"
#include "platform/services/Log.h"

namespace fc {

StationFonts& StationFonts::Of(Scene& scene) {
    if (StationFonts* existing = scene.GetSystem<StationFonts>()) return *existing;
    StationFonts* fonts = scene.AddSystem(std::make_unique<StationFonts>());
    if (!LoadGameFonts(fonts->library, fonts->fonts, fonts->error))
        scene.services().log->Warning("Station fonts: " + fonts->error);
    return *fonts;
}

}  // namespace fc
