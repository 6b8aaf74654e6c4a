/*
 * Draws random steps through the waypoint graph and keeps the SpawnSphere's candidates in step
 * with the trigger volumes that touch this node. Place builds on Next; the trigger handlers do
 * nothing while there is no SpawnSphere.
 */
#include "game/traffic/Waypoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DebugLines.h"
#include "game/infra/Gizmos.h"
#include "game/traffic/SpawnSphere.h"

namespace ak {
namespace {

constexpr Color GIZMO_SPHERE{0.0f, 0.0f, 1.0f, 1.0f};

}  // namespace

// The move comes before LookAt, as the heading is taken from the new position. Without a successor
// the vehicle keeps its rotation and null is returned.
Waypoint* Waypoint::Place(Transform& vehicle) const {
    vehicle.SetPosition(transform().position());
    Waypoint* next = Next();
    if (next) vehicle.LookAt(next->transform().position());
    return next;
}

Waypoint* Waypoint::Next() const {
    if (nextTargets.empty()) return nullptr;
    // The upper bound has to be exclusive, since the pick is used as an index: three successors
    // give 0, 1 or 2.
    const int pick = Random::Range(0, static_cast<int>(nextTargets.size()));
    return nextTargets[static_cast<std::size_t>(pick)].Get();
}

void Waypoint::OnDrawGizmos() {
    const Vector3 here = transform().position();
    for (const Ref<Waypoint>& next : nextTargets) {
        if (const Waypoint* w = next.Get()) DebugLines::DrawLine(here, w->transform().position(), Color::Green());
    }
    Gizmos::DrawWireSphere(here, gizmoRadius, GIZMO_SPHERE);
}

void Waypoint::OnTriggerEnter(Collider& other) {
    SpawnSphere* sphere = SpawnSphere::Instance.Get();
    if (!sphere) return;
    if (other.gameObject().CompareTag("AddWaypoint")) {
        sphere->AddWaypoint(this);
    } else if (other.gameObject().CompareTag("RemoveWaypoint")) {
        sphere->RemoveWaypoint(this);
    }
}

void Waypoint::OnTriggerExit(Collider& other) {
    SpawnSphere* sphere = SpawnSphere::Instance.Get();
    if (sphere && other.gameObject().CompareTag("AddWaypoint")) sphere->RemoveWaypoint(this);
}

}  // namespace ak
