#pragma once
// A barrier across one lane that senses vehicles with rays from its pivot, in the physics step.
// Closed, rays look back along the lane (the pivot's backward axis), one down its middle and one
// APPROACH_SPREAD to either side: a vehicle in them makes the gate wait a random
// closeDurationMin..closeDurationMax seconds and then open (the barrier rises OPEN_RISE units).
// The side rays are for a vehicle waiting off the lane's middle, which one ray missed: nothing
// opened the gate for it, and the lane behind it stood still for good. A vehicle standing under
// the closed barrier, around a ray's start, opens it too. Open, ray 1 looks down at
// openRayDegree1 towards the far side and ray 2 down under the barrier (tilted sideways by
// openRayDegree2): the first step in which ray 1 sees a vehicle that ray 2 does not, and whose
// middle is beyond the barrier, closes it again; not one that stood there as it rose. While an
// opening is pending, sensing is suspended.
// Rays hit only vehicleLayers and no trigger volumes (a zone is not a vehicle).
//
// While it is closed (pending included) the barrier's closed place on the ground is a stop line
// (StopLines) for drivers that ask. Derived gates override the five steps, in this order:
// ClosingGate, ProcessGate, CheckingGate, OpenGate, CloseGate.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "game/road/StopLines.h"

namespace ak {

class StopGate : public Component {
public:
    static constexpr float OPEN_RISE = 5.0f;  // world units the barrier rises to open
    // Metres from the lane's middle to each side ray: within a lane, short of the next one.
    static constexpr float APPROACH_SPREAD = 1.5f;

    Ref<GameObject> gate;   // the barrier body, moved between closePos and openPos
    Ref<GameObject> pivot;  // where the rays start, and their reference axes
    std::uint32_t vehicleLayers = Layers::ALL;
    float closeDurationMin = 3.0f;
    float closeDurationMax = 5.0f;
    float closeRayLength = 5.0f;
    float openRayLength = 10.0f;
    float openRayDegree1 = 45.0f;  // ray 1's tilt from straight down towards the far side
    float openRayDegree2 = 0.0f;   // ray 2's tilt about the gate's forward axis
    bool isOpen = false;
    bool isProcess = false;
    bool hasPassed = false;
    Vector3 closePos = Vec3::Zero;
    Vector3 openPos = Vec3::Zero;

    static void Describe(TypeInfo<StopGate>& t) {
        t.Field("gate", &StopGate::gate)
            .Field("pivot", &StopGate::pivot)
            .Field("vehicleLayers", &StopGate::vehicleLayers)
            .Field("closeDurationMin", &StopGate::closeDurationMin)
            .Field("closeDurationMax", &StopGate::closeDurationMax)
            .Field("closeRayLength", &StopGate::closeRayLength)
            .Field("openRayLength", &StopGate::openRayLength)
            .Field("openRayDegree1", &StopGate::openRayDegree1)
            .Field("openRayDegree2", &StopGate::openRayDegree2)
            .Field("isOpen", &StopGate::isOpen)
            .Operation("OpenGate", &StopGate::OpenGate)
            .Operation("CloseGate", &StopGate::CloseGate);
    }

    // A vehicle seen by ray 1 alone: it has driven through.
    virtual void ClosingGate(const RaycastHit& hit);
    // A vehicle in the approach ray of the closed barrier: open after the random wait.
    virtual void ProcessGate(const RaycastHit& hit);
    // Ray 1 sees nothing.
    virtual void CheckingGate();
    virtual void OpenGate();
    virtual void CloseGate();

protected:
    // What stands in the approach rays (or under the closed barrier) of the pivot `from`.
    std::optional<RaycastHit> Approaching(const Transform& from) const;

    void Start() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SenseApproach(const Transform& from);
    void SenseDeparture(const Transform& from);
    std::optional<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, float length) const;
    std::optional<RaycastHit> Under(const Vector3& at, const Transform& from) const;
    Vector3 Ray1(const Transform& from) const;
    static bool Beyond(const RaycastHit& hit, const Transform& from);
    void MoveGate(const Vector3& to) const;
    void AddStopLine(std::vector<StopLines::Line>& lines) const;

    EventToken stopLine_ = 0;
    Ref<GameObject> standingBeyond_;  // what ray 1 saw as the barrier rose
};

}  // namespace ak
