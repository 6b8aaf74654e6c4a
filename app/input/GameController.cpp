/*
 * Translates SDL controller events into axis values and key presses on InputState. Handle sorts
 * them by type: device events open or close the single pad, axis motion rereads the sticks and
 * triggers, and buttons go through a name lookup. Buttons and right-stick flicks meet in
 * FeedNamed, which compares their names with the padButton text in ControlBindings, so the
 * spellings in the tables here must match that text exactly.
 */
#include "app/input/GameController.h"

#include <array>
#include <cmath>
#include <string_view>

#include "app/controls/ControlBindings.h"
#include "engine/core/Log.h"
#include "engine/input/InputState.h"

namespace ak {
namespace {

// Readings below this become zero and the rest are not rescaled, so an axis steps from 0 straight
// to about 0.15.
constexpr float DEAD_ZONE = 0.15f;
constexpr float FLICK_PRESS = 0.6f;
// Lower than the press threshold, so a stick hovering near 0.5 keeps its last state instead of
// chattering.
constexpr float FLICK_RELEASE = 0.4f;
// Same order as reach in FeedRightStick and as flicked_; the three are read with one index.
constexpr std::array<std::string_view, 4> FLICK_NAMES{"right stick left", "right stick right", "right stick up",
                                                      "right stick down"};

struct ButtonName {
    SDL_GameControllerButton button;
    std::string_view name;  // as ControlBindings writes it
};

constexpr std::array BUTTON_NAMES{
    ButtonName{SDL_CONTROLLER_BUTTON_A, "A"},
    ButtonName{SDL_CONTROLLER_BUTTON_B, "B"},
    ButtonName{SDL_CONTROLLER_BUTTON_X, "X"},
    ButtonName{SDL_CONTROLLER_BUTTON_Y, "Y"},
    ButtonName{SDL_CONTROLLER_BUTTON_BACK, "Back"},
    ButtonName{SDL_CONTROLLER_BUTTON_START, "Start"},
    ButtonName{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "left shoulder"},
    ButtonName{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "right shoulder"},
    ButtonName{SDL_CONTROLLER_BUTTON_LEFTSTICK, "left stick click"},
    ButtonName{SDL_CONTROLLER_BUTTON_RIGHTSTICK, "right stick click"},
    ButtonName{SDL_CONTROLLER_BUTTON_DPAD_UP, "D-pad up"},
    ButtonName{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "D-pad down"},
    ButtonName{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "D-pad left"},
    ButtonName{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "D-pad right"},
};

float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    const float v = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
    return std::abs(v) < DEAD_ZONE ? 0.0f : v;
}

}  // namespace

GameController::~GameController() { Close(); }

void GameController::Open(int deviceIndex) {
    // While one pad is open, later ones are ignored.
    if (pad_ || !SDL_IsGameController(deviceIndex)) return;
    pad_ = SDL_GameControllerOpen(deviceIndex);
    if (pad_) Log::Info("input: game controller '", SDL_GameControllerName(pad_), "'");
}

void GameController::Close() {
    if (pad_) SDL_GameControllerClose(pad_);
    pad_ = nullptr;
}

bool GameController::Handle(const SDL_Event& event, InputState& input) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        // SDL sends a device index when a pad is added but an instance id when one is removed,
        // hence the lookup before comparing.
        if (pad_ && event.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_))) {
            Close();
            // A pad that is gone sends no more motion, so its last steering and pedal values would
            // otherwise stay in force.
            input.SetAxis("Horizontal", 0.0f);
            input.SetAxis("Vertical", 0.0f);
        }
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (pad_) FeedAxes(input);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        FeedButton(static_cast<SDL_GameControllerButton>(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN,
                   input);
        return true;
    default: return false;
    }
}

void GameController::FeedAxes(InputState& input) {
    input.SetAxis("Horizontal", Axis(pad_, SDL_CONTROLLER_AXIS_LEFTX));
    // Triggers rest at 0, so right at 0.8 with left at 0.3 gives 0.5.
    input.SetAxis("Vertical", Axis(pad_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) - Axis(pad_, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    FeedRightStick(Axis(pad_, SDL_CONTROLLER_AXIS_RIGHTX), Axis(pad_, SDL_CONTROLLER_AXIS_RIGHTY), input);
}

void GameController::FeedRightStick(float x, float y, InputState& input) {
    const std::array<float, 4> reach{-x, x, -y, y};
    for (std::size_t i = 0; i < reach.size(); ++i) {
        // With y at -0.7 the "up" reach is 0.7 and presses; at 0.5 it stays held, and at 0.3 it
        // releases.
        const bool held = flicked_[i] ? reach[i] > FLICK_RELEASE : reach[i] > FLICK_PRESS;
        if (held == flicked_[i]) continue;
        flicked_[i] = held;
        FeedNamed(FLICK_NAMES[i], held, input);
    }
}

void GameController::FeedButton(SDL_GameControllerButton button, bool down, InputState& input) {
    for (const ButtonName& n : BUTTON_NAMES) {
        if (n.button == button) FeedNamed(n.name, down, input);
    }
}

void GameController::FeedNamed(std::string_view name, bool down, InputState& input) {
    // No early exit, so a name shared by several bindings drives the key of each.
    for (const ControlBinding& b : ControlBindings::All()) {
        if (b.padButton != name || b.key == KeyCode::None) continue;
        down ? input.PressKey(b.key) : input.ReleaseKey(b.key);
    }
}

}  // namespace ak
