#pragma once
// A game controller through SDL's controller API: the first one plugged in drives. Its left
// stick steers and its triggers are the pedals (the "Horizontal" and "Vertical" axes of the
// runtime's input); its buttons press the keys ControlBindings gives them, so a button does
// exactly what its key does.

#include <SDL.h>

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

private:
    void Open(int deviceIndex);
    void Close();
    void FeedAxes(InputState& input) const;
    static void FeedButton(SDL_GameControllerButton button, bool down, InputState& input);

    SDL_GameController* pad_ = nullptr;
};

}  // namespace ak
