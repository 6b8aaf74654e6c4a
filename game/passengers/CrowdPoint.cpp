/*
 * Draws the point and its target as debug spheres; without a target just the white one appears.
 */
#include "game/passengers/CrowdPoint.h"

#include "engine/core/GameObject.h"
#include "game/infra/Gizmos.h"

namespace ak {

void CrowdPoint::OnDrawGizmos() {
    Gizmos::DrawWireSphere(transform().position(), GIZMO_RADIUS, Color::White());
    if (const Waypoint* goal = target.Get()) Gizmos::DrawWireSphere(goal->transform().position(), GIZMO_RADIUS, Color::Red());
}

}  // namespace ak
