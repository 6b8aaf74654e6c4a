#pragma once
// The interface font: Noto Sans CJK (Simplified Chinese face) from fonts-noto-cjk, so Latin,
// Indonesian and Chinese texts all render; DejaVu Sans, then Dear ImGui's own font, when it is
// missing. The atlas starts with the Latin ranges and grows with every other character that a
// drawn text needs: Note() collects them and Rebuild() (between frames) adds them, which keeps
// the atlas small instead of rasterising twenty thousand CJK glyphs at start-up.

#include <set>
#include <string>
#include <string_view>

#include <imgui.h>

namespace ak {

class FontAtlas {
public:
    static constexpr float BAKED_SIZE = 36.0f;

    FontAtlas();
    // Needs a current Dear ImGui context; returns whether a rebuild happened.
    bool RebuildIfNeeded();
    void Note(std::string_view utf8);
    ImFont* font() const { return font_; }
    const std::string& path() const { return path_; }

private:
    void Build();
    static std::string FindFontFile(int& faceIndex);

    std::string path_;
    int faceIndex_ = 0;
    std::set<ImWchar> extra_;
    ImVector<ImWchar> ranges_;
    ImFont* font_ = nullptr;
    bool dirty_ = true;
};

}  // namespace ak
