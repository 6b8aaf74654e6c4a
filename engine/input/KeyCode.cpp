/*
 * Maps between key names and KeyCode values through one table indexed by the enum's value, so a
 * new key needs its name at the same position.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace ak {
namespace {

constexpr std::array<std::string_view, KEY_COUNT> NAMES = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Backspace", "Tab",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
};
// A missing name leaves the last slot empty and fails here, but two swapped names would pass.
static_assert(NAMES.back() == "RightArrow", "keep NAMES in the order of KeyCode");

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Starts at 1, so "None" is not accepted as a key.
    for (std::size_t i = 1; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < NAMES.size() ? NAMES[i] : NAMES[0];
}

}  // namespace ak
