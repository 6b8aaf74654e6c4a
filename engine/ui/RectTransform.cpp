/*
 * Resolves anchored rectangles into canvas units by recursing upward: CanvasRect asks ParentRect
 * for the nearest ancestor's rectangle, which calls CanvasRect again until a canvas's own
 * rectangle or the top of the tree ends it. Nothing is cached, so each query reflects the current
 * fields.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace ak {
namespace {

// The outermost layout surface: a Canvas with no Canvas above it.
bool IsRootCanvas(const GameObject& o) {
    if (!o.GetComponent<Canvas>()) return false;
    const Transform* parent = o.transform().parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

Rect ParentRect(const Transform& t) {
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        // Tested before Canvas, so a nested canvas that has a RectTransform is laid out by its
        // anchors, not as the full surface.
        if (const auto* rt = p->gameObject().GetComponent<RectTransform>()) return rt->CanvasRect();
        if (const auto* canvas = p->gameObject().GetComponent<Canvas>()) return canvas->rect();
    }
    return {};
}

}  // namespace

void RectTransform::Describe(TypeInfo<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
     .Field("anchorMax", &RectTransform::anchorMax)
     .Field("anchoredPosition", &RectTransform::anchoredPosition)
     .Field("sizeDelta", &RectTransform::sizeDelta)
     .Field("pivot", &RectTransform::pivot);
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    const Vector2 low = parent.min + parent.size * anchorMin;
    const Vector2 high = parent.min + parent.size * anchorMax;
    return low + (high - low) * pivot;
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vector2 size = parent.size * (anchorMax - anchorMin) + sizeDelta;
    const Vector2 pivotPoint = AnchorPoint(parent) + anchoredPosition;
    // Parent 200 wide at 0, anchors 0 and 1, sizeDelta -20, anchoredPosition 0, pivot 0.5: width
    // 180, pivot at 100, left edge at 10.
    return {pivotPoint - size * pivot, size};
}

Rect RectTransform::CanvasRect() const {
    if (IsRootCanvas(gameObject())) return gameObject().GetComponent<Canvas>()->rect();
    return RectIn(ParentRect(transform()));
}

Vector2 RectTransform::CanvasPosition() const {
    const Rect r = CanvasRect();
    return r.min + r.size * pivot;
}

void RectTransform::SetCanvasPosition(const Vector2& point) {
    // A root canvas ignores anchoredPosition in CanvasRect, so this does not move one.
    anchoredPosition = point - AnchorPoint(ParentRect(transform()));
}

}  // namespace ak
