#pragma once
// One passenger figure. Here: taking a seat on the bus and being told to get off; the walk to
// and from the bus comes with the bus stops.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class PassengerBehaviour : public Component {
public:
    // True from GetOffBus on.
    bool alighting = false;

    static void Describe(TypeInfo<PassengerBehaviour>& t) {
        t.Operation("SitOnBus", &PassengerBehaviour::SitOnBus).Operation("GetOffBus", &PassengerBehaviour::GetOffBus);
    }

    // Takes a random free seat of the bus and sits there, parented to the seat. Returns false,
    // leaving the passenger where it is, when no seat is free.
    bool SitOnBus();
    void GetOffBus();
};

}  // namespace ak
