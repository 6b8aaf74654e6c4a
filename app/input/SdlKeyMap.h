#pragma once
// SDL's physical keys to the runtime's key codes (layout-independent: W is where W is on a US
// keyboard, so WASD stays a cross on any layout). Keys the runtime does not know give None.

#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace ak {

class SdlKeyMap {
public:
    static KeyCode From(SDL_Scancode scancode);
};

}  // namespace ak
