#pragma once
// Every player control of the bus in one table: what BusControls acts on, what the help
// overlay (F1) lists and what the game controller presses. docs/controls.md mirrors it.
//
// Kinds:
//   Vehicle    read by VehicleController itself (the axes, R direction); listed only
//   Power      presses the HUD's power button where it is shown (a pump bay listens to it);
//              without one VehicleController reads the key itself and the picture follows
//   Door       the HUD's door button (BusElementAssistant::ToggleDoor where a scene has none)
//   HudButton  presses the first shown and pressable HUD object named in `hud` (the open
//              panel's button, the options button)
//   NextView / View   the chase camera's views
//   Pause      the HUD's pause toggle (flipped even while the options panel is closed), or
//              the global time scale in a scene without one
//   Operation  an operation of the player's bus called by name, so controls whose operations
//              the bus does not declare yet (horn, telolet, lights, ...) start working as
//              soon as it does. With a `hud` button shown, the key presses it too; when that
//              button itself reaches the bus (`viaButton`), the key only presses it
//   HudSlider  the "Horizontal" axis moves the shown HUD slider named in `hud` (the fuel
//              purchase), SLIDER_SPEED of its range a second
//   Window     the desktop front end's own keys (help, debug lines, full screen, screenshot)

#include <span>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace ak {

enum class ControlKind { Vehicle, Power, Door, HudButton, HudSlider, NextView, View, Pause, Operation, Window };

struct ControlBinding {
    ControlKind kind;
    KeyCode key;                 // the key a controller button presses; None where text names them
    std::string_view keys;       // as the help shows them
    std::string_view padButton;  // the game controller's, or empty
    std::string_view action;
    std::string_view operation;  // Operation rows: the bus's operation
    int view = 0;                // View rows
    std::string_view hud = {};   // HUD object names, separated by spaces
    bool viaButton = false;      // Operation rows: the HUD button calls the operation itself
};

class ControlBindings {
public:
    static constexpr float SLIDER_SPEED = 0.5f;
    static std::span<const ControlBinding> All();
};

}  // namespace ak
