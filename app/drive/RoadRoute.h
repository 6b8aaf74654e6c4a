#pragma once
// A way along the road for the route driver: from the bus to a goal point, following the road
// waypoints' links (their successors, so one-way lanes are driven one way only). The road is
// every Waypoint of the loaded scenes that links to or from another one; the walking graphs of
// stops and buses (PassengerWaypoint) are not road.
//
// Planning: the route starts on the link nearest the bus that runs the way the bus faces (of
// those within START_RADIUS, the nearest from which the road leads there) and
// ends at the point nearest the goal on a link the caller accepts (a stop's door side), the
// nearest such link that the road reaches; the shortest way between them by length.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace ak {

class RoadRoute {
public:
    static constexpr float START_RADIUS = 12.0f;  // metres from the bus to its lane
    static constexpr float GOAL_RADIUS = 25.0f;   // metres from the goal to a lane

    // Whether a link of this direction may end the route.
    using LinkFilter = std::function<bool(const Vector3& direction)>;

    // Nothing, with `why` filled, when there is no lane under the bus, none near the goal, or
    // no way by the road between them.
    static std::optional<RoadRoute> Plan(const Vector3& from, const Vector3& heading, const Vector3& goal,
                                         const LinkFilter& acceptGoalLink, std::string& why);

    float length() const { return lengths_.back(); }
    const std::vector<Vector3>& points() const { return points_; }
    // Metres along the route, at point `i`.
    float LengthAt(std::size_t i) const { return lengths_[i]; }
    // The route's point `s` metres along; past its end, on along its last piece.
    Vector3 PointAt(float s) const;
    // How far along the route `p` is: its projection near the last answer, never going back
    // more than a link, so a route that passes one place twice is followed in order.
    float Progress(const Vector3& p);
    // Sideways distance from `p` to the route around the last answer.
    float Offset(const Vector3& p) const;
    // Progress looked up around the last answer without moving on from it: `link` gets the link
    // `p` lies along, for OffsetAt.
    float ProgressNear(const Vector3& p, std::size_t& link) const { return ProgressNear(p, segment_, link); }
    float OffsetAt(const Vector3& p, std::size_t link) const;

private:
    explicit RoadRoute(std::vector<Vector3> points);
    float ProgressNear(const Vector3& p, std::size_t from, std::size_t& link) const;

    std::vector<Vector3> points_;
    std::vector<float> lengths_;
    std::size_t segment_ = 0;
};

}  // namespace ak
