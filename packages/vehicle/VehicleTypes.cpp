/*
 * Hands eight component classes to TypeRegistry in one explicit call rather than through static
 * initialisers, so the call has to come before loading a scene that relies on these names. A new
 * component of the package needs a line of its own here.
 */
#include "packages/vehicle/VehicleTypes.h"

#include "engine/core/TypeRegistry.h"
#include "packages/vehicle/AICarController.h"
#include "packages/vehicle/BrakeZone.h"
#include "packages/vehicle/Dashboard.h"
#include "packages/vehicle/HoldButton.h"
#include "packages/vehicle/SteeringWheel.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/WaypointContainer.h"

namespace ak {

void RegisterVehicleTypes() {
    TypeRegistry::Register<VehicleController>();
    TypeRegistry::Register<VehicleCamera>();
    TypeRegistry::Register<Dashboard>();
    TypeRegistry::Register<HoldButton>();
    TypeRegistry::Register<SteeringWheel>();
    TypeRegistry::Register<AICarController>();
    TypeRegistry::Register<BrakeZone>();
    TypeRegistry::Register<WaypointContainer>();
}

}  // namespace ak
