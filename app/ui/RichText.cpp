/*
 * Splits tagged text into runs with a stack of styles, whose bottom entry is the label's own look.
 * Parse walks the text once and offers what stands between a '<' and the next '>' to ApplyTag. An
 * accepted tag ends the current run and changes the stack; a refused one stays in the text
 * character by character.
 */
#include "app/ui/RichText.h"

#include <array>
#include <charconv>

namespace ak {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array NAMED{
    NamedColor{"red", {1, 0, 0, 1}},          NamedColor{"green", {0, 0.5f, 0, 1}},
    NamedColor{"lime", {0, 1, 0, 1}},         NamedColor{"blue", {0, 0, 1, 1}},
    NamedColor{"yellow", {1, 1, 0, 1}},       NamedColor{"white", {1, 1, 1, 1}},
    NamedColor{"black", {0, 0, 0, 1}},        NamedColor{"orange", {1, 0.65f, 0, 1}},
    NamedColor{"cyan", {0, 1, 1, 1}},         NamedColor{"aqua", {0, 1, 1, 1}},
    NamedColor{"magenta", {1, 0, 1, 1}},      NamedColor{"grey", {0.5f, 0.5f, 0.5f, 1}},
    NamedColor{"gray", {0.5f, 0.5f, 0.5f, 1}}, NamedColor{"brown", {0.65f, 0.16f, 0.16f, 1}},
    NamedColor{"purple", {0.5f, 0, 0.5f, 1}},
};

// Both characters must be used up: "1g" stops after the 1 and gives nothing.
std::optional<int> Hex(std::string_view two) {
    int v = 0;
    const auto [end, ec] = std::from_chars(two.data(), two.data() + two.size(), v, 16);
    if (ec != std::errc() || end != two.data() + two.size()) return std::nullopt;
    return v;
}

// An entry holds the full look at its depth, not just what its tag changed, so the top one alone
// styles a run. `closes` may point into the parsed text, which has to outlive the stack.
struct Style {
    std::optional<Color> color;
    std::optional<float> size;
    std::string_view closes;  // the tag name that ends this style
};

// Applies the tag `tag` (without brackets); false when it is not one we read.
bool ApplyTag(std::string_view tag, std::vector<Style>& stack) {
    // Nothing changes in the look, but the entry is needed so that the closing tag has something
    // to pop.
    if (tag == "b" || tag == "i") {
        stack.push_back({stack.back().color, stack.back().size, tag});
        return true;
    }
    if (tag.starts_with('/')) {
        const std::string_view name = tag.substr(1);
        // The bottom entry is never popped, and only the innermost tag can be closed: in
        // "<b><size=20>x</b>" the "</b>" is refused.
        if (stack.size() < 2 || stack.back().closes != name) return false;
        stack.pop_back();
        return true;
    }
    const std::size_t eq = tag.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view name = tag.substr(0, eq), value = tag.substr(eq + 1);
    Style next = stack.back();
    if (name == "color") {
        next.color = RichText::ParseColor(value);
        if (!next.color) return false;
        next.closes = "color";
    } else if (name == "size") {
        float size = 0.0f;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The whole value must be a number, so "20px" is refused.
        if (ec != std::errc() || end != value.data() + value.size()) return false;
        next.size = size;
        next.closes = "size";
    } else {
        return false;
    }
    stack.push_back(next);
    return true;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    // The length test keeps a single quote mark from counting as both the opening and the closing
    // one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const NamedColor& n : NAMED) {
        if (n.name == value) return n.color;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    float c[4] = {1, 1, 1, 1};
    // Six digits fill c[0] to c[2] and leave alpha at 1; eight fill it too. "#ff8000" gives 1,
    // about 0.502 and 0.
    for (std::size_t i = 0; i * 2 + 1 < value.size(); ++i) {
        const std::optional<int> v = Hex(value.substr(1 + i * 2, 2));
        if (!v) return std::nullopt;
        c[i] = static_cast<float>(*v) / 255.0f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

std::vector<TextRun> RichText::Parse(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Style> stack{Style{}};
    std::string current;
    const auto flush = [&] {
        // Uses the top of the stack as it is now, so it must run before a tag's change takes
        // effect.
        if (!current.empty()) runs.push_back({std::move(current), stack.back().color, stack.back().size});
        current.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        // A '<' with no '>' after it is plain text, as in "a < b".
        const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view tag = text.substr(i + 1, close - i - 1);
            // Tried on a copy, because flush still needs the style in force before the tag.
            std::vector<Style> trial = stack;
            if (ApplyTag(tag, trial)) {
                flush();
                stack = std::move(trial);
                i = close + 1;
                continue;
            }
        }
        current += text[i++];
    }
    flush();
    return runs;
}

}  // namespace ak
