#pragma once
// The anchored rectangle of an interface element, laid out inside its parent's rectangle:
// - the anchors (anchorMin, anchorMax) are fractions of the parent's rectangle; equal anchors
//   pin the element to one point, different ones stretch it with the parent;
// - sizeDelta is the size beyond the anchors' span (the plain size when the anchors coincide);
// - anchoredPosition places the pivot relative to the anchor point the pivot picks between the
//   anchors; pivot is a fraction of the element's own rectangle (0.5, 0.5 = its centre).
// The parent rectangle is that of the nearest ancestor with a RectTransform, or the whole
// canvas for the nearest Canvas above (or on) the object. Outside any canvas the parent is an
// empty rectangle at the origin. The object's Transform scale is not part of the rectangle;
// the front end applies it about the pivot when drawing (a negative scale mirrors).

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace ak {

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};

    static void Describe(TypeInfo<RectTransform>& t);

    // Pins both anchors to one point of the parent, e.g. (1, 0) for its bottom-right corner.
    void SetAnchor(const Vector2& anchor) { anchorMin = anchorMax = anchor; }

    // This rectangle inside a parent rectangle given in the same units.
    Rect RectIn(const Rect& parent) const;
    // In canvas units, through the parents' rectangles up to the canvas.
    Rect CanvasRect() const;
    // The pivot's place in canvas units. Setting it moves anchoredPosition so that the pivot
    // lands on the point (the way to put a popup over another element).
    Vector2 CanvasPosition() const;
    void SetCanvasPosition(const Vector2& point);

private:
    Vector2 AnchorPoint(const Rect& parent) const;
};

}  // namespace ak
