/*
 * Routes each SDL event to InputState and the interface pointer. The controller is asked first,
 * and what it declines goes to the keyboard, text or mouse path. Mouse events store their position
 * in both origins before MouseButton or MouseMove reads it, so place has to run first. The left
 * button also drives the pointer and one simulated touch, and the pointer's editing state decides
 * whether key presses reach the game.
 */
#include "app/input/InputFeeder.h"

#include "app/input/SdlKeyMap.h"
#include "engine/input/InputState.h"

namespace ak {
namespace {

constexpr int TOUCH_FINGER = 0;

// SDL numbers the middle button before the right one, so the order is spelled out; other buttons
// give -1 and are dropped.
int ButtonIndex(Uint8 sdlButton) {
    if (sdlButton == SDL_BUTTON_LEFT) return 0;
    if (sdlButton == SDL_BUTTON_RIGHT) return 1;
    if (sdlButton == SDL_BUTTON_MIDDLE) return 2;
    return -1;
}

}  // namespace

void InputFeeder::Handle(const SDL_Event& event, InputState& input, const UiHitList& hits, float pixelScale, int height) {
    if (controller_.Handle(event, input)) return;
    const auto place = [&](int x, int y) {
        at_ = ImVec2(static_cast<float>(x) * pixelScale, static_cast<float>(y) * pixelScale);
        // With a scale of 2 and a height of 1440, window y 100 is 200 from the top and 1240 from
        // the bottom.
        bottomUp_ = Vector2(at_.x, static_cast<float>(height) - at_.y);
    };
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: Key(event.key, event.type == SDL_KEYDOWN, input); break;
    case SDL_TEXTINPUT:
        if (pointer_.editing()) pointer_.Type(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        place(event.motion.x, event.motion.y);
        MouseMove(input);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        place(event.button.x, event.button.y);
        MouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN, input, hits);
        break;
    default: break;
    }
}

void InputFeeder::Key(const SDL_KeyboardEvent& key, bool down, InputState& input) {
    if (key.repeat) return;
    // Only presses are held back while editing; a release still passes, so a key held when editing
    // began does not stay down.
    if (pointer_.editing() && down) {
        if (key.keysym.scancode == SDL_SCANCODE_BACKSPACE) pointer_.Backspace();
        if (key.keysym.scancode == SDL_SCANCODE_RETURN || key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
            pointer_.EndEdit();
            SDL_StopTextInput();
        }
        return;
    }
    const KeyCode code = SdlKeyMap::From(key.keysym.scancode);
    if (code == KeyCode::None) return;
    down ? input.PressKey(code) : input.ReleaseKey(code);
}

void InputFeeder::MouseButton(const SDL_MouseButtonEvent& button, bool down, InputState& input, const UiHitList& hits) {
    const int index = ButtonIndex(button.button);
    if (index < 0) return;
    input.MoveMouse(bottomUp_);
    down ? input.PressMouseButton(index) : input.ReleaseMouseButton(index);
    if (index != 0) return;
    if (down) {
        // A press can begin or end an edit, so the state is compared before and after, and SDL
        // text input is switched only on a change.
        const bool wasEditing = pointer_.editing();
        // A finger is a touch wherever it lands, as on a phone: the HUD's empty area tells the
        // game whether it is on the empty screen (UIManager::IsTouch).
        pointer_.Press(hits, at_);
        input.BeginTouch(TOUCH_FINGER, bottomUp_);
        touching_ = true;
        if (pointer_.editing() && !wasEditing) SDL_StartTextInput();
        if (!pointer_.editing() && wasEditing) SDL_StopTextInput();
        return;
    }
    pointer_.Release(at_);
    if (touching_) input.EndTouch(TOUCH_FINGER, bottomUp_);
    touching_ = false;
}

void InputFeeder::MouseMove(InputState& input) {
    input.MoveMouse(bottomUp_);
    pointer_.Move(at_);
    if (touching_) input.MoveTouch(TOUCH_FINGER, bottomUp_);
}

}  // namespace ak
