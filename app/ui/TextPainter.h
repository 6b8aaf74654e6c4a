#pragma once
// Lays out and draws a text label's rich text in a rectangle: words wrap at the rectangle's
// width, lines stack from the top, and the block is placed by the label's alignment.

#include <string_view>

#include <imgui.h>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace ak {

class FontAtlas;

class TextPainter {
public:
    explicit TextPainter(FontAtlas& fonts) : fonts_(fonts) {}

    // `pixelsPerUnit` turns the label's font size into pixels.
    void Draw(ImDrawList& list, const Text& label, const ImVec2& min, const ImVec2& max, float pixelsPerUnit,
              float alpha);
    // One line of plain text centred on `center` (world text, control captions).
    void DrawCentered(ImDrawList& list, std::string_view text, const ImVec2& center, float size, const Color& color);

private:
    FontAtlas& fonts_;
};

}  // namespace ak
