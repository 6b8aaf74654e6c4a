#pragma once
// Draws every active interface object of the loaded scenes with Dear ImGui's background draw
// list: each root canvas in sorting order, its objects depth-first at their anchored
// rectangles scaled from canvas units to the window, each object's Transform scale applied
// about its pivot (and passed on to its children). Images (tint and alpha, picture from
// content/sprites made at the size drawn, linear and radial fill, nine-slice, a turn about the
// pivot), text labels (rich text, light text with a dark rim), and the controls: a labelled
// control without a picture of its own gets the "button" picture behind its words, one without
// words is drawn as a panel with its object's name so it can be found, and so is a picture
// whose file is missing or broken; toggles show their state, sliders their value, text inputs
// their text. Group opacity multiplies in. World texts are drawn first, at their
// projected place. Where pressable things were drawn goes to hits() for the pointer.

#include <string_view>

#include <imgui.h>

#include "app/render/TextureLibrary.h"
#include "app/ui/TextPainter.h"
#include "app/ui/UiHit.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/math/Vector.h"

namespace ak {

class Canvas;
class FontAtlas;
class GameObject;
class Image;
class SceneCollector;
class Slider;
class Toggle;
class WorldText;

class UiDrawer {
public:
    explicit UiDrawer(FontAtlas& fonts) : fonts_(fonts), text_(fonts) {}

    void Draw(const SceneCollector& scene, int width, int height);
    const UiHitList& hits() const { return hits_; }
    // The text input being typed into, drawn with a caret.
    void SetEditing(Ref<InputField> field) { editing_ = field; }

private:
    // Window pixels = canvas pixels × scale + offset (Transform scales about pivots).
    struct Placement {
        Vector2 scale{1.0f, 1.0f};
        Vector2 offset{0.0f, 0.0f};
        ImVec2 Apply(const Vector2& p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
    };
    struct Box {
        ImVec2 min;
        ImVec2 max;
        // The object's own turn about its pivot (radians, clockwise on screen). It turns the
        // object's picture only: children and the pressable area stay upright.
        ImVec2 pivot{0.0f, 0.0f};
        float turn = 0.0f;
    };

    void DrawWorldText(const WorldText& label, int width, int height);
    void DrawCanvas(Canvas& canvas);
    void Visit(GameObject& object, const Placement& parent);
    void DrawObject(GameObject& object, const Box& box, float unitScale);
    void DrawImage(const Image& image, const Box& box, float unitScale, float alpha);
    // A picture cut in nine (Image type Sliced); the named panel when it is not there.
    void DrawSliced(std::string_view sprite, const Box& box, float unitScale, ImU32 color, float alpha);
    void DrawControlPanel(const GameObject& object, const Box& box, float unitScale, float alpha);
    void DrawNamedPanel(std::string_view name, const Box& box, float alpha);
    void DrawToggle(const Toggle& toggle, const Box& box, float alpha);
    void DrawSlider(const Slider& slider, const Box& box, float alpha);
    void DrawInputField(const InputField& field, const Box& box, float unitScale, float alpha);

    FontAtlas& fonts_;
    TextPainter text_;
    TextureLibrary sprites_{"sprites", TextureWrap::Clamp};
    UiHitList hits_;
    Ref<InputField> editing_;
    ImDrawList* list_ = nullptr;
    float canvasScale_ = 1.0f;
    float screenHeight_ = 0.0f;
};

}  // namespace ak
