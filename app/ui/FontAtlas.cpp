/*
 * Builds the interface font's glyph atlas and enlarges it as texts need more characters. Note
 * gathers characters the current font lacks and marks the atlas dirty; the next RebuildIfNeeded
 * builds it again from the base ranges plus everything gathered so far. The flag starts set, so
 * the first call makes the first atlas.
 */
#include "app/ui/FontAtlas.h"

#include <array>
#include <filesystem>

#include "app/ui/Utf8.h"
#include "engine/core/Log.h"

namespace ak {
namespace {

struct FontFile {
    const char* path;
    int face;
};

// Tried in order; the first file that exists wins.
constexpr std::array FONT_FILES{
    FontFile{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
    FontFile{"/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2},
    FontFile{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
};

// Latin, Latin-1, Latin Extended-A, general punctuation, the euro sign.
constexpr ImWchar BASE_RANGES[] = {0x0020, 0x017F, 0x2000, 0x206F, 0x20AC, 0x20AC, 0};

}  // namespace

std::string FontAtlas::FindFontFile(int& faceIndex) {
    for (const FontFile& f : FONT_FILES) {
        std::error_code ec;
        if (std::filesystem::exists(f.path, ec)) {
            faceIndex = f.face;
            return f.path;
        }
    }
    return {};
}

FontAtlas::FontAtlas() {
    path_ = FindFontFile(faceIndex_);
    if (path_.empty()) Log::Warning("ui: no Noto CJK or DejaVu font found; Chinese texts will not show");
}

void FontAtlas::Note(std::string_view utf8) {
    if (!font_) return;
    Utf8::ForEach(utf8, [&](unsigned int c) {
        // Control characters need no glyph, and the upper limit keeps the cast below from losing
        // bits.
        if (c < 0x20 || c > 0xFFFF) return;
        const auto w = static_cast<ImWchar>(c);
        // The extra_ test matters for characters the font file does not have: they stay missing
        // after a rebuild and would otherwise set off another each time they are drawn.
        if (font_->FindGlyphNoFallback(w) || extra_.contains(w)) return;
        extra_.insert(w);
        dirty_ = true;
    });
}

bool FontAtlas::RebuildIfNeeded() {
    if (!dirty_) return false;
    Build();
    dirty_ = false;
    return true;
}

void FontAtlas::Build() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // This frees the old fonts, so a pointer taken from font() before a rebuild must not be used
    // after it.
    atlas.Clear();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(BASE_RANGES);
    for (ImWchar c : extra_) builder.AddChar(c);
    // Dear ImGui keeps only a pointer to the ranges until the atlas is built, so they live in a
    // member.
    ranges_.clear();
    builder.BuildRanges(&ranges_);
    ImFontConfig config;
    config.FontNo = faceIndex_;
    config.OversampleH = 2;
    config.OversampleV = 1;
    font_ = path_.empty() ? nullptr : atlas.AddFontFromFileTTF(path_.c_str(), BAKED_SIZE, &config, ranges_.Data);
    if (!font_) font_ = atlas.AddFontDefault();
    atlas.Build();
}

}  // namespace ak
