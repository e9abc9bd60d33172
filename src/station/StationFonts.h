#pragma once
/// The station's three fonts, kept by the scene so that every label's font outlives the label.

#include <string>

#include "platform/scene/SceneSystem.h"
#include "platform/widgets/FontLibrary.h"
#include "ui/GameFonts.h"

namespace fc {

class Scene;

class StationFonts : public SceneSystem {
public:
    FontLibrary library;
    GameFonts fonts;
    /// Why a font is missing; empty when all three were found.
    std::string error;

    /// The scene's fonts, looked up on the system on first use.
    static StationFonts& Of(Scene& scene);
};

}  // namespace fc
