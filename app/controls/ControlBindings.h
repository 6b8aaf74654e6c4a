#pragma once
// Every player control of the bus in one table: what BusControls acts on, what the help
// overlay (F1) lists and what the game controller presses. docs/controls.md mirrors it.
//
// Kinds:
//   Vehicle    read by VehicleController itself (the axes, E power, R direction); listed only
//   Door       BusElementAssistant::ToggleDoor
//   NextView / View   the chase camera's views
//   Pause      the global time scale
//   Operation  an operation of the player's bus called by name, so controls whose operations
//              the bus does not declare yet (horn, telolet, lights, ...) start working as
//              soon as it does
//   Window     the desktop front end's own keys (help, debug lines, full screen, screenshot)

#include <span>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace ak {

enum class ControlKind { Vehicle, Door, NextView, View, Pause, Operation, Window };

struct ControlBinding {
    ControlKind kind;
    KeyCode key;                 // the key a controller button presses; None where text names them
    std::string_view keys;       // as the help shows them
    std::string_view padButton;  // the game controller's, or empty
    std::string_view action;
    std::string_view operation;  // Operation rows: the bus's operation
    int view = 0;                // View rows
};

class ControlBindings {
public:
    static std::span<const ControlBinding> All();
};

}  // namespace ak
