#pragma once
// Authoring: a straight run of `count` waypoints, laid out when the object is created, so that a
// scene file describes a lane in one entry instead of a block per node. The waypoints become the
// object's children "Waypoint0", "Waypoint1", ..., `spacing` apart in its local space from its
// origin on, each leading to the one after it (the last is a dead end) and carrying a trigger
// sphere of `radius`. Being children, they also serve a WaypointContainer on the same object as
// an AI car's route.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class WaypointLine : public Component {
public:
    int count = 0;
    Vector3 spacing = {0.0f, 0.0f, 10.0f};
    float radius = 0.5f;

    static void Describe(TypeInfo<WaypointLine>& t) {
        t.Field("count", &WaypointLine::count).Field("spacing", &WaypointLine::spacing).Field("radius", &WaypointLine::radius);
    }

protected:
    void OnCreate() override;
};

}  // namespace ak
