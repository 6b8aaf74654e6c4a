#pragma once
// Whether a stop or terminal facing along `facing` lies on the live bus's door side: the bus's
// forward crossed with the facing points up. False without a bus.

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "game/core/BusElementAssistant.h"

namespace ak {

inline bool OnDoorSide(const Vector3& facing) {
    const BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    return bus && glm::cross(bus->transform().forward(), facing).y > 0.0f;
}

}  // namespace ak
