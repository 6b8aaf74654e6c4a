#pragma once
// Feeds an input script's lines to the runtime's input for `seconds` of frames, as the runner
// does: the script advances before each frame. A controller's buttons go in as the window's
// controller feeds them.

#include <SDL.h>

#include <string>

#include <gtest/gtest.h>

#include "app/input/GameController.h"
#include "app/script/ScriptFile.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace ak::test {

inline void FeedKeys(Runtime& rt, const std::string& lines, float seconds, float dt) {
    InputScript script;
    ASSERT_TRUE(script.Load(lines, "test"));
    for (float t = 0.0f; t < seconds; t += dt) {
        script.Advance(Input::State(), dt);
        rt.Tick(dt);
    }
}

inline void FeedPadButton(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(button);
    GameController pad;
    pad.Handle(e, Input::State());
}

// A controller button held for two frames, then let go.
inline void PressPad(Runtime& rt, SDL_GameControllerButton button, float dt) {
    FeedPadButton(button, true);
    rt.Tick(dt);
    rt.Tick(dt);
    FeedPadButton(button, false);
    rt.Tick(dt);
}

}  // namespace ak::test
