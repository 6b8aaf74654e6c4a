/*
 * Turns what the bus senses into one brake demand per physics step. FixedRaycasts leads: it prunes
 * the lamp zones, sizes the rays, runs either the swerve or the look-ahead, then writes the lowest
 * target speed to inBrakeZone and maximumSpeedInBrakeZone. The trigger handlers fill lampZones_,
 * and inTrafficLamp, derived from that list, holds back both the look-ahead and the stuck
 * recovery. StopLineSpeed remembers from step to step which lines the bus is already stopping for.
 */
#include "game/traffic/VarkoBusAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/road/StopLines.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {
namespace {

constexpr float KMH = 3.6f;  // km/h per m/s

// Null means no demand, which differs from a demand of 0: Lowest(null, 15) is 15, Lowest(0, 15) is
// 0.
std::optional<float> Lowest(std::optional<float> a, std::optional<float> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

}  // namespace

void VarkoBusAI::Describe(TypeInfo<VarkoBusAI>& t) {
    t.Base<AICarController>()
        .Field("vehicleLayer", &VarkoBusAI::vehicleLayer)
        .Field("minRayLength", &VarkoBusAI::minRayLength)
        .Field("canOvertake", &VarkoBusAI::canOvertake)
        .Field("canReverse", &VarkoBusAI::canReverse)
        .Field("frontLength", &VarkoBusAI::frontLength)
        .Operation("SetLayerMask", &VarkoBusAI::SetLayerMask);
}

// layerMask is a stored result: after canOvertake or either layer set changes at run time, this
// has to be called again for the swerve rays to follow.
void VarkoBusAI::SetLayerMask() { layerMask = canOvertake ? (obstacleLayers | vehicleLayer) : obstacleLayers; }

void VarkoBusAI::OnEnable() { SetLayerMask(); }

// ---- rays and brake demands -----------------------------------------------------------------

void VarkoBusAI::FixedRaycasts() {
    const VehicleController* car = carController.Get();
    if (!car) return;
    // Comes first because LookAhead reads inTrafficLamp: a zone that has gone must not hold back
    // this step's ray.
    KeepLiveLampZones();
    // At 30 km/h with the default minRayLength: 30 × 0.6 + 2.5 = 20.5 m.
    brakeRayLength = car->speed() * LOOK_AHEAD_PER_KMH + minRayLength;
    if (canOvertake) {
        Swerve(CastSwerveRays(layerMask));
    } else {
        LookAhead();
    }
    std::optional<float> target = BrakeZoneSpeed();
    // Only LookAhead refreshes vehicleAhead_, so with canOvertake set an old value must not brake
    // the bus.
    if (!canOvertake && vehicleAhead_) target = 0.0f;
    target = Lowest(target, StopLineSpeed());
    inBrakeZone = target.has_value();
    maximumSpeedInBrakeZone = target.value_or(0.0f);
}

void VarkoBusAI::LookAhead() {
    if (!inTrafficLamp) {
        const float length = frontLength + brakeRayLength;
        vehicleAhead_ = CountedHit(RayOrigin(), RayDirection(0.0f), length, vehicleLayer).has_value();
    }
    raycasting = false;
    rayInput = 0.0f;
    ignoreWaypointNow = false;
}

std::optional<float> VarkoBusAI::StopLineSpeed() {
    const VehicleController& car = *carController.Get();
    std::optional<float> limit;
    heeding_.clear();
    const std::vector<StopLines::Line>& lines = StopLines::Now();
    const Transform& body = car.transform();
    const float speed = car.speed() / KMH;
    for (const StopLines::Line& line : lines) {
        if (!line.Holds(body.forward())) continue;
        const Vector3 local = body.InverseTransformPoint(line.point);
        // Beside the bus, or already under its front: not its line.
        if (local.z < frontLength || std::abs(local.x) > STOP_HALF_WIDTH) continue;
        const float gap = local.z - frontLength - STOP_GAP;
        const bool heeded = std::find(heeded_.begin(), heeded_.end(), line.point) != heeded_.end();
        // At 36 km/h (10 m/s) the limit is 100 / 8 = 12.5 m: a new line with a gap of 10 m is
        // driven through, while a line already heeded skips this test.
        if (!heeded && gap < speed * speed / (2.0f * NO_RETURN_DECELERATION)) continue;
        // The speed from which STOP_DECELERATION just uses up the gap: 6 m allows √18 ≈ 4.2 m/s,
        // about 15 km/h. Nearer than STOP_GAP the gap is negative and the result is 0.
        const float allowed = std::sqrt(2.0f * STOP_DECELERATION * std::max(0.0f, gap)) * KMH;
        if (!heeded && allowed > car.speed() + HEED_MARGIN) continue;
        heeding_.push_back(line.point);
        limit = Lowest(limit, allowed);
    }
    // Lines not heeded in this step are forgotten here. They are matched by exact position, so a
    // line's point has to stay the same from step to step.
    std::swap(heeded_, heeding_);
    return limit;
}

// ---- stuck recovery -------------------------------------------------------------------------

void VarkoBusAI::Resetting() {
    if (!inTrafficLamp) AICarController::Resetting();
    VehicleController* car = carController.Get();
    // Has to follow the base call, which may just have chosen reverse.
    if (car && car->direction < 0 && !canReverse) car->direction = 1;
}

// ---- red lights -----------------------------------------------------------------------------

// A red light's stop zone stands on the road; the player's bus carries a volume with the same
// tag at its front, which is no stop zone.
bool VarkoBusAI::IsLampZone(const Collider& other) {
    return other.gameObject().tag() == LAMP_TAG && !other.attachedRigidbody();
}

void VarkoBusAI::KeepLiveLampZones() {
    std::erase_if(lampZones_, [](const Ref<Collider>& zone) {
        const Collider* c = zone.Get();
        return !c || !c->enabled() || !c->gameObject().activeInHierarchy();
    });
    inTrafficLamp = !lampZones_.empty();
}

void VarkoBusAI::OnTriggerEnter(Collider& other) {
    AICarController::OnTriggerEnter(other);
    if (!IsLampZone(other)) return;
    // A list rather than a flag, so that leaving one of two overlapping zones does not end the
    // wait in the other.
    lampZones_.emplace_back(&other);
    inTrafficLamp = true;
}

void VarkoBusAI::OnTriggerExit(Collider& other) {
    AICarController::OnTriggerExit(other);
    if (!IsLampZone(other)) return;
    std::erase_if(lampZones_, [&](const Ref<Collider>& zone) { return zone.Get() == &other; });
    inTrafficLamp = !lampZones_.empty();
}

}  // namespace ak
