// The off-screen markers: one per target the station data names, each an arrow at the screen's
// edge with an upright badge inside, and the wiring of their targets once the slots, the zones
// and the wash exist.

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextLabel.h"
#include "service/WashOnay.h"
#include "station/InterfaceWidgets.h"
#include "station/MenuParts.h"
#include "station/Station.h"
#include "ui/MultiObjectMarker.h"

namespace fc::station {

namespace {

const Color kMarker{1.0f, 0.55f, 0.1f, 1.0f};

int MarkerCount(const StationData& d, MarkerTarget t) {
    switch (t) {
        case MarkerTarget::WaitingCustomers:
            return kFuelSlots;
        case MarkerTarget::NextZone:
            return static_cast<int>(d.zones.size());
        case MarkerTarget::WashBarrier:
            return 1;
        case MarkerTarget::Lift:
            return kLiftSlots;
    }
    return 0;
}

RectTransform* BuildMarker(Scene& scene, GameObject* parent, int i) {
    GameObject* m = Widget(scene, parent, "Marker" + std::to_string(i), Vec2(0.5f), Vec2(0.0f),
                           Vec2(150.0f, 150.0f), false);
    // The marker's pivot sits on the screen's edge. At its rotation 0 (a target toward the
    // world's -x, which this camera shows on the left) child 0, the arrow, points out past the
    // left edge and child 1, the badge, lies inward, so both stay on screen; turned by 180
    // degrees the whole marker mirrors onto the right edge.
    // Child 0 turns toward the target, so the sprite's own quarter turn sits on a part inside it.
    GameObject* arrow =
        Widget(scene, m, "Arrow", Vec2(0.5f), Vec2(40.0f, 0.0f), Vec2(80.0f, 80.0f));
    GameObject* head = Widget(scene, arrow, "Head", Vec2(0.5f), Vec2(0.0f), Vec2(80.0f, 80.0f));
    head->transform().localRotation = AngleAxis(glm::radians(90.0f), Vec3(0, 0, 1));
    Panel(head, kMarker, "arrow");
    // The badge is turned with the marker, so that it stays upright.
    GameObject* badge =
        Widget(scene, m, "Badge", Vec2(0.5f), Vec2(125.0f, 0.0f), Vec2(100.0f, 100.0f));
    Panel(badge, kMarker, "disc");
    Text(scene, badge, "Glyph", Vec2(0.0f), Vec2(90.0f, 90.0f), 64.0f)->text = "!";
    return m->GetComponent<RectTransform>();
}

std::vector<GameObject*> Targets(const Station& st, MarkerTarget t) {
    std::vector<GameObject*> out;
    switch (t) {
        case MarkerTarget::WaitingCustomers:
            for (const StationSlot& s : st.slots)
                if (s.kind == SlotKind::Fuel) out.push_back(s.interact);
            break;
        case MarkerTarget::NextZone:
            for (const StationZone& z : st.zones)
                out.push_back(z.root);
            break;
        case MarkerTarget::WashBarrier:
            out.push_back(st.wash.onay && st.wash.onay->interact ? st.wash.onay->interact
                                                                 : st.wash.confirm);
            break;
        case MarkerTarget::Lift:
            for (const StationSlot& s : st.slots)
                if (s.kind == SlotKind::Lift) out.push_back(s.interact);
            break;
    }
    return out;
}

}  // namespace

void BuildMarkers(Scene& scene, Station& st) {
    GameObject* layer = Stretch(scene, st.ui.canvas, "Markers");
    auto* markers = layer->AddComponent<MultiObjectMarker>();
    int n = 0;
    for (MarkerTarget t : st.data.offscreenMarkers)
        for (int i = 0; i < MarkerCount(st.data, t); ++i)
            markers->targetMarkerPairs.push_back({nullptr, BuildMarker(scene, layer, ++n)});
    st.ui.markers = markers;
}

void WireMarkers(Station& st) {
    MultiObjectMarker* markers = st.ui.markers;
    if (!markers) return;
    markers->mainCamera = st.attendant.camera;
    size_t next = 0;
    for (MarkerTarget t : st.data.offscreenMarkers)
        for (GameObject* target : Targets(st, t))
            if (next < markers->targetMarkerPairs.size())
                markers->targetMarkerPairs[next++].targetObject = target;
}

}  // namespace fc::station
