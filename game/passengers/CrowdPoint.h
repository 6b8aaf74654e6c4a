#pragma once
// A marked place where the crowd spawner puts one car, facing the waypoint it drives to first.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/traffic/Waypoint.h"

namespace ak {

class CrowdPoint : public Component {
public:
    static constexpr float GIZMO_RADIUS = 1.0f;

    Ref<Waypoint> target;

    static void Describe(TypeInfo<CrowdPoint>& t) {
        t.Field("target", &CrowdPoint::target).Operation("OnDrawGizmos", &CrowdPoint::OnDrawGizmos);
    }

    // A white sphere at the point, a red one at its target.
    void OnDrawGizmos();
};

}  // namespace ak
