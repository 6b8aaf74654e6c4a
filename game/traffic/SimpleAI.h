#pragma once
// A traffic car moved kinematically: each frame, after the other per-frame steps, it turns
// towards its waypoint at angularSpeed degrees a second and moves along its own forward axis,
// at most one unit a frame. Four rays ahead slow it towards standing while any of them hits, and
// let it speed up towards maxSpeed while none does (speeds are units a second before the factor
// 0.5 of the move). The player's bus running into it stops it until it goes back to the pool.
//
// Life: enabling it schedules Recycling after LIFETIME seconds, whatever it is doing; Recycling
// lowers the traffic manager's live count and hands the car back to the pool. A dead-end waypoint
// hands it back on the spot without touching the count. Disabling it drops a removal still
// pending, so a car reused from the pool lives its full time again.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace ak {

class Waypoint;
struct Collision;

class SimpleAI : public Component {
public:
    static constexpr float LIFETIME = 20.0f;     // seconds from enabling to Recycling
    static constexpr float MOVE_FACTOR = 0.5f;   // units moved per unit of speed and second
    static constexpr float SLOW_RATE = 2.5f;     // share of the gap to 0 closed per second
    static constexpr float SPEED_UP_RATE = 0.2f; // share of the gap to maxSpeed closed per second
    static constexpr float RAY_HEIGHT = 0.5f;    // above the car's origin

    // One ray of the fan: its angle from straight ahead and its length field.
    struct Ray {
        float angle;
        int SimpleAI::*length;
    };

    Ref<Waypoint> waypoint;
    float speed = 0.0f;
    float maxSpeed = 25.0f;
    float angularSpeed = 8.0f;  // degrees a second; each waypoint reached sets its own
    float waypointArriveDistance = 5.0f;
    Vector3 targetPos = Vec3::Zero;
    Quaternion targetRot{0.0f, 0.0f, 0.0f, 0.0f};
    bool nearPlayer = false;  // read by nothing; for scene events
    bool canMove = true;
    bool isDamage = false;
    std::uint32_t obstacleLayer = ~0u;
    int wideRayLength = 5;   // the two 25° rays
    int tightRayLength = 8;  // the two 7° rays

    static void Describe(TypeInfo<SimpleAI>& t);

    void StartRecycle(float d);
    void CancelRecycle();
    void SetNearPlayer(bool b) { nearPlayer = b; }
    void Recycling();
    // Puts the car on `spot` facing its successor (read once), which becomes the target.
    void PlaceOn(Waypoint& spot);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Probe();
    void Drive(const Waypoint& wp);
    void CheckArrival(Waypoint& wp);
};

}  // namespace ak
