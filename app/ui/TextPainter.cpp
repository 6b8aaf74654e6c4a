/*
 * Draws label text in two ways. Draw cuts the label into measured pieces, lets Wrap gather them
 * into lines, places the block by the alignment and draws piece by piece; DrawCentered measures
 * one string and draws it around a point. Both hand their text to the font atlas before measuring
 * it, do nothing without a font or text, and end in OutlinedText, which decides on the dark rim.
 * No layout is kept between calls.
 */
#include "app/ui/TextPainter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/ui/FontAtlas.h"
#include "app/ui/RichText.h"

namespace ak {
namespace {

// The smallest unit of layout, never split by Wrap. Size and colour are final here: pixels, with
// the label's defaults and the fade already applied.
struct Piece {
    std::string text;
    float size;
    ImU32 color;
    float width;
    bool newline;  // the piece starts a new line
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
    float height = 0.0f;
};

ImU32 ToImU32(const Color& c, float alpha) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alpha)); }

// Light text gets a dark rim, so it reads over a bright sky as over a dark panel; dark text is
// meant for light panels and is drawn plain.
void OutlinedText(ImDrawList& list, ImFont* font, float size, const ImVec2& at, ImU32 color, const char* text) {
    const ImVec4 c = ImGui::ColorConvertU32ToFloat4(color);
    // Weighted brightness: white gives 1 and yellow 0.886, so both get a rim; pure red gives 0.299
    // and is drawn plain. The rim's alpha follows the text's, so they fade together.
    if (0.299f * c.x + 0.587f * c.y + 0.114f * c.z > 0.55f) {
        const ImU32 rim = ImGui::ColorConvertFloat4ToU32(ImVec4(0.02f, 0.03f, 0.06f, 0.8f * c.w));
        // At least one pixel: size 12 would give 0.72 and gets 1, size 50 gets 3. The rim copies
        // go in before the text, which then lies over them.
        const float d = std::max(1.0f, size * 0.06f);
        for (const ImVec2& o : {ImVec2(-d, -d), ImVec2(d, -d), ImVec2(-d, d), ImVec2(d, d), ImVec2(0, d * 1.4f)}) {
            list.AddText(font, size, ImVec2(at.x + o.x, at.y + o.y), rim, text);
        }
    }
    list.AddText(font, size, at, color, text);
}

// The byte length of the Chinese character or full-width mark at `i` (U+3000 to U+9FFF, U+FF00
// to U+FFEF), else 0. Chinese has no spaces: a line may break after any such character.
std::size_t WideLength(const std::string& text, std::size_t i) {
    // Reads 0 past the end, so a character cut off at the end of the text counts as not wide.
    const auto byte = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    const unsigned lead = byte(i);
    const bool cjk = lead >= 0xE3 && lead <= 0xE9;
    const bool fullWidth = lead == 0xEF && (byte(i + 1) == 0xBC || byte(i + 1) == 0xBD || byte(i + 1) == 0xBE);
    if (!cjk && !fullWidth) return 0;
    return (byte(i + 1) & 0xC0) == 0x80 && (byte(i + 2) & 0xC0) == 0x80 ? 3 : 0;
}

// Splits runs into words (spaces kept at the end of the word) and forced line breaks.
std::vector<Piece> Pieces(const Text& label, ImFont& font, float pixelsPerUnit, float alpha) {
    std::vector<Piece> out;
    for (const TextRun& run : label.richText ? RichText::Parse(label.text) : std::vector<TextRun>{{label.text, {}, {}}}) {
        // Below this a label on the HUD cannot be read at all, whatever the canvas scale.
        constexpr float SMALLEST = 12.0f;
        const float size = std::max(SMALLEST, run.size.value_or(label.fontSize) * pixelsPerUnit);
        const ImU32 color = ToImU32(run.color.value_or(label.color), alpha);
        std::size_t start = 0;
        // Says that the next piece starts a line. It lasts only for this run, so a break still
        // pending at the run's end is handed on as an empty piece below.
        bool newline = false;
        const auto add = [&](const std::string& word) {
            if (word.empty()) return;
            // The width includes a trailing space; the huge limit keeps the measuring from
            // stopping early.
            out.push_back({word, size, color, font.CalcTextSizeA(size, 1e9f, 0.0f, word.c_str()).x, newline});
            newline = false;
        };
        // Goes one step past the last character, so that the last word is added as well.
        for (std::size_t i = 0; i <= run.text.size(); ++i) {
            const bool end = i == run.text.size();
            if (const std::size_t wide = end ? 0 : WideLength(run.text, i)) {
                add(run.text.substr(start, i - start));
                add(run.text.substr(i, wide));
                start = i + wide;
                // The loop's own step then lands on the first byte after the wide character.
                i = start - 1;
                continue;
            }
            if (!end && run.text[i] != ' ' && run.text[i] != '\n') continue;
            // "go on" becomes "go " and "on": a space stays with its word, a line break is
            // dropped.
            const std::string word = run.text.substr(start, i - start + (!end && run.text[i] == ' ' ? 1 : 0));
            add(word);
            if (!end && run.text[i] == '\n') {
                // Keeps blank lines: "a\n\nb" gives "a", an empty piece that starts a line and "b"
                // that starts another. The empty piece carries the size, which gives its line a
                // height.
                if (word.empty()) out.push_back({"", size, color, 0.0f, newline});
                newline = true;
            }
            start = i + 1;
        }
        if (newline) out.push_back({"", size, color, 0.0f, true});
    }
    return out;
}

std::vector<Line> Wrap(const std::vector<Piece>& pieces, float width) {
    std::vector<Line> lines(1);
    for (const Piece& p : pieces) {
        // Half a pixel of slack absorbs rounding in the sums. A piece wider than the rectangle
        // stays whole and sticks out; the check for pieces keeps it from leaving an empty line
        // before it.
        if (p.newline || (lines.back().width + p.width > width + 0.5f && !lines.back().pieces.empty())) lines.emplace_back();
        lines.back().pieces.push_back(p);
        lines.back().width += p.width;
        lines.back().height = std::max(lines.back().height, p.size);
    }
    return lines;
}

}  // namespace

void TextPainter::Draw(ImDrawList& list, const Text& label, const ImVec2& min, const ImVec2& max, float pixelsPerUnit,
                       float alpha) {
    ImFont* font = fonts_.font();
    if (!font || label.text.empty()) return;
    fonts_.Note(label.text);
    const std::vector<Line> lines = Wrap(Pieces(label, *font, pixelsPerUnit, alpha), max.x - min.x);
    float total = 0.0f;
    for (const Line& l : lines) total += l.height;
    const int a = static_cast<int>(label.alignment);
    // Needs an enum that counts row by row from the upper left: 5 gives column 2 and row 1, so
    // right-aligned and halfway down. Text taller than the rectangle sticks out below, on both
    // sides or above, according to the row.
    const int column = a % 3, row = a / 3;
    float y = row == 0 ? min.y : row == 1 ? (min.y + max.y - total) * 0.5f : max.y - total;
    for (const Line& l : lines) {
        float x = column == 0 ? min.x : column == 1 ? (min.x + max.x - l.width) * 0.5f : max.x - l.width;
        for (const Piece& p : l.pieces) {
            OutlinedText(list, font, p.size, ImVec2(x, y + l.height - p.size), p.color, p.text.c_str());
            x += p.width;
        }
        y += l.height;
    }
}

void TextPainter::DrawCentered(ImDrawList& list, std::string_view text, const ImVec2& center, float size,
                               const Color& color) {
    ImFont* font = fonts_.font();
    if (!font || text.empty()) return;
    fonts_.Note(text);
    // A view need not end in a zero byte, which the calls below rely on.
    const std::string s(text);
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0.0f, s.c_str());
    OutlinedText(list, font, size, ImVec2(center.x - extent.x * 0.5f, center.y - extent.y * 0.5f), ToImU32(color, 1.0f),
                 s.c_str());
}

}  // namespace ak
