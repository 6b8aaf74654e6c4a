#pragma once
// Makes every component type of the game known by name, so that scene and template files can
// use them, names the game's layers and connects the vehicle package's calls into the game
// (VehicleWiring). Called once at start-up by the front ends (and by tests
// that load files).

namespace ak {

void RegisterGameTypes();

}  // namespace ak
