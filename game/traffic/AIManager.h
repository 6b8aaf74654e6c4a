#pragma once
// The traffic manager of the driving scene. Here: the passenger looks it hands out.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/passengers/PassengerBehaviour.h"

namespace ak {

class AIManager : public Component {
public:
    static inline Ref<AIManager> _Instance;

    // Passenger templates, one drawn at random per new passenger.
    std::vector<Ref<PassengerBehaviour>> passengers;

    static void Describe(TypeInfo<AIManager>& t) { t.Field("passengers", &AIManager::passengers); }

protected:
    void OnCreate() override { _Instance = this; }
};

}  // namespace ak
