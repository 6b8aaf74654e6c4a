#pragma once
// The rich-text tags of text labels, read into runs of one colour and size: <color=red>,
// <color=#rrggbb> / <color=#rrggbbaa>, <size=N>, and <b>/<i> (accepted, drawn plain). An
// unknown or unclosed tag is shown as typed, as the toolkit does with a tag it cannot read.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace ak {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // none: the label's colour
    std::optional<float> size;   // none: the label's size
};

class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text);
    // Named colours and #rrggbb[aa].
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace ak
