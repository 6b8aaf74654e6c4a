#include "game/passengers/PassengerBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/core/BusElementAssistant.h"

namespace ak {

bool PassengerBehaviour::SitOnBus() {
    GameObject* seat = BusElementAssistant::Chair();
    if (!seat) return false;
    Transform& self = transform();
    self.SetPositionAndRotation(seat->transform().position(), Quat::LookRotation(seat->transform().forward()));
    self.SetParent(&seat->transform(), true);
    return true;
}

void PassengerBehaviour::GetOffBus() { alighting = true; }

}  // namespace ak
