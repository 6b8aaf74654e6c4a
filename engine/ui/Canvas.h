#pragma once
// The root of an interface: its children's anchored rectangles are laid out in canvas units,
// a surface of referenceResolution scaled to the screen. The scale follows the screen's width,
// its height or a blend of the two (matchWidthOrHeight 0 = width, 1 = height), so the layout
// keeps its proportions on any screen. Canvas units have their origin at the bottom-left.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace ak {

class Canvas : public Component {
public:
    Vector2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;
    // Higher orders are drawn on top of lower ones.
    int sortingOrder = 0;

    static void Describe(TypeInfo<Canvas>& t);

    // The front end tells the canvas the pixel size of the surface it draws on. Until then
    // (headless) the screen is taken to be the reference resolution, so one unit is one pixel.
    void SetScreenSize(const Vector2& pixels) { screenSize_ = pixels; }
    Vector2 screenSize() const;
    // Pixels per canvas unit.
    float scaleFactor() const;
    Vector2 size() const { return screenSize() / scaleFactor(); }
    Rect rect() const { return {{0.0f, 0.0f}, size()}; }
    Vector2 ScreenToCanvasPoint(const Vector2& pixels) const { return pixels / scaleFactor(); }

private:
    Vector2 screenSize_{0.0f, 0.0f};
};

}  // namespace ak
