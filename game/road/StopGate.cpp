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
    stopLine_ = StopLines::Add([this](std::vector<StopLines::Line>& lines) { AddStopLine(lines); });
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
    if (const auto hit = Approaching(from)) ProcessGate(*hit);
}

std::optional<RaycastHit> StopGate::Approaching(const Transform& from) const {
    constexpr float SIDES[] = {0.0f, APPROACH_SPREAD, -APPROACH_SPREAD};
    for (const float side : SIDES) {
        if (auto hit = Cast(from.position() + from.right() * side, -from.forward(), closeRayLength)) return hit;
    }
    for (const float side : SIDES) {
        if (auto under = Under(from.position() + from.right() * side, from)) return under;
    }
    return std::nullopt;
}

// Whether the vehicle hit has its middle beyond the barrier, through it. Ray 1 also meets the
// front corner of one that stopped a little past the barrier, off its lane's middle, waiting for
// it to open: taken for one that had driven through, it closed the barrier as soon as it opened.
bool StopGate::Beyond(const RaycastHit& hit, const Transform& from) {
    return glm::dot(hit.root().transform().position() - from.position(), from.forward()) > 0.0f;
}

// A vehicle that stopped too late, under the closed barrier with its front past a ray's start:
// the ray starts inside it and misses it, and it waited there for good. Only one whose middle is
// still before the barrier: the one the barrier has just closed behind is beyond it.
std::optional<RaycastHit> StopGate::Under(const Vector3& at, const Transform& from) const {
    constexpr float RADIUS = 0.3f;
    if (!Physics::CheckSphere(at, RADIUS, vehicleLayers, QueryTriggerInteraction::Ignore)) return std::nullopt;
    for (Collider* body : Physics::OverlapSphere(at, RADIUS, vehicleLayers, QueryTriggerInteraction::Ignore)) {
        RaycastHit hit;
        hit.collider = body;
        hit.point = at;
        if (!Beyond(hit, from)) return hit;
    }
    return std::nullopt;
}

// Tilted about the left axis, so that a positive angle leans towards the far side: with the
// barrier and its pivot facing the way traffic drives, the defaults look beyond the barrier.
Vector3 StopGate::Ray1(const Transform& from) const {
    return Quat::AngleAxis(openRayDegree1, -transform().right()) * from.TransformDirection(Vec3::Down);
}

void StopGate::SenseDeparture(const Transform& from) {
    hasPassed = false;
    const Vector3 ray2 = Quat::AngleAxis(openRayDegree2, transform().forward()) * from.TransformDirection(Vec3::Down);
    const Vector3 origin = from.position();
    if (const auto beyond = Cast(origin, Ray1(from), openRayLength)) {
        const bool through = Beyond(*beyond, from) && &beyond->root() != standingBeyond_.Get();
        if (!Cast(origin, ray2, openRayLength) && through) ClosingGate(*beyond);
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

// A vehicle beyond the barrier as it rises (a queue that reaches back to it) has not driven
// through it: taken for one that had, it closed the barrier in the step it rose, at every
// opening, for as long as the queue stood.
void StopGate::OpenGate() {
    isOpen = true;
    isProcess = false;
    MoveGate(openPos);
    standingBeyond_ = nullptr;
    const GameObject* p = pivot.Get();
    if (!p) return;
    if (const auto beyond = Cast(p->transform().position(), Ray1(p->transform()), openRayLength)) standingBeyond_ = &beyond->root();
}

void StopGate::CloseGate() {
    isOpen = false;
    isProcess = false;
    MoveGate(closePos);
}

void StopGate::MoveGate(const Vector3& to) const {
    if (GameObject* g = gate.Get()) g->transform().SetPosition(to);
}

// The closed barrier's place on the ground (the middle of what blocks the lane, which for a
// one-sided arm lies towards its post, away from the other lane): where the barrier stands,
// since closed it stands at closePos, which Start has not yet recorded when the gate is enabled.
// It holds the traffic the gate faces.
void StopGate::AddStopLine(std::vector<StopLines::Line>& lines) const {
    const GameObject* g = gate.Get();
    if (isOpen || !g) return;
    Vector3 point = g->transform().position();
    point.y = transform().position().y;
    lines.push_back({point, StopLines::Facing(transform().forward())});
}

}  // namespace ak
