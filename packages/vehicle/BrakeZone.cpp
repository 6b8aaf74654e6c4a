/*
 * Registers the zone's one data field, its target speed.
 */
#include "packages/vehicle/BrakeZone.h"

namespace ak {

void BrakeZone::Describe(TypeInfo<BrakeZone>& t) { t.Field("targetSpeed", &BrakeZone::targetSpeed); }

}  // namespace ak
