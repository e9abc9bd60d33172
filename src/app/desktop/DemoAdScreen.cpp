/*
 * Builds placeholder widgets for the scripted ads and keeps their visibility in step with the ad
 * service. BuildDemoAdScreen creates the root, the screen component, a full-screen cover and a
 * banner strip, both hidden at first. Update then polls the service each frame, closes an ad that
 * has been up long enough and switches the two widgets. The cover's button and the time limit both
 * end in Close.
 */
#include "app/desktop/DemoAdScreen.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scripted/ScriptedAds.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PressTarget.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextLabel.h"

namespace fc {

namespace {

// Alpha is just below 1, so a trace of the game remains visible behind the cover.
const Color kCover{0.08f, 0.09f, 0.12f, 0.96f};
const Color kStrip{0.15f, 0.16f, 0.20f, 0.92f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kGrey{0.75f, 0.78f, 0.82f, 1.0f};
const Color kDark{0.10f, 0.10f, 0.12f, 1.0f};

// Equal anchors make `size` the widget's real size; anchors set apart stretch it with the parent,
// and `size` is added to that span.
GameObject* Widget(Scene& scene, GameObject* parent, const std::string& name, Vec2 anchorMin,
                   Vec2 anchorMax, Vec2 pos, Vec2 size) {
    GameObject* obj = scene.CreateObject(name, parent);
    auto* rt = obj->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return obj;
}

Label* Text(GameObject* obj, const Font* font, const std::string& text, float size, Color c) {
    auto* label = obj->AddComponent<Label>();
    label->font = font;
    label->text = text;
    label->fontSize = size;
    label->color = c;
    return label;
}

GameObject* BuildCover(Scene& scene, GameObject* root, const Font* font, DemoAdScreen* screen) {
    // Anchors from 0 to 1 with zero size make the cover exactly as large as its parent.
    GameObject* cover = Widget(scene, root, "FullScreen", Vec2(0.0f), Vec2(1.0f), {}, {});
    cover->AddComponent<Image>()->color = kCover;
    cover->AddComponent<PressTarget>();  // nothing below it is pressed while it shows
    const Vec2 mid(0.5f);
    Text(Widget(scene, cover, "Title", mid, mid, {0, 260}, {960, 110}), font,
         "Demonstration advertisement", 64, kWhite);
    Text(Widget(scene, cover, "Line1", mid, mid, {0, 120}, {960, 70}), font,
         "Not a real ad network:", 44, kGrey);
    Text(Widget(scene, cover, "Line2", mid, mid, {0, 50}, {960, 70}), font,
         "nothing is fetched, shown or paid.", 44, kGrey);
    GameObject* close = Widget(scene, cover, "Close", mid, mid, {0, -220}, {420, 140});
    // The callback holds a plain pointer to the screen component, so the button must not be
    // pressed after that component is gone.
    close->AddComponent<Button>()->onClick.push_back([screen] { screen->Close(); });
    Text(close, font, "Close", 56, kDark);
    cover->SetActive(false);
    return cover;
}

GameObject* BuildBanner(Scene& scene, GameObject* root, const Font* font) {
    // Stretches across the bottom edge; the offset of 75 is half the height of 150, which puts a
    // centred strip right on that edge.
    GameObject* strip = Widget(scene, root, "Banner", {0, 0}, {1, 0}, {0, 75}, {0, 150});
    strip->AddComponent<Image>()->color = kStrip;
    Text(Widget(scene, strip, "Text", Vec2(0.5f), Vec2(0.5f), {}, {1000, 80}), font,
         "Demonstration banner (not a real ad network)", 38, kGrey);
    strip->SetActive(false);
    return strip;
}

}  // namespace

void DemoAdScreen::Update(float dt) {
    if (!ads) return;
    const bool showing = ads->showing();
    // Adds up time only while an ad shows and falls back to zero otherwise, so separate ads do not
    // share their time.
    shownFor_ = showing ? shownFor_ + dt : 0.0f;
    if (showing && shownFor_ >= kWatchSeconds) Close();
    // Read again because Close may just have ended the ad; the cover can then go, and the banner
    // return, in this same frame.
    const bool stillShowing = ads->showing();
    if (fullScreen && fullScreen->activeSelf() != stillShowing) fullScreen->SetActive(stillShowing);
    // A banner whose loads all failed has nothing to show.
    const bool strip = ads->filledBanners() > 0 && !stillShowing;
    // The active state is set only when it differs, so an unchanged frame does not touch the
    // object.
    if (banner && banner->activeSelf() != strip) banner->SetActive(strip);
}

void DemoAdScreen::Close() {
    // Reset here as well as in Update, so an ad that opens before the next Update starts from
    // zero.
    shownFor_ = 0.0f;
    if (ads) ads->CloseShowing(true);
}

DemoAdScreen* BuildDemoAdScreen(Scene& scene, ScriptedAds& ads, const Font* font) {
    GameObject* root = scene.CreateObject("DemoAds");
    auto* rt = root->AddComponent<RectTransform>();
    rt->anchorMin = Vec2(0.0f);
    rt->anchorMax = Vec2(1.0f);
    rt->sizeDelta = Vec2(0.0f);
    // The component has to exist before the cover is built, because the close button captures its
    // pointer.
    auto* screen = root->AddComponent<DemoAdScreen>();
    // Only the address is kept, so `ads` must outlive the screen's use of it.
    screen->ads = &ads;
    screen->fullScreen = BuildCover(scene, root, font, screen);
    screen->banner = BuildBanner(scene, root, font);
    return screen;
}

}  // namespace fc
