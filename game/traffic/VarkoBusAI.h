#pragma once
// A computer-driven bus: the package's AI car on its route container, with rays of its own.
// - canOvertake: the six-ray swerve set against layerMask steers round what it meets; blocked
//   pairs do not brake it.
// - otherwise one look-ahead ray against vehicleLayer, brakeRayLength = 0.6 × speed (km/h) +
//   minRayLength beyond the bus's front: a vehicle in it stops the bus behind it (target speed
//   0) until the ray is clear. Not cast while the bus waits in a red light's stop zone.
// Brake demands are combined, the lowest target speed winning: a BrakeZone volume the bus is in,
// the vehicle ahead, and a stop line on its way (StopLines: a red light, a closed gate, a lowered
// crossing barrier), for which it slows at STOP_DECELERATION to stand STOP_GAP before the line.
// A line that appears nearer than the bus could stop before at NO_RETURN_DECELERATION is driven
// through, as at a light that has just begun to change; one it began to stop for it stops for.
// inTrafficLamp: the bus is inside a red light's stop zone (a volume tagged "TrafficLamp" that
// belongs to no body); there it neither casts the look-ahead nor tries to get unstuck. A zone
// that goes away (the light turning green deactivates it, which sends no exit) ends the wait.
// It never reverses unless canReverse: the stuck recovery's reverse is undone at once.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "packages/vehicle/AICarController.h"

namespace ak {

class Collider;

class VarkoBusAI : public AICarController {
public:
    static constexpr float LOOK_AHEAD_PER_KMH = 0.6f;   // metres of look-ahead per km/h
    static constexpr float STOP_DECELERATION = 1.5f;    // m/s², stopping for a line
    static constexpr float NO_RETURN_DECELERATION = 4.0f;  // m/s²: nearer than this allows, go through
    static constexpr float STOP_GAP = 1.0f;             // m from the front to the line
    static constexpr float STOP_HALF_WIDTH = 3.0f;      // m to either side of the heading
    static constexpr float HEED_MARGIN = 5.0f;          // km/h: a line is heeded once its speed is this near
    static constexpr const char* LAMP_TAG = "TrafficLamp";

    std::uint32_t vehicleLayer = Layers::ALL;
    std::uint32_t layerMask = Layers::ALL;  // set when enabled
    float brakeRayLength = 0.0f;            // recomputed every physics step
    float minRayLength = 2.5f;
    bool canOvertake = false;
    bool inTrafficLamp = false;
    bool canReverse = false;
    float frontLength = 0.0f;  // m from the bus's origin to its front, where the look-ahead starts

    static void Describe(TypeInfo<VarkoBusAI>& t);

    // layerMask = obstacleLayers, with vehicleLayer too when canOvertake.
    void SetLayerMask();

protected:
    void OnEnable() override;
    void FixedRaycasts() override;
    void Resetting() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static bool IsLampZone(const Collider& other);
    void KeepLiveLampZones();
    void LookAhead();
    // The speed (km/h) the nearest stop line on the way allows now; null when none is heeded.
    std::optional<float> StopLineSpeed();

    std::vector<Ref<Collider>> lampZones_;
    bool vehicleAhead_ = false;
    std::vector<Vector3> heeded_;   // the lines being stopped for
    std::vector<Vector3> heeding_;  // kept for its room
};

}  // namespace ak
