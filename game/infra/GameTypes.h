#pragma once
// Makes every component type of the game known by name, so that scene and template files can
// use them, and names the game's layers. Called once at start-up by the front ends (and by tests
// that load files).

namespace ak {

void RegisterGameTypes();

}  // namespace ak
