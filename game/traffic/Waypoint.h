#pragma once
// A node of the road and walking graph. The bus's stair path and its driver's seat are waypoints.

#include "engine/core/Component.h"

namespace ak {

class Waypoint : public Component {};

}  // namespace ak
