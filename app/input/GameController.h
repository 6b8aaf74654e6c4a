#pragma once
// A game controller through SDL's controller API: the first one plugged in drives. Its left
// stick steers and its triggers are the pedals (the "Horizontal" and "Vertical" axes of the
// runtime's input); its buttons press the keys ControlBindings gives them, so a button does
// exactly what its key does. The right stick pushed far one way (up, down, left, right) is
// four more buttons, pressed past 0.6 and released back under 0.4.

#include <SDL.h>

#include <array>
#include <string_view>

namespace ak {

class InputState;

class GameController {
public:
    GameController() = default;
    ~GameController();
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // True when the event was the controller's.
    bool Handle(const SDL_Event& event, InputState& input);
    // The right stick's position (SDL's axes: y grows downwards), as its four flick buttons.
    void FeedRightStick(float x, float y, InputState& input);

private:
    void Open(int deviceIndex);
    void Close();
    void FeedAxes(InputState& input);
    static void FeedButton(SDL_GameControllerButton button, bool down, InputState& input);
    static void FeedNamed(std::string_view name, bool down, InputState& input);

    SDL_GameController* pad_ = nullptr;
    std::array<bool, 4> flicked_{};  // right stick left, right, up, down
};

}  // namespace ak
