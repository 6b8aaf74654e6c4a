/*
 * Tests how UI rectangles follow from anchors, pivot, position and size, and how a canvas scales
 * to the screen. A table checks single rectangles against a fixed parent; a small object tree then
 * checks the same rules through several levels. Rectangles are written as lower-left corner and
 * size, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ak::test {
namespace {

// Anchors are fractions of the parent's size, and the pivot is a fraction of the element's own
// size. sizeDelta is added to the span between the anchors, so it is the whole size when they
// coincide and a margin when they differ.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
};
void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class RectInParent : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectInParent, LaysOutAgainstTheParent) {
    Runtime rt;
    auto& rect = GameObject::Create("e").AddComponent<RectTransform>();
    const RectCase& c = GetParam();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.anchoredPosition = c.anchoredPosition;
    rect.sizeDelta = c.sizeDelta;
    const Rect parent{{100.0f, 50.0f}, {800.0f, 400.0f}};
    EXPECT_EQ(rect.RectIn(parent), c.expected);
}

// With the parent at (100, 50) and 800 by 400 in size, BottomRightCorner has its anchor at (900,
// 50). Adding (-123, 186) puts the pivot at (777, 236), and half of 100 back on each axis gives
// (727, 186). StretchedWithMargins spans the whole parent, so -20 and -10 leave 780 by 390 around
// the centre (500, 250).
const RectCase RECTS[] = {
    {"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {{450, 230}, {100, 40}}},
    // The HUD's pedal: pinned to the bottom-right corner, placed leftwards from it.
    {"BottomRightCorner", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-123, 186}, {100, 100}, {{727, 186}, {100, 100}}},
    {"PivotAtOwnCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 30}, {{110, 70}, {30, 30}}},
    {"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {{110, 55}, {780, 390}}},
    {"StretchedAcrossTheTop", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 60}, {{100, 385}, {800, 60}}},
};

INSTANTIATE_TEST_SUITE_P(Anchors, RectInParent, ::testing::ValuesIn(RECTS),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScaleCase {
    Vector2 screen;
    float match;
    float expected;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FollowsTheScreen) {
    Runtime rt;
    auto& canvas = GameObject::Create("canvas").AddComponent<Canvas>();
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = GetParam().match;
    canvas.SetScreenSize(GetParam().screen);
    EXPECT_NEAR(canvas.scaleFactor(), GetParam().expected, 1e-5f);
}

// A match of 0 follows the width and 1 follows the height. For 2560 by 720 those ratios are 2 and
// 1, and a match of 0.5 gives their geometric mean, the square root of 2, rather than 1.5. A
// screen of no size falls back to a scale of 1.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{{2560, 1440}, 0.5f, 2.0f}, ScaleCase{{2560, 720}, 0.0f, 2.0f},
                                           ScaleCase{{2560, 720}, 1.0f, 1.0f}, ScaleCase{{2560, 720}, 0.5f, 1.41421f},
                                           ScaleCase{{0, 0}, 0.5f, 1.0f}));

// Builds canvas, panel, holder and button, one inside the other. Each initializer uses an object
// declared above it, so the order of the members matters.
class NestedLayout : public ::testing::Test {
protected:
    Runtime rt;
    GameObject& root = GameObject::Create("canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    GameObject& panelObject = GameObject::Create("panel", root.transform());
    RectTransform& panel = panelObject.AddComponent<RectTransform>();
    // A plain object between the panel and the button passes the panel's rectangle through.
    GameObject& holder = GameObject::Create("holder", panelObject.transform());
    RectTransform& button = GameObject::Create("button", holder.transform()).AddComponent<RectTransform>();

    NestedLayout() {
        canvas.referenceResolution = {1000, 500};
        // Anchor and pivot at the lower-left corner make the position an offset from the canvas
        // corner, so the panel reaches from (100, 100) to (300, 200). The button is anchored to
        // that upper-right corner and keeps its default pivot.
        panel.SetAnchor({0, 0});
        panel.pivot = {0, 0};
        panel.anchoredPosition = {100, 100};
        panel.sizeDelta = {200, 100};
        button.SetAnchor({1, 1});
        button.sizeDelta = {20, 20};
    }
};

TEST_F(NestedLayout, ChildrenAreLaidOutInTheirParentsRectangles) {
    // No screen size has been set, so a rectangle on the canvas object itself covers the reference
    // resolution.
    EXPECT_EQ(root.AddComponent<RectTransform>().CanvasRect(), (Rect{{0, 0}, {1000, 500}}));
    EXPECT_EQ(panel.CanvasRect(), (Rect{{100, 100}, {200, 100}}));
    // The button is centred on the panel's corner at (300, 200), so half of its 20 units back on
    // each axis gives (290, 190).
    EXPECT_EQ(button.CanvasRect(), (Rect{{290, 190}, {20, 20}}));
}

TEST_F(NestedLayout, ACanvasPositionPutsThePivotThere) {
    button.SetCanvasPosition({150, 120});
    EXPECT_EQ(button.CanvasPosition(), (Vector2{150, 120}));
    // The anchor stays at (300, 200) and only the offset changes: 150 - 300 is -150 and 120 - 200
    // is -80.
    EXPECT_EQ(button.anchoredPosition, (Vector2{-150, -80}));
}

TEST_F(NestedLayout, AScreenTwiceTheReferenceKeepsCanvasUnits) {
    // The scale becomes 2, so the canvas still measures 1000 by 500 units and the layout does not
    // move. Screen points are divided by that scale, which takes (600, 400) to (300, 200).
    canvas.SetScreenSize({2000, 1000});
    EXPECT_EQ(canvas.size(), (Vector2{1000, 500}));
    EXPECT_EQ(panel.CanvasRect(), (Rect{{100, 100}, {200, 100}}));
    EXPECT_EQ(canvas.ScreenToCanvasPoint({600, 400}), (Vector2{300, 200}));
}

}  // namespace
}  // namespace ak::test
