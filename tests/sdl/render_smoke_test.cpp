/*
 * Draws small scenes off-screen and checks single pixels of the result. The fixture builds a
 * camera and boxes, renders the scene as it stands and reads the frame back; the tests then ask
 * the same camera where a world point lands and look at that pixel. Drawing has to come before
 * projecting, because the camera learns its screen size from the draw. The cases cover placement,
 * shading, disabled and see-through objects, PNG capture and its failure, and shadows that must
 * follow their caster.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>

#include "SdlTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/RenderShowcase.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlWindow.h"

namespace fc {
namespace {

class RenderSmoke : public ::testing::Test {
protected:
    void SetUp() override { loop = test::MakeLoop(); }

    // A camera above and behind the origin looking at it, as the game's camera does.
    Camera* AddCamera() {
        GameObject* cam = scene.CreateObject("camera");
        cam->transform().localPosition = {0, 6, -8};
        cam->transform().LookAt({0, 0, 0});
        return cam->AddComponent<Camera>();
    }
    // Returns the renderer so a test can still change its size or switch it off. An unlit box
    // shows its flat colour, which allows tight limits on the pixel; a lit one is shaded.
    MeshRenderer* AddBox(Vec3 pos, Color color, bool lit) {
        GameObject* obj = scene.CreateObject("box");
        obj->transform().localPosition = pos;
        auto* mr = obj->AddComponent<MeshRenderer>(MeshShape::Box, Vec3(1.0f),
                                                   MaterialLibrary::Of(scene).Create("m", color));
        mr->lit = lit;
        return mr;
    }
    // Does not tick the scene, so two draws differ only by what the test changed between them. The
    // pixels are read before Swap, while the back buffer is still defined.
    FramePixels Draw() {
        loop->renderer().Render(scene, loop->window().drawableSize());
        FramePixels f = ReadFramePixels();
        loop->window().Swap();
        return f;
    }

    std::unique_ptr<DesktopLoop> loop;
    Scene scene;
};

TEST_F(RenderSmoke, ObjectLandsWhereTheCameraProjectsIt) {
    Camera* cam = AddCamera();
    AddBox({0, 0, 0}, {0.2f, 0.3f, 0.9f, 1}, true);
    AddBox({2.5f, 0.5f, 1.0f}, {1, 0, 0, 1}, false);
    scene.Begin();
    const FramePixels f = Draw();
    ASSERT_EQ(f.width, static_cast<int>(loop->window().drawableSize().x));

    // Packs red, green and blue into one number per pixel and leaves alpha out. A cleared frame
    // has one colour, so more than three means that something was drawn.
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < f.rgba.size(); i += 4)
        colours.insert(f.rgba[i] << 16 | f.rgba[i + 1] << 8 | f.rgba[i + 2]);
    EXPECT_GT(colours.size(), 3u) << "the frame is blank";

    // The centre of the red box. The pixel there shows the face turned to the camera, and as the
    // box is unlit it must be nearly pure red.
    const Vec3 p = cam->WorldToScreenPoint({2.5f, 0.5f, 1.0f});
    const uint8_t* px = f.At(static_cast<int>(p.x), static_cast<int>(p.y));
    ASSERT_NE(px, nullptr) << "the red box projects off screen";
    EXPECT_GE(px[0], 250);
    EXPECT_LE(px[1], 5);
    EXPECT_LE(px[2], 5);
    // The lit box is shaded: its pixel is blue-ish but not the flat colour.
    const Vec3 q = cam->WorldToScreenPoint({0, 0.5f, 0});
    // Half a unit above the centre of a box one unit high is the middle of its top face.
    const uint8_t* qx = f.At(static_cast<int>(q.x), static_cast<int>(q.y));
    ASSERT_NE(qx, nullptr);
    EXPECT_GT(qx[2], qx[0]);
    EXPECT_GT(qx[2], 100);
}

TEST_F(RenderSmoke, HiddenAndSeeThroughObjects) {
    Camera* cam = AddCamera();
    MeshRenderer* hidden = AddBox({0, 0, 0}, {1, 0, 0, 1}, false);
    MeshRenderer* glass = AddBox({-2, 0, 0}, {0, 1, 0, 0.5f}, false);
    scene.Begin();
    // Switched off after Begin, so the renderer has to look at the flag when it draws and not just
    // when the scene starts.
    hidden->enabled = false;
    const FramePixels f = Draw();
    const Vec3 a = cam->WorldToScreenPoint({0, 0, 0});
    const uint8_t* pa = f.At(static_cast<int>(a.x), static_cast<int>(a.y));
    EXPECT_LT(pa[0], 200) << "a disabled renderer was drawn";
    const Vec3 b = cam->WorldToScreenPoint({-2, 0, 0});
    const uint8_t* pb = f.At(static_cast<int>(b.x), static_cast<int>(b.y));
    // Half green over the sky: green rises, the sky's blue still shows through.
    EXPECT_GT(pb[1], 150);
    // Opaque green would leave no blue and a missing box would leave all of the sky's, so the blue
    // has to lie between the two limits.
    EXPECT_GT(pb[2], 60);
    EXPECT_LT(pb[2], 200);
    (void)glass;
}

TEST_F(RenderSmoke, ShowcaseScreenshotIsAPng) {
    ShowcaseOptions o;
    o.font = test::TestFonts().Get("latin");
    ASSERT_NE(o.font, nullptr);
    BuildRenderShowcase(scene, o);
    const std::string path = ::testing::TempDir() + "showcase.png";
    std::string error;
    ASSERT_TRUE(loop->RunAndCapture(scene, 0.5, path, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    char magic[8] = {};
    // A PNG file starts with one non-text byte followed by the letters "PNG", hence the comparison
    // from the second byte. The buffer is zeroed, so a file that is too short fails cleanly.
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::vector<MeshRenderer*> meshes;
    for (const auto& r : scene.roots())
        r->GetComponentsInChildren(meshes);
    // GetComponentsInChildren adds to the list, so after the loop it holds the meshes of all
    // roots, and the last frame must have drawn each of them.
    EXPECT_EQ(loop->renderer().stats().meshes, meshes.size());
    EXPECT_GT(loop->renderer().stats().triangles, 20 * meshes.size());
    // The folder does not exist, so the write must fail, and the message must name the path that
    // was asked for.
    EXPECT_FALSE(loop->WriteScreenshot(scene, "/nonexistent-folder/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
}

// The shadow map is kept while nothing that casts moves: a caster that moves away must take its
// shadow along, and one that comes back must bring it back.
TEST_F(RenderSmoke, ShadowFollowsItsCasterAcrossStillFrames) {
    Camera* cam = AddCamera();
    GameObject* ground = scene.CreateObject("ground");
    ground->AddComponent<MeshRenderer>(
        MeshShape::Plane, Vec3(30, 1, 30),
        MaterialLibrary::Of(scene).Create("g", {0.8f, 0.8f, 0.8f, 1}));
    MeshRenderer* pillar = AddBox({0, 1.5f, 0}, {0.9f, 0.2f, 0.2f, 1}, true);
    // Three high with its centre at 1.5, so the pillar stands exactly on the ground at y 0.
    pillar->size = {1, 3, 1};
    scene.Begin();
    // The light comes from (-0.35, 0.85, -0.45): the pillar's shadow falls towards +x, +z.
    auto red = [&](const FramePixels& f, Vec3 world) {
        const Vec3 p = cam->WorldToScreenPoint(world);  // the camera knows its screen once drawn
        const uint8_t* px = f.At(static_cast<int>(p.x), static_cast<int>(p.y));
        return px ? static_cast<int>(px[0]) : -1;
    };
    struct Step {
        float pillarX;
        bool shaded;
    };
    // Positions are repeated so that both cases are drawn: a frame just after a move, where the
    // map must be renewed, and a still one, where the kept map must be right.
    const Step steps[] = {{0, true}, {0, true}, {6, false}, {6, false}, {0, true}};
    for (const Step& s : steps) {
        pillar->transform().localPosition.x = s.pillarX;
        const FramePixels f = Draw();
        // The first point is on the lit side. The second is near the tip of the shadow: from
        // height 3 the light carries the top by 3 * 0.35 / 0.85 = 1.24 in x and 3 * 0.45 / 0.85 =
        // 1.59 in z. With the pillar at x 6 the shadow moves along and both points are in the
        // light.
        const int sun = red(f, {-1.5f, 0, -1.5f}), shade = red(f, {1.2f, 0, 1.6f});
        // Rules out the -1 that `red` returns for a point off the screen, which would make the
        // comparisons below meaningless.
        ASSERT_GT(sun, 0);
        ASSERT_GT(shade, 0);
        if (s.shaded)
            EXPECT_LT(shade, sun - 40) << "no shadow with the pillar at x " << s.pillarX;
        else
            EXPECT_NEAR(shade, sun, 3) << "a stale shadow with the pillar at x " << s.pillarX;
    }
}

}  // namespace
}  // namespace fc
