#pragma once
// Obstacle rays of a vehicle, fanned out about its up axis from one origin: an angle of 0 is
// straight ahead, positive angles turn towards the vehicle's right. Each ray is drawn in the
// debug overlay, white when cast and red when it hits; it hits triggers as the physics settings
// say (by default it does).

#include <cstdint>

#include "engine/math/Vector.h"

namespace ak {

struct RayFan {
    Vector3 origin;
    Vector3 forward;
    Vector3 up;
    std::uint32_t layerMask;

    bool Hits(float angle, float length) const;
};

}  // namespace ak
