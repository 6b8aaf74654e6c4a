/*
 * Supplies the base driver with a position to steer for, the step to the next waypoint and the
 * probing of the road. Both kinds of probing report a closed road through inBrakeZone, but only
 * the swerving one also changes the steering.
 */
#include "game/traffic/VarkoAI.h"

#include "engine/core/GameObject.h"
#include "game/traffic/Waypoint.h"

namespace ak {
namespace {

constexpr float AHEAD_SHARE = 0.7f;  // of wideRayLength, straight ahead
constexpr float SIDE_SHARE = 0.6f;   // of wideRayLength, at ±sideAngle

}  // namespace

void VarkoAI::Describe(TypeInfo<VarkoAI>& t) {
    t.Base<AIDriver>()
        .Field("canOvertake", &VarkoAI::canOvertake)
        .Field("sideAngle", &VarkoAI::sideAngle)
        .Field("maximumSpeedInBrakeZone", &VarkoAI::maximumSpeedInBrakeZone)
        .Field("currentWaypoint", &VarkoAI::currentWaypoint);
}

std::optional<Vector3> VarkoAI::Target() const {
    const Waypoint* wp = currentWaypoint.Get();
    if (!wp) return std::nullopt;
    return wp->transform().position();
}

// Needs a current waypoint. A dead end stores null, after which Target has no position to give.
void VarkoAI::PassWaypoint() { currentWaypoint = currentWaypoint.Get()->Next(); }

void VarkoAI::FixedRaycasts() {
    if (canOvertake) {
        SwerveOrBrake();
    } else {
        BrakeAhead();
    }
}

void VarkoAI::SwerveOrBrake() {
    const SwerveProbe probe = CastSwerveRays(obstacleLayers);
    // Both bits of a pair must be set; a single blocked side is left to the swerve.
    const auto both = [&](unsigned pair) { return (probe.hits & pair) == pair; };
    if (both(WIDE_RIGHT | WIDE_LEFT) || both(TIGHT_RIGHT | TIGHT_LEFT)) {
        inBrakeZone = true;
        return;
    }
    inBrakeZone = false;
    Swerve(probe);
}

void VarkoAI::BrakeAhead() {
    const Vector3 origin = RayOrigin();
    const float wide = static_cast<float>(wideRayLength);
    // With wideRayLength 10 the ray ahead reaches 7 and the side rays 6.
    const struct {
        float degrees, length;
    } rays[] = {{0.0f, wide * AHEAD_SHARE}, {sideAngle, wide * SIDE_SHARE}, {-sideAngle, wide * SIDE_SHARE}};
    bool any = false;
    for (const auto& ray : rays) {
        // The cast precedes the || so a hit does not skip the remaining rays.
        any = CountedHit(origin, RayDirection(ray.degrees), ray.length, obstacleLayers, QueryTriggerInteraction::Collide).has_value() || any;
    }
    inBrakeZone = any;
}

}  // namespace ak
