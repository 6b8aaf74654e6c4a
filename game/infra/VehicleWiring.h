#pragma once
// The game's side of the vehicle package's calls into the game (VehicleHooks): the gear
// control flips the HUD's gear indicator, the cabin view turns only while a finger is on the
// HUD's empty area, and the steering wheel re-reads its place when the HUD moves the controls.
// Connected once at start-up, with the game's types.

namespace ak {

class VehicleWiring {
public:
    static void Connect();
};

}  // namespace ak
