#pragma once
/// A scene that shows every kind of render data, for checking the renderer before the real
/// level exists (tests, benchmark, screenshots).

namespace fc {

class Scene;
class GameObject;
struct Font;

struct ShowcaseOptions {
    /// Font of the labels (none: the renderer's default font).
    const Font* font = nullptr;
    /// Rows of five extra props laid out behind the centre piece (each row adds 30 meshes).
    int extraRows = 0;
};

/// Builds the showcase under one root: a camera, ground and road, boxes, cylinders, cones, a
/// wedge, a sphere, a capsule with its blob shadow, a see-through box, sprites (a face bubble and
/// a half-filled gauge), puffs, a line, a world label, and on screen a marked-up label, a filled
/// image, a button and a joystick. Returns the root; call scene.Begin() afterwards.
GameObject* BuildRenderShowcase(Scene& scene, const ShowcaseOptions& options = {});

}  // namespace fc
