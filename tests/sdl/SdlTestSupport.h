#pragma once
// Shared set-up of the desktop-backend tests: no display and no sound card needed.

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/DesktopLoop.h"
#include "platform/widgets/FontLibrary.h"
#include "platform/widgets/RectTransform.h"

namespace fc::test {

/// Mesa unloads its driver when the last window closes; LeakSanitizer then reports what the
/// driver still held as leaks of an unknown module. Keeping the driver loaded ends that noise.
inline void PinGlDriver() {
    static const bool pinned = [] {
        void* egl = dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
        link_map* map = nullptr;
        if (!egl || dlinfo(egl, RTLD_DI_LINKMAP, &map) != 0 || !map) return false;
        const std::string path = map->l_name;
        const std::string dir = path.substr(0, path.rfind('/'));
        return dlopen((dir + "/dri/swrast_dri.so").c_str(), RTLD_NOW | RTLD_NODELETE) != nullptr;
    }();
    (void)pinned;
}

/// A square widget of `size` canvas units centred at a canvas point (anchored at the canvas's
/// lower-left corner), for pointer tests.
inline GameObject* CanvasSquare(Scene& scene, const std::string& name, Vec2 canvasCentre,
                                float size) {
    GameObject* obj = scene.CreateObject(name);
    auto* rt = obj->AddComponent<RectTransform>();
    rt->SetAnchor({0, 0});
    rt->SetAnchoredPosition(canvasCentre);
    rt->sizeDelta = {size, size};
    return obj;
}

/// SDL's offscreen video driver and dummy audio driver, chosen before SDL starts.
inline void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PinGlDriver();
}

/// A hidden portrait window of the given size, silent unless asked.
inline std::unique_ptr<DesktopLoop> MakeLoop(int width = 270, int height = 480, bool music = false,
                                             Log* log = nullptr) {
    UseHeadlessDrivers();
    DesktopOptions o;
    o.window.width = width;
    o.window.height = height;
    o.window.hidden = true;
    o.window.vsync = false;
    o.music = music;
    return std::make_unique<DesktopLoop>(o, log);
}

/// The fonts the game uses, found on the system.
inline FontLibrary& TestFonts() {
    static FontLibrary fonts;
    static bool added = [] {
        fonts.Add("latin", {"DejaVuSans.ttf", "fonts-dejavu-core"});
        fonts.Add("arabic", {"Amiri-Regular.ttf", "fonts-hosny-amiri"});
        return true;
    }();
    (void)added;
    return fonts;
}

}  // namespace fc::test
