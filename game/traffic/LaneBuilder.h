#pragma once
// Authoring: fills the links of a lane's hand-placed waypoints (its direct children) with more
// waypoints, at most `spacing` apart, when the lane is created. A scene file then describes a
// lane by its corners and branch points, which stay addressable by path (spawners name them),
// while the nodes in between are laid out here. Each filler is a copy of the node its link
// starts from (its trigger volume and settings included), named "<node>-1", "<node>-2", ...
// along the link, a child of the lane.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Waypoint;

class LaneBuilder : public Component {
public:
    float spacing = 20.0f;

    static void Describe(TypeInfo<LaneBuilder>& t) { t.Field("spacing", &LaneBuilder::spacing); }

protected:
    void OnCreate() override;

private:
    // Replaces the link from `from` to its successor `to` by a run of fillers.
    void Fill(Waypoint& from, Ref<Waypoint>& link);
};

}  // namespace ak
