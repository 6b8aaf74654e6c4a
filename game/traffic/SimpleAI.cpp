/*
 * Moves a pooled car by setting its transform. Each late update probes the road to set the speed,
 * then turns and moves the car by it, then checks for arrival and picks the next waypoint. A
 * collision with the player stops the driving, but neither the probing nor the removal timer
 * started on enabling.
 */
#include "game/traffic/SimpleAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "game/infra/ObjectPool.h"
#include "game/traffic/AIManager.h"
#include "game/traffic/RayFan.h"
#include "game/traffic/Waypoint.h"

namespace ak {
namespace {

// Member pointers let one shared table read each car's own ray lengths.
constexpr SimpleAI::Ray RAYS[] = {
    {25.0f, &SimpleAI::wideRayLength},
    {-25.0f, &SimpleAI::wideRayLength},
    {7.0f, &SimpleAI::tightRayLength},
    {-7.0f, &SimpleAI::tightRayLength},
};

}  // namespace

void SimpleAI::Describe(TypeInfo<SimpleAI>& t) {
    t.Field("waypoint", &SimpleAI::waypoint)
        .Field("speed", &SimpleAI::speed)
        .Field("maxSpeed", &SimpleAI::maxSpeed)
        .Field("angularSpeed", &SimpleAI::angularSpeed)
        .Field("waypointArriveDistance", &SimpleAI::waypointArriveDistance)
        .Field("canMove", &SimpleAI::canMove)
        .Field("obstacleLayer", &SimpleAI::obstacleLayer)
        .Field("wideRayLength", &SimpleAI::wideRayLength)
        .Field("tightRayLength", &SimpleAI::tightRayLength)
        .Operation("StartRecycle", &SimpleAI::StartRecycle)
        .Operation("CancelRecycle", &SimpleAI::CancelRecycle)
        .Operation("SetNearPlayer", &SimpleAI::SetNearPlayer)
        .Operation("Recycling", &SimpleAI::Recycling);
}

// ---- life -----------------------------------------------------------------------------------

void SimpleAI::StartRecycle(float d) {
    // Dropping the earlier call first makes a new delay replace the old one instead of adding a
    // second removal.
    CancelRecycle();
    Invoke("Recycling", d);
}

void SimpleAI::CancelRecycle() { CancelInvoke("Recycling"); }

void SimpleAI::Recycling() {
    AIManager::OnRecycle();
    ObjectPool::Recycle(*this);
}

void SimpleAI::PlaceOn(Waypoint& spot) { waypoint = spot.Place(transform()); }

void SimpleAI::OnEnable() {
    // The flag outlives a stay in the pool; left set, it would keep the reused car standing.
    isDamage = false;
    StartRecycle(LIFETIME);
}

// Delayed calls outlive disabling: a removal left pending in the pool would cut the next life short.
void SimpleAI::OnDisable() { CancelRecycle(); }

void SimpleAI::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject().CompareTag("Player")) isDamage = true;
}

// ---- each frame -----------------------------------------------------------------------------

void SimpleAI::LateUpdate() {
    Probe();
    if (!canMove || isDamage) return;
    Waypoint* wp = waypoint.Get();
    if (!wp) return;
    Drive(*wp);
    CheckArrival(*wp);
}

void SimpleAI::Probe() {
    const Transform& self = transform();
    const RayFan fan{self.position() + Vec3::Up * RAY_HEIGHT, self.forward(), self.up(), obstacleLayer};
    bool hit = false;
    // The cast stands before the || so that all the rays are cast and drawn even after one has
    // hit.
    for (const Ray& ray : RAYS) hit = fan.Hits(ray.angle, static_cast<float>(this->*ray.length)) || hit;
    if (hit) {
        // At speed 20 and a frame of 0.02 s the share is 0.05, so the speed drops to 19; later
        // steps shrink with it.
        speed = Mathf::Lerp(speed, 0.0f, Time::DeltaTime() * SLOW_RATE);
        return;
    }
    canMove = true;
    speed = Mathf::Lerp(speed, maxSpeed, Time::DeltaTime() * SPEED_UP_RATE);
}

void SimpleAI::Drive(const Waypoint& wp) {
    Transform& self = transform();
    const float dt = Time::DeltaTime();
    targetRot = Quat::LookRotation(wp.transform().position() - self.position());
    self.SetRotation(Quat::RotateTowards(self.rotation(), targetRot, dt * angularSpeed));
    // The aim lies one unit ahead and MoveTowards does not pass it, which caps the step; at speed
    // 25 and 0.02 s the car moves 0.25.
    targetPos = self.position() + self.forward();
    self.SetPosition(Vec3::MoveTowards(self.position(), targetPos, dt * speed * MOVE_FACTOR));
}

void SimpleAI::CheckArrival(Waypoint& wp) {
    if (Vec3::Distance(transform().position(), wp.transform().position()) >= waypointArriveDistance) return;
    // The waypoint just reached sets the turning rate for the leg that leaves it.
    angularSpeed = wp.targetAngularSpeed;
    Waypoint* next = wp.Next();
    if (!next) {
        ObjectPool::Recycle(*this);
        return;
    }
    waypoint = next;
}

}  // namespace ak
