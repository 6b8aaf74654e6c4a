/*
 * Paints the game's interface into ImGui's background draw list and notes on the way which boxes
 * can be pressed. Draw handles world labels first and then each canvas, whose tree Visit walks
 * parent before child, carrying scale and offset down. Visit turns a rectangle into a screen box,
 * and DrawObject picks the drawing methods by the object's live components. Canvas scale, screen
 * height and draw list are members set on the way down, so the inner methods depend on Draw and
 * DrawCanvas having run before them. Draw must be called within an ImGui frame.
 */
#include "app/ui/UiDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/render/SceneCollector.h"
#include "app/ui/FontAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WorldText.h"

namespace ak {
namespace {

constexpr Color PANEL{0.08f, 0.10f, 0.14f, 0.55f};
constexpr Color PANEL_EDGE{1.0f, 1.0f, 1.0f, 0.65f};
constexpr Color ACCENT{1.0f, 0.78f, 0.20f, 1.0f};

ImU32 U32(const Color& c, float alpha) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alpha)); }

// Treats a disabled component, or one on an inactive object, as if it were not there.
template <class T>
T* Live(const GameObject& object) {
    T* c = object.GetComponent<T>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

// The GL texture name is an integer, widened to pointer size before the cast; ImGui's OpenGL3
// backend turns it back into the name when it binds.
ImTextureID TextureId(const GlTexture& texture) {
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture.id()));
}

// The fan of a radial fill: from `center`, sweeping `sweep` radians from `startAngle`, cut to
// the box. With a picture, each corner of the fan takes the picture's colour at its place, so
// the filled part shows the picture itself.
void RadialFill(ImDrawList& list, const ImVec2& min, const ImVec2& max, const ImVec2& center, float startAngle,
                float sweep, bool clockwise, ImU32 color, const GlTexture* picture) {
    constexpr int STEPS = 48;
    // No two points of the box are farther apart than its diagonal, so this length suits any
    // centre within it. What the fan covers outside is cut off by the clip rectangle.
    const float radius = std::hypot(max.x - min.x, max.y - min.y);
    // The small floor avoids a division by zero in `uv` for a box without width or height.
    const ImVec2 size(std::max(max.x - min.x, 1e-3f), std::max(max.y - min.y, 1e-3f));
    const auto uv = [&](const ImVec2& p) { return ImVec2((p.x - min.x) / size.x, (p.y - min.y) / size.y); };
    // Without a picture, the fan samples the white pixel of the font texture, so only `color`
    // shows.
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    // The clip and the texture must be set before PrimReserve, as they decide which draw command
    // the reserved vertices belong to.
    list.PushClipRect(min, max, true);
    if (picture) list.PushTextureID(TextureId(*picture));
    // PrimVtx writes one vertex and one index, so each triangle takes three of both. The reserve
    // must match exactly what the loop writes.
    list.PrimReserve(STEPS * 3, STEPS * 3);
    const float sign = clockwise ? 1.0f : -1.0f;
    for (int i = 0; i < STEPS; ++i) {
        // Each step covers an equal share: a sweep of half a turn gives 48 triangles of 3.75
        // degrees. The sign makes the walk go the other way for an anticlockwise fill.
        const float a0 = startAngle + sign * sweep * static_cast<float>(i) / STEPS;
        const float a1 = startAngle + sign * sweep * static_cast<float>(i + 1) / STEPS;
        const ImVec2 p1(center.x + radius * std::cos(a0), center.y + radius * std::sin(a0));
        const ImVec2 p2(center.x + radius * std::cos(a1), center.y + radius * std::sin(a1));
        for (const ImVec2& p : {center, p1, p2}) list.PrimVtx(p, picture ? uv(p) : white, color);
    }
    if (picture) list.PopTextureID();
    list.PopClipRect();
}

// Nine pieces: corners at their own size, edges stretched one way, the middle both ways.
// `border` is the corner size on screen, `uvBorder` the same in the picture.
void SlicedImage(ImDrawList& list, const GlTexture& picture, const ImVec2& min, const ImVec2& max, ImVec2 border,
                 const ImVec2& uvBorder, ImU32 color) {
    // At most half the box, so that opposite corners meet but never overlap.
    border.x = std::min(border.x, (max.x - min.x) * 0.5f);
    border.y = std::min(border.y, (max.y - min.y) * 0.5f);
    const float xs[4] = {min.x, min.x + border.x, max.x - border.x, max.x};
    const float ys[4] = {min.y, min.y + border.y, max.y - border.y, max.y};
    // A middle narrower than the picture's own takes the picture's middle at the corners'
    // scale instead of squeezing all of it: squeezed, the GPU would blur the straight edges
    // with a coarser mipmap level.
    const auto middle = [](float screen, float border, float uvBorder) {
        const float half = std::min(0.5f - uvBorder, border > 0.0f ? 0.5f * screen * uvBorder / border : 0.5f - uvBorder);
        return std::pair{0.5f - half, 0.5f + half};
    };
    const auto [u1, u2] = middle(xs[2] - xs[1], border.x, uvBorder.x);
    const auto [v1, v2] = middle(ys[2] - ys[1], border.y, uvBorder.y);
    const float us[4] = {0.0f, u1, u2, 1.0f};
    const float vs[4] = {0.0f, v1, v2, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A border capped at half the box leaves no room for the middle, so its pieces are
            // skipped.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            list.AddImage(TextureId(picture), ImVec2(xs[column], ys[row]), ImVec2(xs[column + 1], ys[row + 1]),
                          ImVec2(us[column], vs[row]), ImVec2(us[column + 1], vs[row + 1]), color);
        }
    }
}

}  // namespace

// Rebuilds the list of pressable boxes from nothing on every call, in drawing order: a later entry
// lies over an earlier one. World labels come first, so canvases cover them, and ImGui's own
// windows are drawn over both.
void UiDrawer::Draw(const SceneCollector& scene, int width, int height) {
    hits_.clear();
    list_ = ImGui::GetBackgroundDrawList();
    screenHeight_ = static_cast<float>(height);
    for (const WorldText* label : scene.worldTexts()) DrawWorldText(*label, width, height);
    for (Canvas* canvas : scene.canvases()) {
        // Comes before DrawCanvas, which reads the canvas's scale factor.
        canvas->SetScreenSize(Vector2(static_cast<float>(width), static_cast<float>(height)));
        DrawCanvas(*canvas);
    }
}

void UiDrawer::DrawWorldText(const WorldText& label, int width, int height) {
    const Camera* camera = Camera::main();
    if (!camera || label.text.empty()) return;
    const Vector3 p = camera->WorldToScreenPoint(label.transform().position());
    // Drops labels behind the camera or nearer than its near plane, before p.z is used as a
    // divisor.
    if (p.z <= camera->nearClipPlane) return;
    // Pixels that one world unit covers at distance 1. With a height of 1080 and a 60 degree view
    // this is about 935, so a label of size 1 that is 10 units away is about 94 pixels high.
    const float focal = static_cast<float>(height) / (2.0f * std::tan(glm::radians(camera->fieldOfView) * 0.5f));
    // A very near label is held to the screen's height; one below 4 pixels is left out as too
    // small to read.
    const float size = std::clamp(label.fontSize * focal / p.z, 0.0f, static_cast<float>(height));
    if (size < 4.0f) return;
    // Converts from the camera's pixels to the window's and turns y over, as the camera counts
    // from the bottom: with a camera 960 wide and a window 1920 wide, x 480 becomes 960.
    const ImVec2 center(p.x * static_cast<float>(width) / static_cast<float>(camera->pixelWidth),
                        static_cast<float>(height) - p.y * static_cast<float>(height) / static_cast<float>(camera->pixelHeight));
    Color c = label.color;
    // The group's fade goes into the colour, since DrawCentered takes no alpha of its own.
    c.a *= CanvasGroup::AlphaOf(label.gameObject());
    text_.DrawCentered(*list_, label.text, center, size, c);
}

void UiDrawer::DrawCanvas(Canvas& canvas) {
    canvasScale_ = canvas.scaleFactor();
    // The canvas object itself is not drawn, only what hangs below it. An inactive child is
    // skipped together with its whole subtree, here and in Visit.
    for (Transform* child : canvas.transform().children()) {
        if (child->gameObject().activeSelf()) Visit(child->gameObject(), Placement{});
    }
}

// Draws the object before its children, so children lie over it and their pressable boxes come
// later in the list. An object without a RectTransform draws nothing and hands its parent's
// placement on unchanged.
void UiDrawer::Visit(GameObject& object, const Placement& parent) {
    Placement own = parent;
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (rt) {
        const Rect r = rt->CanvasRect();
        // Canvas y grows upwards and screen y downwards, so `lo` takes the rectangle's top. With a
        // screen height of 1080, a scale of 2 and a rectangle from y 10 to 60, lo.y is 960 and
        // hi.y is 1060.
        const Vector2 lo(r.min.x * canvasScale_, screenHeight_ - (r.min.y + r.size.y) * canvasScale_);
        const Vector2 hi((r.min.x + r.size.x) * canvasScale_, screenHeight_ - r.min.y * canvasScale_);
        const Vector2 pivotCanvas = r.min + r.size * rt->pivot;
        // The pivot goes through the parent's placement only, since the object's own scale must
        // not move it.
        const ImVec2 pv = parent.Apply(Vector2(pivotCanvas.x * canvasScale_, screenHeight_ - pivotCanvas.y * canvasScale_));
        const Vector3 s = object.transform().localScale();
        own.scale = parent.scale * Vector2(s.x, s.y);
        // Scales about the pivot, which stays in place: with the pivot at 100, a parent offset of
        // 0 and a scale of 2, the offset is -100, and 100 * 2 - 100 is 100 again.
        own.offset = Vector2(pv.x, pv.y) + (parent.offset - Vector2(pv.x, pv.y)) * Vector2(s.x, s.y);
        const ImVec2 a = own.Apply(lo), b = own.Apply(hi);
        // A positive turn about z is anticlockwise as the player looks at the canvas.
        const float turn = -glm::radians(object.transform().localEulerAngles().z);
        // A negative scale swaps the corners, so they are sorted again. The turn goes into this
        // box only and not into `own`, so children do not inherit it.
        const Box box{ImVec2(std::min(a.x, b.x), std::min(a.y, b.y)), ImVec2(std::max(a.x, b.x), std::max(a.y, b.y)), pv, turn};
        // Font and corner sizes follow the vertical scale; abs keeps a mirrored object from
        // getting negative ones.
        DrawObject(object, box, canvasScale_ * std::abs(own.scale.y));
    }
    for (Transform* child : object.transform().children()) {
        if (child->gameObject().activeSelf()) Visit(child->gameObject(), own);
    }
}

// The order of the calls is the order of the layers: picture or panel, then toggle, slider or
// field, and the label on top.
void UiDrawer::DrawObject(GameObject& object, const Box& box, float unitScale) {
    const float alpha = CanvasGroup::AlphaOf(object);
    const Image* image = Live<Image>(object);
    const Text* label = Live<Text>(object);
    const Selectable* control = Live<Selectable>(object);
    const EventTrigger* trigger = Live<EventTrigger>(object);
    if (image) DrawImage(*image, box, unitScale, alpha);
    // Only a control with nothing else to show gets a panel, so the player can see that there is
    // something to press.
    if ((control || trigger) && !image && !Live<Slider>(object) && !Live<Toggle>(object) && !Live<InputField>(object)) {
        DrawControlPanel(object, box, unitScale, alpha);
    }
    if (const Toggle* t = Live<Toggle>(object)) DrawToggle(*t, box, alpha);
    if (const Slider* s = Live<Slider>(object)) DrawSlider(*s, box, alpha);
    if (const InputField* f = Live<InputField>(object)) DrawInputField(*f, box, unitScale, alpha);
    if (label) text_.Draw(*list_, *label, box.min, box.max, unitScale, alpha);
    const bool pressable = (control && control->IsPressable()) || (trigger && CanvasGroup::AllowsInteraction(object));
    // Controls that cannot be used are still drawn but not listed. The listed box is the upright
    // one, even when the picture in it is drawn turned.
    if (pressable) hits_.push_back({Ref<GameObject>(&object), box.min, box.max});
}

// Sorts out the cases from special to plain: sliced, missing picture, empty fill, radial fill,
// flat colour, turned picture, and last the upright picture, whole or cut by a linear fill.
void UiDrawer::DrawImage(const Image& image, const Box& box, float unitScale, float alpha) {
    const ImU32 color = U32(image.color, alpha);
    const ImVec2 size(box.max.x - box.min.x, box.max.y - box.min.y);
    if (image.type == ImageType::Sliced && !image.sprite.empty()) {
        DrawSliced(image.sprite, box, unitScale, color, alpha);
        return;
    }
    const GlTexture* picture = sprites_.Find(image.sprite, Vector2(size.x, size.y));
    // Only a named picture counts as missing. An image without a sprite name goes on and is filled
    // with its flat colour.
    if (!picture && !image.sprite.empty()) {
        // A picture that is not there: a panel with its name, so the control can be found.
        DrawNamedPanel(image.sprite, box, alpha);
        return;
    }
    const float fill = image.type == ImageType::Filled ? image.fillAmount() : 1.0f;
    if (fill <= 0.0f) return;
    ImVec2 lo = box.min, hi = box.max;
    if (fill < 1.0f && image.fillMethod == FillMethod::Horizontal) {
        // Origin 0 keeps the left edge, any other the right. At a width of 200 and a fill of 0.25,
        // 50 pixels stay on that side.
        image.fillOrigin == 0 ? hi.x = lo.x + size.x * fill : lo.x = hi.x - size.x * fill;
    } else if (fill < 1.0f && image.fillMethod == FillMethod::Vertical) {
        // Origin 0 keeps the bottom edge, which is the larger y on the screen.
        image.fillOrigin == 0 ? lo.y = hi.y - size.y * fill : hi.y = lo.y + size.y * fill;
    } else if (fill < 1.0f) {
        constexpr float PI = std::numbers::pi_v<float>;
        const ImVec2 mid((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
        // Screen angles: 0 right, π/2 down, so a growing angle turns clockwise. Origins as the
        // toolkit names them; `from` is where the shape's range begins when walked clockwise.
        const ImVec2 corners[4] = {{lo.x, hi.y}, {lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}};
        const ImVec2 edges[4] = {{mid.x, hi.y}, {lo.x, mid.y}, {mid.x, lo.y}, {hi.x, mid.y}};
        // Keeps the origin a valid index into the two tables.
        const int o = std::clamp(image.fillOrigin, 0, 3);
        const float quarter = PI / 2 * static_cast<float>(o);
        const bool corner = image.fillMethod == FillMethod::Radial90, half = image.fillMethod == FillMethod::Radial180;
        const ImVec2 center = corner ? corners[o] : half ? edges[o] : mid;
        const float range = corner ? PI / 2 : half ? PI : 2 * PI;
        // Each origin turns the start a quarter further. Radial90 with origin 0 sits in the lower
        // left corner and runs from up (-π/2) to right (0), just the quarter inside the box; with
        // origin 1 it sits in the upper left and runs from right to down. Radial180 with origin 0
        // runs from left over up to right, and a full circle with origin 0 starts at down.
        const float from = (corner ? -PI / 2 : half ? PI : PI / 2) + quarter;
        // An anticlockwise fill starts at the far end of the same range and walks back, so a full
        // fill covers the same area either way.
        const float start = image.fillClockwise ? from : from + range;
        const float sweep = fill * range;
        RadialFill(*list_, box.min, box.max, center, start, sweep, image.fillClockwise, color, picture);
        return;
    }
    if (!picture) {
        list_->AddRectFilled(lo, hi, color);
        return;
    }
    if (box.turn != 0.0f && fill >= 1.0f) {
        // A needle: the whole picture turned about the pivot.
        const float c = std::cos(box.turn), s = std::sin(box.turn);
        const auto turned = [&](float x, float y) {
            // With y growing downwards, a positive turn is clockwise: at a quarter turn, a point
            // 10 to the right of the pivot lands 10 below it.
            const float dx = x - box.pivot.x, dy = y - box.pivot.y;
            return ImVec2(box.pivot.x + dx * c - dy * s, box.pivot.y + dx * s + dy * c);
        };
        // The corners go round from the upper left, and the picture coordinates must follow in the
        // same order or the picture would be twisted.
        list_->AddImageQuad(TextureId(*picture), turned(lo.x, lo.y), turned(hi.x, lo.y), turned(hi.x, hi.y), turned(lo.x, hi.y),
                            ImVec2(0, 0), ImVec2(1, 0), ImVec2(1, 1), ImVec2(0, 1), color);
        return;
    }
    // A linear fill cuts the picture with the rectangle: the shown part keeps its place in it.
    const ImVec2 uv0((lo.x - box.min.x) / std::max(size.x, 1e-3f), (lo.y - box.min.y) / std::max(size.y, 1e-3f));
    const ImVec2 uv1((hi.x - box.min.x) / std::max(size.x, 1e-3f), (hi.y - box.min.y) / std::max(size.y, 1e-3f));
    list_->AddImage(TextureId(*picture), lo, hi, uv0, uv1, color);
}

void UiDrawer::DrawSliced(std::string_view sprite, const Box& box, float unitScale, ImU32 color, float alpha) {
    // The corner pieces are a quarter of the picture's shorter side, drawn at the picture's own
    // size in canvas units; the picture is rasterised at that scale so the corners stay sharp.
    const Vector2 natural = sprites_.NaturalSize(sprite);
    const GlTexture* picture = sprites_.Find(sprite, natural * unitScale);
    if (!picture) {
        DrawNamedPanel(sprite, box, alpha);
        return;
    }
    // For a picture of 80 by 40 the corner is 10 units: 20 pixels at a unit scale of 2, and 0.125
    // by 0.25 of the picture.
    const float corner = std::min(natural.x, natural.y) * 0.25f;
    SlicedImage(*list_, *picture, box.min, box.max, ImVec2(corner * unitScale, corner * unitScale),
                ImVec2(corner / natural.x, corner / natural.y), color);
}

void UiDrawer::DrawControlPanel(const GameObject& object, const Box& box, float unitScale, float alpha) {
    // A labelled control is a real button: the generic button picture behind its words. One
    // without words is still a stand-in, so its object's name says what it is.
    constexpr std::string_view BUTTON = "button";
    // A natural width above zero tells that the button picture can be used. Otherwise a labelled
    // control gets a panel without a caption, as DrawObject draws its own words over it
    // afterwards.
    if (Live<Text>(object) && sprites_.NaturalSize(BUTTON).x > 0.0f) {
        DrawSliced(BUTTON, box, unitScale, U32(Color::White(), alpha), alpha);
        return;
    }
    DrawNamedPanel(Live<Text>(object) ? std::string_view{} : std::string_view(object.name()), box, alpha);
}

// Also takes an empty name: DrawCentered then draws nothing and only the panel shows.
void UiDrawer::DrawNamedPanel(std::string_view name, const Box& box, float alpha) {
    const float rounding = std::min(box.max.x - box.min.x, box.max.y - box.min.y) * 0.2f;
    list_->AddRectFilled(box.min, box.max, U32(PANEL, alpha), rounding);
    list_->AddRect(box.min, box.max, U32(PANEL_EDGE, alpha), rounding, 0, 2.0f);
    // The caption is 22% of the height within readable limits: a box 100 high gets 22 pixels, one
    // 200 high gets 28 instead of 44.
    const float size = std::clamp((box.max.y - box.min.y) * 0.22f, 12.0f, 28.0f);
    Color caption = Color::White();
    caption.a = alpha;
    text_.DrawCentered(*list_, name, ImVec2((box.min.x + box.max.x) * 0.5f, (box.min.y + box.max.y) * 0.5f), size, caption);
}

void UiDrawer::DrawToggle(const Toggle& toggle, const Box& box, float alpha) {
    // The tick box is a square at the box's upper left, as large as the shorter side allows; in a
    // box of 200 by 40 it is 40 wide and the rest stays free.
    const float side = std::min(box.max.x - box.min.x, box.max.y - box.min.y);
    const ImVec2 lo = box.min, hi(box.min.x + side, box.min.y + side);
    list_->AddRectFilled(lo, hi, U32(PANEL, alpha), side * 0.15f);
    list_->AddRect(lo, hi, U32(PANEL_EDGE, alpha), side * 0.15f, 0, 2.0f);
    if (!toggle.isOn()) return;
    // A quarter inset on every side leaves a mark half as wide as the square.
    const float m = side * 0.25f;
    list_->AddRectFilled(ImVec2(lo.x + m, lo.y + m), ImVec2(hi.x - m, hi.y - m), U32(ACCENT, alpha), side * 0.1f);
}

void UiDrawer::DrawSlider(const Slider& slider, const Box& box, float alpha) {
    const float range = slider.maxValue - slider.minValue;
    // Equal limits would divide by zero, so the knob then rests at the minimum end.
    const float t = range != 0.0f ? (slider.value() - slider.minValue) / range : 0.0f;
    // The longer side gives the direction; a square box counts as horizontal.
    const bool vertical = box.max.y - box.min.y > box.max.x - box.min.x;
    list_->AddRectFilled(box.min, box.max, U32(PANEL, alpha), 6.0f);
    list_->AddRect(box.min, box.max, U32(PANEL_EDGE, alpha), 6.0f, 0, 2.0f);
    // The knob's centre stays half a knob inside each end, so the knob never leaves the track. In
    // a box of 200 by 20 it moves from 10 at the minimum over 100 at the middle to 190 at the
    // maximum.
    const float knob = vertical ? (box.max.x - box.min.x) : (box.max.y - box.min.y);
    // Vertical sliders run from the top (minimum) down, as a gear lever from D to R.
    const ImVec2 c = vertical ? ImVec2((box.min.x + box.max.x) * 0.5f, box.min.y + knob * 0.5f + t * (box.max.y - box.min.y - knob))
                              : ImVec2(box.min.x + knob * 0.5f + t * (box.max.x - box.min.x - knob), (box.min.y + box.max.y) * 0.5f);
    list_->AddCircleFilled(c, knob * 0.42f, U32(ACCENT, alpha));
}

// Builds a throwaway label, so that the field's text gets the same layout and drawing as any
// other.
void UiDrawer::DrawInputField(const InputField& field, const Box& box, float unitScale, float alpha) {
    const bool editing = editing_.Get() == &field;
    Text shown;
    // The bar stands in for a text cursor, and always at the end of the text.
    shown.text = field.text + (editing ? "|" : "");
    // Tags that the player types appear as typed.
    shown.richText = false;
    // In canvas units, because the painter multiplies by `unitScale` again: a box 60 pixels high
    // at a scale of 2 gives 15, drawn 30 pixels high, half the box.
    shown.fontSize = std::max(12.0f, (box.max.y - box.min.y) / unitScale * 0.5f);
    shown.alignment = TextAnchor::MiddleLeft;
    list_->AddRectFilled(box.min, box.max, U32({1, 1, 1, 0.9f}, alpha), 4.0f);
    if (editing) list_->AddRect(box.min, box.max, U32(ACCENT, alpha), 4.0f, 0, 3.0f);
    shown.color = Color::Black();
    // The text starts 8 pixels in, clear of the left edge and the editing frame.
    text_.Draw(*list_, shown, ImVec2(box.min.x + 8, box.min.y), box.max, unitScale, alpha);
}

}  // namespace ak
