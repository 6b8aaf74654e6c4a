#pragma once
// Marks a trigger volume where AI cars slow down: an AI car controller that enters it drives
// at no more than targetSpeed (km/h; 0 stops it) until it leaves.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class BrakeZone : public Component {
public:
    float targetSpeed = 50.0f;

    static void Describe(TypeInfo<BrakeZone>& t);
};

}  // namespace ak
