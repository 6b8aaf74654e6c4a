#pragma once
// Keyboard keys by their names in input scripts ("A", "Alpha1", "Space", "LeftArrow", ...).

#include <optional>
#include <string_view>

namespace ak {

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Count,
};

inline constexpr int KEY_COUNT = static_cast<int>(KeyCode::Count);

std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// The name KeyCodeFromName reads ("None" for None).
std::string_view KeyCodeName(KeyCode key);

}  // namespace ak
