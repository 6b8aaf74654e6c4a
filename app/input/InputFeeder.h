#pragma once
// Turns the window's SDL events into the runtime's input between frames: keys (unless a text
// input is being typed into), mouse buttons and position, the interface pointer (UiPointer),
// a touch for every press (on a control too, as a finger on a phone), text typing and the game controller. Positions go
// to the runtime in pixels from the bottom-left, as a touch screen reports them.

#include <SDL.h>

#include "app/input/GameController.h"
#include "app/ui/UiHit.h"
#include "app/ui/UiPointer.h"

namespace ak {

class InputState;

class InputFeeder {
public:
    // `pixelScale` is drawable pixels per window coordinate (HiDPI); `height` the drawable height.
    void Handle(const SDL_Event& event, InputState& input, const UiHitList& hits, float pixelScale, int height);
    UiPointer& pointer() { return pointer_; }

private:
    void Key(const SDL_KeyboardEvent& key, bool down, InputState& input);
    void MouseButton(const SDL_MouseButtonEvent& button, bool down, InputState& input, const UiHitList& hits);
    void MouseMove(InputState& input);

    UiPointer pointer_;
    GameController controller_;
    ImVec2 at_{0.0f, 0.0f};  // top-left origin
    Vector2 bottomUp_{0.0f, 0.0f};
    bool touching_ = false;
};

}  // namespace ak
