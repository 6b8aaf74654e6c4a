/*
 * Maps letters and digits by their offset within a range, and the other keys by a linear search of
 * a small table.
 */
#include "app/input/SdlKeyMap.h"

#include <array>

namespace ak {
namespace {

struct Pair {
    SDL_Scancode scancode;
    KeyCode key;
};

// Keypad digits have scancodes of their own and are not listed, so they give None.
constexpr std::array OTHERS{
    Pair{SDL_SCANCODE_SPACE, KeyCode::Space},      Pair{SDL_SCANCODE_RETURN, KeyCode::Return},
    Pair{SDL_SCANCODE_ESCAPE, KeyCode::Escape},    Pair{SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    Pair{SDL_SCANCODE_TAB, KeyCode::Tab},          Pair{SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    Pair{SDL_SCANCODE_RSHIFT, KeyCode::RightShift}, Pair{SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    Pair{SDL_SCANCODE_RCTRL, KeyCode::RightControl}, Pair{SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    Pair{SDL_SCANCODE_RALT, KeyCode::RightAlt},    Pair{SDL_SCANCODE_UP, KeyCode::UpArrow},
    Pair{SDL_SCANCODE_DOWN, KeyCode::DownArrow},   Pair{SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    Pair{SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
};

}  // namespace

KeyCode SdlKeyMap::From(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        // Needs the letters of KeyCode to be consecutive, as SDL's are: D is 3 past A in both.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    }
    // SDL orders the digit row 1..9, 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    }
    // Zero follows 9 in SDL, so the offset used above would give one past Alpha9.
    if (scancode == SDL_SCANCODE_0) return KeyCode::Alpha0;
    for (const Pair& p : OTHERS) {
        if (p.scancode == scancode) return p.key;
    }
    return KeyCode::None;
}

}  // namespace ak
