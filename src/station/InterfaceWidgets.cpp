/*
 * Creates interface objects and gives them their rectangles, images and labels. Text and Popup
 * place their rectangle through Widget, and Line goes through Text, then files the label in the
 * interface's table under its index.
 */
#include "station/InterfaceWidgets.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextLabel.h"
#include "station/Station.h"

namespace fc::station {

GameObject* Widget(Scene& scene, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                   Vec2 size, bool active) {
    GameObject* obj = scene.CreateObject(name, parent, active);
    auto* rt = obj->AddComponent<RectTransform>();
    rt->SetAnchor(anchor);
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return obj;
}

GameObject* Stretch(Scene& scene, GameObject* parent, const std::string& name, bool active) {
    GameObject* obj = scene.CreateObject(name, parent, active);
    auto* rt = obj->AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size make the rectangle follow its parent when
    // that is resized.
    rt->anchorMin = Vec2(0.0f);
    rt->anchorMax = Vec2(1.0f);
    rt->sizeDelta = Vec2(0.0f);
    return obj;
}

Image* Panel(GameObject* obj, const Color& c, const std::string& sprite) {
    auto* img = obj->AddComponent<Image>();
    img->color = c;
    img->sprite = sprite;
    return img;
}

Label* Text(Scene& scene, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
            float fontSize, const Color& c) {
    GameObject* obj = Widget(scene, parent, name, Vec2(0.5f), pos, size);
    auto* label = obj->AddComponent<Label>();
    label->fontSize = fontSize;
    label->color = c;
    return label;
}

GameObject* Popup(Scene& scene, GameObject* parent, const std::string& name, Vec2 size) {
    GameObject* body = Widget(scene, parent, name, Vec2(0.5f), Vec2(0.0f), size);
    Panel(body, kPanel, "rounded");
    // At scale 0 the popup is active yet invisible, until whatever opens it raises the scale.
    body->transform().localScale = Vec3(0.0f);
    return body;
}

void Line(Scene& scene, StationInterface& ui, GameObject* popup, int index, float y, float font,
          int lines) {
    // Three lines at font size 40 give 1.25 * 40 * 3 = 150 units of height.
    const Vec2 size = lines > 1 ? Vec2(800.0f, kLineHeight * font * static_cast<float>(lines))
                                : Vec2(860.0f, 120.0f);
    // The index is not checked here: it must be a valid, non-negative place in the table, and
    // using one twice replaces the earlier label.
    ui.texts[static_cast<size_t>(index)] =
        Text(scene, popup, "Text" + std::to_string(index), Vec2(0.0f, y), size, font);
}

}  // namespace fc::station
