#include "game/road/StopGate.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/DebugLines.h"
#include "engine/physics/Physics.h"
#include "game/road/StopLines.h"

namespace ak {

void StopGate::Start() {
    if (const GameObject* g = gate.Get()) closePos = g->transform().position();
    openPos = closePos + Vector3(0.0f, OPEN_RISE, 0.0f);
}

void StopGate::OnEnable() {
    stopLine_ = StopLines::Add([this](std::vector<Vector3>& points) { AddStopLine(points); });
}

void StopGate::OnDisable() { StopLines::Remove(stopLine_); }

// ---- sensing ------------------------------------------------------------------------------------

void StopGate::FixedUpdate() {
    if (isProcess) return;
    const GameObject* p = pivot.Get();
    if (!p) return;
    if (isOpen) {
        SenseDeparture(p->transform());
    } else {
        SenseApproach(p->transform());
    }
}

void StopGate::SenseApproach(const Transform& from) {
    if (const auto hit = Cast(from.position(), -from.forward(), closeRayLength)) ProcessGate(*hit);
}

void StopGate::SenseDeparture(const Transform& from) {
    hasPassed = false;
    const Vector3 down = from.TransformDirection(Vec3::Down);
    // Tilted about the left axis, so that a positive angle leans towards the far side: with the
    // barrier and its pivot facing the way traffic drives, the defaults look beyond the barrier.
    const Vector3 ray1 = Quat::AngleAxis(openRayDegree1, -transform().right()) * down;
    const Vector3 ray2 = Quat::AngleAxis(openRayDegree2, transform().forward()) * down;
    const Vector3 origin = from.position();
    if (const auto beyond = Cast(origin, ray1, openRayLength)) {
        if (!Cast(origin, ray2, openRayLength)) ClosingGate(*beyond);
    } else {
        CheckingGate();
    }
    if (hasPassed) CloseGate();
}

std::optional<RaycastHit> StopGate::Cast(const Vector3& origin, const Vector3& direction, float length) const {
    auto hit = Physics::Raycast(origin, direction, length, vehicleLayers, QueryTriggerInteraction::Ignore);
    DebugLines::DrawRay(origin, direction * length, hit ? Color::Red() : Color::Green());
    return hit;
}

// ---- the five steps -----------------------------------------------------------------------------

void StopGate::ClosingGate(const RaycastHit&) { hasPassed = true; }

void StopGate::ProcessGate(const RaycastHit&) {
    isProcess = true;
    Invoke("OpenGate", Random::Range(closeDurationMin, closeDurationMax));
}

void StopGate::CheckingGate() {}

void StopGate::OpenGate() {
    isOpen = true;
    isProcess = false;
    MoveGate(openPos);
}

void StopGate::CloseGate() {
    isOpen = false;
    isProcess = false;
    MoveGate(closePos);
}

void StopGate::MoveGate(const Vector3& to) const {
    if (GameObject* g = gate.Get()) g->transform().SetPosition(to);
}

// The barrier's line on the ground, under the pivot.
void StopGate::AddStopLine(std::vector<Vector3>& points) const {
    if (isOpen) return;
    const GameObject* p = pivot.Get();
    if (!p) return;
    Vector3 line = p->transform().position();
    line.y = transform().position().y;
    points.push_back(line);
}

}  // namespace ak
