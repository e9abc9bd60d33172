#include "platform/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

glm::mat3 Translate2(Vec2 t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

// Turn about the screen's z axis and scale in x, y, taken from a 3D transform.
glm::mat3 TurnAndScale(const Quat& q, const Vec3& s) {
    const glm::mat3 r = glm::mat3_cast(q);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(r[0][0] * s.x, r[0][1] * s.x, 0.0f);
    m[1] = glm::vec3(r[1][0] * s.y, r[1][1] * s.y, 0.0f);
    return m;
}

void Collect(GameObject* obj, std::vector<RectTransform*>& out) {
    if (!obj->activeInHierarchy()) return;
    if (auto* rt = obj->GetComponent<RectTransform>()) out.push_back(rt);
    for (const auto& ch : obj->children())
        Collect(ch.get(), out);
}

}  // namespace

CanvasMetrics CanvasMetrics::For(Vec2 screenSize, Vec2 reference) {
    CanvasMetrics m;
    m.screenSize = screenSize;
    const float sx = reference.x > 0 ? screenSize.x / reference.x : 1.0f;
    const float sy = reference.y > 0 ? screenSize.y / reference.y : 1.0f;
    m.scale = std::max(std::min(sx, sy), 1e-6f);
    m.canvasSize = screenSize / m.scale;
    return m;
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3& p = transform().localPosition;
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec3& lp = transform().localPosition;
    lp.x = p.x;
    lp.y = p.y;
}

const RectTransform* RectTransform::parentRect() const {
    // Only a new component or a new parent somewhere can change it (components are never taken
    // off, and a destroyed parent takes this object along).
    const uint64_t lineage = scene().lineageVersion();
    if (parentAt_ != lineage) {
        GameObject* p = gameObject()->parent();
        parent_ = p ? p->GetComponent<RectTransform>() : nullptr;
        parentAt_ = lineage;
    }
    return parent_;
}

Vec2 RectTransform::Size(const CanvasMetrics& m) const {
    const RectTransform* p = parentRect();
    const Vec2 parentSize = p ? p->Size(m) : m.canvasSize;
    return sizeDelta + (anchorMax - anchorMin) * parentSize;
}

Vec2 RectTransform::PivotInParent(const CanvasMetrics& m) const {
    const RectTransform* p = parentRect();
    return PivotIn(p, p ? p->Size(m) : m.canvasSize);
}

Vec2 RectTransform::PivotIn(const RectTransform* p, Vec2 parentSize) const {
    // The canvas has its origin at the bottom-left corner; a widget at its pivot.
    const Vec2 parentMin = p ? -p->pivot * parentSize : Vec2(0.0f);
    const Vec2 anchorLo = parentMin + anchorMin * parentSize;
    const Vec2 anchorHi = parentMin + anchorMax * parentSize;
    return anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition();
}

glm::mat3 RectTransform::LocalToScreen(const CanvasMetrics& m) const {
    const RectTransform* p = parentRect();
    glm::mat3 parent =
        p ? p->LocalToScreen(m)
          : glm::mat3(glm::vec3(m.scale, 0, 0), glm::vec3(0, m.scale, 0), glm::vec3(0, 0, 1));
    const Transform& t = transform();
    return parent * Translate2(PivotInParent(m)) * TurnAndScale(t.localRotation, t.localScale);
}

std::array<Vec2, 4> RectTransform::ScreenCorners(const CanvasMetrics& m) const {
    const glm::mat3 toScreen = LocalToScreen(m);
    const Vec2 size = Size(m);
    const Vec2 lo = -pivot * size;
    const Vec2 hi = lo + size;
    auto map = [&](Vec2 p) { return Vec2(toScreen * glm::vec3(p, 1.0f)); };
    return {map(lo), map({hi.x, lo.y}), map(hi), map({lo.x, hi.y})};
}

RectTransform::Inputs RectTransform::TakeInputs() const {
    const Transform& t = transform();
    return {anchorMin, anchorMax, pivot, sizeDelta, t.localPosition, t.localRotation, t.localScale};
}

bool RectTransform::MemoHolds(const CanvasMetrics& m) const {
    if (memo_.lineage != scene().lineageVersion() || std::memcmp(&memo_.metrics, &m, sizeof m) != 0)
        return false;
    size_t i = 0;
    for (const RectTransform* r = this; r; r = r->parentRect(), ++i) {
        if (i == memo_.chain.size()) return false;
        const Inputs now = r->TakeInputs();
        if (std::memcmp(&now, &memo_.chain[i], sizeof now) != 0) return false;
    }
    return i == memo_.chain.size();
}

bool RectTransform::ScreenToLocal(Vec2 screen, const CanvasMetrics& m, Vec2& local) const {
    // A marker's parent is asked every frame with nothing in its chain changed: the inverse is
    // kept while every input to it is bit for bit the same.
    if (!MemoHolds(m)) KeepMemo(m);
    if (!memo_.invertible) return false;
    local = Vec2(memo_.inverse * glm::vec3(screen, 1.0f));
    return true;
}

void RectTransform::KeepMemo(const CanvasMetrics& m) const {
    const glm::mat3 toScreen = LocalToScreen(m);
    memo_.invertible = !(std::abs(glm::determinant(toScreen)) < 1e-12f);
    if (memo_.invertible) memo_.inverse = glm::inverse(toScreen);
    memo_.size = Size(m);
    memo_.lineage = scene().lineageVersion();
    memo_.metrics = m;
    memo_.chain.clear();
    for (const RectTransform* r = this; r; r = r->parentRect())
        memo_.chain.push_back(r->TakeInputs());
}

bool RectTransform::Contains(Vec2 screen, const CanvasMetrics& m) const {
    Vec2 local;
    if (!ScreenToLocal(screen, m, local)) return false;
    const Vec2 size = Size(m);
    const Vec2 lo = -pivot * size;
    const Vec2 hi = lo + size;
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

Vec2 RectTransform::ScreenPosition(const CanvasMetrics& m) const {
    return Vec2(LocalToScreen(m) * glm::vec3(0.0f, 0.0f, 1.0f));
}

void RectTransform::SetScreenPosition(Vec2 screen, const CanvasMetrics& m) {
    // Solve in the parent's space: the pivot must land on the parent-space image of `screen`.
    const RectTransform* p = parentRect();
    Vec2 inParent = screen / m.scale;
    Vec2 parentSize = m.canvasSize;
    if (p) {
        Vec2 local;
        if (!p->ScreenToLocal(screen, m, local)) return;
        inParent = local;
        // The parent's memo now holds for its chain and these metrics: so does its size.
        parentSize = p->memo_.size;
    }
    SetAnchoredPosition(anchoredPosition() + inParent - PivotIn(p, parentSize));
}

std::vector<RectTransform*> CanvasOrder(Scene& scene) {
    std::vector<RectTransform*> out;
    for (const auto& r : scene.roots())
        Collect(r.get(), out);
    return out;
}

}  // namespace fc
