/*
 * Drives a pooled traffic car along a chain of waypoints, one pass per frame. Sense looks for stop
 * lines and obstacles and leaves its decision in avoiding, braking, targetTorque and, when
 * swerving, targetSteerAngle. Steering then aims at the waypoint unless the car is avoiding,
 * arrival moves on to the next waypoint, and DriveWheels hands the results to the wheel colliders.
 * The speed is measured in that last step, so Sense works with the value of the frame before.
 */
#include "game/traffic/AIWheelDrive.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/DebugLines.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "game/infra/FaceLevel.h"
#include "game/infra/ObjectPool.h"
#include "game/road/StopLines.h"
#include "game/traffic/AIManager.h"
#include "game/traffic/Waypoint.h"

namespace ak {
namespace {

// Swerve mode: later hits overwrite earlier ones, so front-left decides over front-right, and
// both over the sides; the car turns away from the ray that decided.
constexpr AIWheelDrive::Ray SWERVE_RAYS[] = {
    {80.0f, &AIWheelDrive::shortRayLength, -0.15f},
    {-80.0f, &AIWheelDrive::shortRayLength, 0.15f},
    {7.0f, &AIWheelDrive::longRayLength, -0.5f},
    {-7.0f, &AIWheelDrive::longRayLength, 0.5f},
};
// In brake mode only the fact of a hit matters, so the swerve shares are 0 and the order of the
// rays makes no difference.
constexpr AIWheelDrive::Ray BRAKE_RAYS[] = {
    {0.0f, &AIWheelDrive::longRayLength, 0.0f},
    {-25.0f, &AIWheelDrive::mediumRayLength, 0.0f},
    {25.0f, &AIWheelDrive::mediumRayLength, 0.0f},
};

// Turns at most the first two nodes of a list; further entries are ignored. It runs once per wheel
// of an axle, so the last wheel handled sets the final rotation of both nodes.
void Turn(const std::vector<Ref<GameObject>>& nodes, const Quaternion& rotation) {
    const std::size_t count = std::min<std::size_t>(nodes.size(), 2);
    for (std::size_t i = 0; i < count; ++i) {
        if (GameObject* node = nodes[i].Get()) node->transform().SetRotation(rotation);
    }
}

}  // namespace

void AIWheelDrive::Describe(TypeInfo<AIWheelDrive>& t) {
    t.Field("maxAngle", &AIWheelDrive::maxAngle)
        .Field("maxTorque", &AIWheelDrive::maxTorque)
        .Field("brakeTorque", &AIWheelDrive::brakeTorque)
        .Field("criticalSpeed", &AIWheelDrive::criticalSpeed)
        .Field("stepsBelow", &AIWheelDrive::stepsBelow)
        .Field("stepsAbove", &AIWheelDrive::stepsAbove)
        .Field("waypoint", &AIWheelDrive::waypoint)
        .Field("obstacleLayer", &AIWheelDrive::obstacleLayer)
        .Field("arriveDistance", &AIWheelDrive::arriveDistance)
        .Field("mediumRayLength", &AIWheelDrive::mediumRayLength)
        .Field("longRayLength", &AIWheelDrive::longRayLength)
        .Field("shortRayLength", &AIWheelDrive::shortRayLength)
        .Field("turnSpeed", &AIWheelDrive::turnSpeed)
        .Field("maxSpeed", &AIWheelDrive::maxSpeed)
        .Field("stiffSpeed", &AIWheelDrive::stiffSpeed)
        .Field("canAvoid", &AIWheelDrive::canAvoid)
        .Field("frontWheels", &AIWheelDrive::frontWheels)
        .Field("rearWheels", &AIWheelDrive::rearWheels)
        .Field("extraWheel", &AIWheelDrive::extraWheel)
        .Field("sensor", &AIWheelDrive::sensor)
        .Field("driveType", &AIWheelDrive::driveType)
        .Operation("SetWaypoint", &AIWheelDrive::SetWaypoint)
        .Operation("StartRecycle", &AIWheelDrive::StartRecycle)
        .Operation("CancelRecycle", &AIWheelDrive::CancelRecycle)
        .Operation("Recycling", &AIWheelDrive::Recycling)
        .Operation("StiffMove", &AIWheelDrive::StiffMove);
}

// ---- operations -----------------------------------------------------------------------------

void AIWheelDrive::SetWaypoint(Waypoint* wp) { waypoint = wp; }

void AIWheelDrive::StartRecycle(float delay) {
    // Dropping a pending call first makes a repeated request restart the delay instead of leaving
    // two removals queued.
    CancelInvoke("Recycling");
    recycling = true;
    Invoke("Recycling", delay);
}

void AIWheelDrive::CancelRecycle() {
    recycling = false;
    CancelInvoke("Recycling");
}

// Reached both from the delayed call and directly from GaveUp, so either way the manager's count
// is lowered along with the return to the pool.
void AIWheelDrive::Recycling() {
    AIManager::OnRecycle();
    ObjectPool::Recycle(*this);
}

void AIWheelDrive::StiffMove() {
    const Waypoint* wp = waypoint.Get();
    if (!wp) return;
    Transform& self = transform();
    const Vector3 goal = wp->transform().position();
    // Moves the body without the wheels and cannot overshoot the goal: with stiffSpeed 5 and a
    // 0.02 s frame, one call covers at most 0.1 units.
    self.SetPosition(Vec3::MoveTowards(self.position(), goal, Time::DeltaTime() * stiffSpeed));
    FaceLevel(self, goal);
}

void AIWheelDrive::PlaceOn(Waypoint& spot) { waypoint = spot.Place(transform()); }

// ---- lifecycle ------------------------------------------------------------------------------

void AIWheelDrive::Start() {
    for (WheelCollider* wheel : gameObject().GetComponentsInChildren<WheelCollider>()) {
        // m_Wheels and front_ are parallel lists and must grow together, as DriveWheels reads both
        // by the same index. A wheel counts as front when it lies ahead of the car's origin: local
        // z 1.4 is front, -1.3 is rear.
        m_Wheels.emplace_back(wheel);
        front_.push_back(transform().InverseTransformPoint(wheel->transform().position()).z > 0.0f);
    }
}

// Whichever road the car takes back to the pool, a removal it had scheduled goes with it, and
// its next life starts its time on the way afresh.
void AIWheelDrive::OnDisable() {
    CancelRecycle();
    headingForSeconds_ = 0.0f;
}

void AIWheelDrive::Update() {
    // A car that gave up is already back in the pool, so nothing more may be done with it this
    // frame.
    if (GaveUp()) return;
    Sense();
    SteerTowardsWaypoint();
    CheckArrival();
    DriveWheels();
}

bool AIWheelDrive::GaveUp() {
    // The clock measures time spent on one waypoint and restarts when the goal changes. Waiting at
    // a stop line counts too, and so does having no waypoint at all: both references are then
    // empty and equal, and the car is recycled after STUCK_SECONDS.
    if (waypoint.Get() != headingFor_.Get()) {
        headingFor_ = waypoint;
        headingForSeconds_ = 0.0f;
    }
    headingForSeconds_ += Time::DeltaTime();
    if (headingForSeconds_ < STUCK_SECONDS) return false;
    Recycling();
    return true;
}

// ---- 1. sense obstacles ---------------------------------------------------------------------

void AIWheelDrive::Sense() {
    avoiding = false;
    float swerve = 0.0f;
    // Infinity when no line applies, which makes `stop` false and passes the QUEUE_REACH test
    // below.
    const float line = StopLineDistance();
    const bool stop = line < longRayLength + STOP_MARGIN;
    const bool obstacle = canAvoid ? Cast(SWERVE_RAYS, std::size(SWERVE_RAYS), swerve)
                                   : Cast(BRAKE_RAYS, std::size(BRAKE_RAYS), swerve);
    if (stop && !obstacle && CanCreep(line)) {
        Creep();
        return;
    }
    const bool hit = stop || obstacle;
    if (!hit) {
        braking = false;
        // The steering angle is still last frame's, as steering runs after sensing. With maxAngle
        // 30, more than 15 degrees to either side cuts the throttle once the car is above
        // COAST_ABOVE_KMH.
        const bool sharpTurn = currentSpeed > COAST_ABOVE_KMH && std::abs(targetSteerAngle) > maxAngle * 0.5f;
        targetTorque = currentSpeed >= maxSpeed || sharpTurn ? 0.0f : maxTorque;
        return;
    }
    // A queue before a stop line is waited in, not swerved round: a car beside the queue would
    // stand off its lane's middle, where a gate's approach ray misses it.
    if (canAvoid && line >= QUEUE_REACH) {
        avoiding = true;
        // The share belongs to the ray that decided: a hit at 7 degrees gives -0.5, so maxAngle 30
        // aims the wheels at -15 degrees.
        targetSteerAngle = swerve * maxAngle;
        // Swerving keeps the throttle and the brake, but in swerve mode only a stop line brakes:
        // kept once the line had gone, the brake held the car for good.
        braking = false;
        return;
    }
    targetTorque = 0.0f;
    // At a standstill the flag keeps its value, so a car stopped by its brake stays held until a
    // later pass clears it.
    if (currentSpeed > 0.0f) braking = true;
}

// No early exit on a hit, because the table's order sets the priority. Without any hit `swerve`
// keeps the caller's value.
bool AIWheelDrive::Cast(const Ray* rays, int count, float& swerve) const {
    bool any = false;
    for (int i = 0; i < count; ++i) {
        if (!Hits(rays[i].angle, this->*rays[i].length)) continue;
        any = true;
        swerve = rays[i].swerve;
    }
    return any;
}

float AIWheelDrive::StopLineDistance() const {
    float nearest = INFINITY;
    const std::vector<StopLines::Line>& lines = StopLines::Now();
    if (lines.empty()) return nearest;
    const Matrix4 toLocal = transform().worldToLocalMatrix();
    const Vector3 heading = transform().forward();
    for (const StopLines::Line& line : lines) {
        if (!line.Holds(heading)) continue;
        // In the car's own frame z is the distance ahead and x the sideways offset. A line point
        // at z 12, x 1 counts if STOP_HALF_WIDTH is above 1; one at z -2 is already behind and is
        // ignored.
        const Vector3 local(toLocal * Vector4(line.point, 1.0f));
        if (local.z > 0.0f && std::abs(local.x) < STOP_HALF_WIDTH) nearest = std::min(nearest, local.z);
    }
    return nearest;
}

// Up to the line while nothing stands in between and the car can still stop CREEP_GAP before it.
bool AIWheelDrive::CanCreep(float line) const {
    const GameObject* front = sensor.Get();
    // The line's distance is measured from the car's origin, so the sensor's offset ahead of it is
    // added to the gap: a sensor 2 m ahead means keeping CREEP_GAP + 2 m.
    const float until = CREEP_GAP + (front ? transform().InverseTransformPoint(front->transform().position()).z : 0.0f);
    const float speed = currentSpeed / 3.6f;
    // Speed squared over twice the deceleration is the stopping distance. 7.2 km/h is 2 m/s, which
    // needs 2 / CREEP_DECELERATION metres, and that must fit in the room left before the gap.
    return line > until && speed * speed / (2.0f * CREEP_DECELERATION) < line - until;
}

void AIWheelDrive::Creep() {
    braking = false;
    // Full torque below CREEP_KMH and none from there on holds the car near that speed. Steering
    // goes on as usual, since `avoiding` stays false.
    targetTorque = currentSpeed < CREEP_KMH ? maxTorque : 0.0f;
}

bool AIWheelDrive::Hits(float angle, float length) const {
    const GameObject* origin = sensor.Get();
    const Transform& self = transform();
    const Vector3 from = origin ? origin->transform().position() : self.position();
    // Turned about the car's own up axis, so the rays tilt with the car on a slope.
    const Vector3 direction = Quat::AngleAxis(angle, self.up()) * self.forward();
    DebugLines::DrawRay(from, direction * length);
    if (!Physics::Raycast(from, direction, length, obstacleLayer)) return false;
    DebugLines::DrawRay(from, direction * length, Color::Red());
    return true;
}

// ---- 2. steer, 3. arrive --------------------------------------------------------------------

void AIWheelDrive::SteerTowardsWaypoint() {
    const Waypoint* wp = waypoint.Get();
    if (!wp || avoiding) return;
    const Vector3 local = transform().InverseTransformPoint(wp->transform().position());
    const float length = glm::length(local);
    // The sideways share of the direction sets the angle: a waypoint at local (3, 0, 4) is 5 away,
    // so 0.6 of maxAngle, or 18 degrees for 30. The length test avoids dividing by zero on top of
    // the waypoint.
    if (length > 0.0f) targetSteerAngle = local.x / length * maxAngle;
}

void AIWheelDrive::CheckArrival() {
    Waypoint* wp = waypoint.Get();
    if (!wp) return;
    // Steering has already run, so the new waypoint is steered for from the next frame.
    if (Vec3::Distance(transform().position(), wp->transform().position()) < ArriveDistance()) waypoint = wp->Next();
}

// ---- 4. drive the wheels --------------------------------------------------------------------

void AIWheelDrive::DriveWheels() {
    // The first wheel found stands for the whole car's speed; without it nothing is driven this
    // frame.
    WheelCollider* reference = m_Wheels.empty() ? nullptr : m_Wheels.front().Get();
    if (!reference) return;
    reference->ConfigureVehicleSubsteps(criticalSpeed, stepsBelow, stepsAbove);
    // Circumference times turns per minute, brought to km/h: radius 0.5 m at 200 rpm gives about
    // 37.7. Rolling backwards makes it negative.
    currentSpeed = 2.0f * std::numbers::pi_v<float> * reference->radius() * reference->rpm() * 60.0f / 1000.0f;
    const float brake = braking ? brakeTorque : 0.0f;
    for (std::size_t i = 0; i < m_Wheels.size(); ++i) {
        WheelCollider* wheel = m_Wheels[i].Get();
        if (!wheel) continue;
        if (front_[i]) {
            DriveFront(*wheel);
        } else {
            DriveRear(*wheel);
        }
        // Written to every wheel whatever the drive type, and also when it is 0, which is what
        // releases an earlier brake.
        wheel->SetBrakeTorque(brake);
    }
}

void AIWheelDrive::DriveFront(WheelCollider& wheel) {
    // Closes a part of the remaining gap each frame: with turnSpeed 5 and 0.02 s, a tenth, so from
    // 0 towards 20 degrees the first step is 2.
    wheel.SetSteerAngle(Mathf::Lerp(wheel.steerAngle(), targetSteerAngle, Time::DeltaTime() * turnSpeed));
    wheel.GetWorldPose(frontPos, frontRot);
    Turn(frontWheels, frontRot);
    // Each driven wheel gets the full targetTorque; it is not shared out among them.
    if (DrivesFront(driveType)) wheel.SetMotorTorque(targetTorque);
}

void AIWheelDrive::DriveRear(WheelCollider& wheel) {
    wheel.GetWorldPose(rearPos, rearRot);
    Turn(rearWheels, rearRot);
    // The extra nodes have no branch of their own in DriveWheels and copy the rear wheel's
    // rotation.
    Turn(extraWheel, rearRot);
    if (DrivesRear(driveType)) wheel.SetMotorTorque(targetTorque);
}

}  // namespace ak
