#pragma once
// The ordinary traffic car: rolls on wheel colliders, steers towards its current waypoint and
// probes the road ahead with rays, either swerving (canAvoid) or braking for what it meets.
// A stop line (StopLines: a closed level crossing or gate) just ahead brakes it in either mode, as
// a swerving car would otherwise drive round a lowered barrier; it draws up to the line while its
// rays see nothing in between.
// Each frame, in order: sense obstacles, steer towards the waypoint, check arrival, drive the
// wheels. A car that has reached no waypoint in STUCK_SECONDS gives up and goes back to the pool
// as a removal does: cars that block each other (at a corner, a gate, the bus) clear within that
// time instead of standing for good, and the spawners put a car in its place elsewhere. Not
// "has not moved": a swerving car shoving another one round turns them both a little for ever.
// Cars come from the traffic manager's pool and go back to it through Recycling, or all together
// through the manager's bulk recycling; a removal still pending when the car goes back by another
// road is dropped, so it never reaches the car's next life.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/traffic/DriveType.h"

namespace ak {

class Waypoint;
class WheelCollider;

class AIWheelDrive : public Component {
public:
    static constexpr float COAST_ABOVE_KMH = 10.0f;  // sharp turns are coasted above this speed
    static constexpr float SWERVE_ARRIVAL = 3.0f;    // arrival distance factor while swerving
    // A stop line brakes the car from this far beyond its long rays, so it stands before the
    // rays would find the barrier and a swerving car steer round it.
    static constexpr float STOP_MARGIN = 4.0f;
    static constexpr float STOP_HALF_WIDTH = 3.0f;   // m to either side of the car's heading
    // Within that reach a car whose rays see nothing rolls on, at a walking pace once slow, until
    // its front (the sensor) is this near the line, braking as hard as CREEP_DECELERATION allows
    // for, so that it waits at a gate's barrier, in its approach ray, not a car's length short.
    static constexpr float CREEP_GAP = 2.0f;            // m from the car's front to the line
    static constexpr float CREEP_KMH = 6.0f;
    static constexpr float CREEP_DECELERATION = 4.0f;   // m/s², well within the brakes
    static constexpr float QUEUE_REACH = 45.0f;        // m to a stop line within which no car swerves
    // Longer than any wait the road asks for (a red light, a gate's opening, a queue behind them).
    static constexpr float STUCK_SECONDS = 45.0f;

    float maxAngle = 30.0f;
    float maxTorque = 300.0f;
    float brakeTorque = 30000.0f;
    float criticalSpeed = 5.0f;
    int stepsBelow = 5;
    int stepsAbove = 1;
    Ref<Waypoint> waypoint;
    std::uint32_t obstacleLayer = 0;
    float arriveDistance = 5.0f;
    float mediumRayLength = 0.0f;  // the two 25° rays
    float longRayLength = 0.0f;    // straight ahead and the two 7° rays
    float shortRayLength = 0.0f;   // the two 80° side rays
    float targetSteerAngle = 0.0f;
    float targetTorque = 0.0f;
    float turnSpeed = 0.0f;        // steering interpolation rate, per second
    float currentSpeed = 0.0f;     // km/h
    float maxSpeed = 20.0f;        // km/h; the motor is cut at or above it
    float stiffSpeed = 0.0f;       // m/s of StiffMove
    bool canAvoid = false;
    bool avoiding = false;
    bool braking = false;
    bool recycling = false;
    std::vector<Ref<GameObject>> frontWheels;
    std::vector<Ref<GameObject>> rearWheels;
    std::vector<Ref<GameObject>> extraWheel;
    Ref<GameObject> sensor;
    Vector3 frontPos = Vec3::Zero;
    Quaternion frontRot{0.0f, 0.0f, 0.0f, 0.0f};
    Vector3 rearPos = Vec3::Zero;
    Quaternion rearRot{0.0f, 0.0f, 0.0f, 0.0f};
    DriveType driveType = DriveType::RearWheelDrive;
    std::vector<Ref<WheelCollider>> m_Wheels;  // every wheel below the car, in hierarchy order

    // One obstacle ray: its angle from straight ahead, its length field and its swerve factor.
    struct Ray {
        float angle;
        float AIWheelDrive::*length;
        float swerve;
    };

    static void Describe(TypeInfo<AIWheelDrive>& t);

    float ArriveDistance() const { return avoiding ? arriveDistance * SWERVE_ARRIVAL : arriveDistance; }
    void SetWaypoint(Waypoint* wp);
    void StartRecycle(float delay);
    void CancelRecycle();
    void Recycling();
    void StiffMove();
    // Puts the car on `spot` facing its successor (read once), which becomes the target.
    void PlaceOn(Waypoint& spot);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // Whether the car has been on its way to one waypoint STUCK_SECONDS and gone back to the pool.
    bool GaveUp();
    void Sense();
    // Casts the rays in order; returns whether any hit and the swerve factor of the last hit.
    bool Cast(const Ray* rays, int count, float& swerve) const;
    bool Hits(float angle, float length) const;
    // Metres ahead to the nearest stop line on the car's path (INFINITY when there is none).
    float StopLineDistance() const;
    bool CanCreep(float line) const;
    void Creep();
    void SteerTowardsWaypoint();
    void CheckArrival();
    void DriveWheels();
    void DriveFront(WheelCollider& wheel);
    void DriveRear(WheelCollider& wheel);

    std::vector<bool> front_;  // parallel to m_Wheels
    Ref<Waypoint> headingFor_;  // the target of the last frame
    float headingForSeconds_ = 0.0f;
};

}  // namespace ak
