#pragma once
// Makes the vehicle package's component types known to the type registry by name, so a scene
// file can name them before any code has touched them.

namespace ak {

void RegisterVehicleTypes();

}  // namespace ak
