#pragma once
// One passenger figure. Placed at a stop; told to board when the bus opens its door there, it
// walks to the bus's first stair node, climbs the stair path riding with the bus, and sits on a
// random free seat. At a terminal it gets up, walks the stair path backwards, crosses to the
// terminal's meeting point and goes back to the object pool there.
//
// Walking goes on only while the passenger is on the bus's stair path, is getting off, or (on
// the way to the bus) the door is open and a seat is free; otherwise it stops for good where it
// stands. On the way in it queues behind whatever its obstacle ray meets, except one walking to
// the same node from further away.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"

namespace ak {

class Animator;
class Collider;
class HalteBehaviour;
class NPCAnimation;
class PassengerWaypoint;
class Renderer;

class PassengerBehaviour : public Component {
public:
    static constexpr int CLIMB_POSE = 2;
    static constexpr int SEATED_POSE = 3;
    static constexpr int HESITANT_STAYS_IN_100 = 30;
    static constexpr float ARRIVED = 0.1f;  // metres from a node that count as there

    Ref<PassengerWaypoint> target;
    Ref<NPCAnimation> anim;
    Ref<Collider> col;
    bool isRandom = false;  // hesitant: may refuse to board
    bool isWalk = false;
    bool canWalk = true;
    bool isDrop = false;    // getting off rather than boarding
    Vector3 targetRotation = Vec3::Zero;
    float walkSpeed = 1.4f;   // m/s on the ground
    float stairSpeed = 0.8f;  // m/s on the bus's stair path
    float speed = 0.0f;
    Ref<Renderer> renderer;
    std::vector<std::shared_ptr<Material>> mat;  // body looks, one drawn when enabled
    Ref<GameObject> rayPos;
    float tightRayLength = 0.8f;
    std::uint32_t npcMask = 1;
    // The stop that placed this passenger last; a stop recycles only its own waiting passengers.
    Ref<HalteBehaviour> halte;

    static void Describe(TypeInfo<PassengerBehaviour>& t);

    void GetOnBus();
    // Takes a random free seat and sits there. With no seat free it stays where it is, uncounted,
    // and returns false.
    bool SitOnBus();
    void GetOffBus();
    void RecyclePassenger();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Animator* Body() const;
    void SetWalking(bool walking) const;
    void Stop();
    bool MayGoOn() const;
    bool GoesBefore(const GameObject& other) const;
    void ArriveBoarding(PassengerWaypoint& node);
    void ArriveAlighting(PassengerWaypoint& node);
    void SetCollider(bool on) const;
};

}  // namespace ak
