#pragma once
// A player detector that starts out as if the bus had just left: each time it is enabled it
// runs its exit list once, before the bus has entered; entering and leaving then run the lists
// as for any player detector. A scene uses it to start a town's detailed objects hidden.

#include "engine/core/TypeRegistry.h"
#include "game/traffic/PlayerDetector.h"

namespace ak {

class LODDetector : public PlayerDetector {
public:
    static void Describe(TypeInfo<LODDetector>& t) { t.Base<PlayerDetector>(); }

protected:
    void OnEnable() override { OnPlayerExit.Invoke(); }
};

}  // namespace ak
