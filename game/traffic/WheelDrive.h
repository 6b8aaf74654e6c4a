#pragma once
// A wheel vehicle driven by inputs that scene controls hand it: steering sets the front wheels'
// angle directly, the vertical input the motor torque of the driven axles, the hand brake the
// rear wheels' brake torque.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/traffic/DriveType.h"

namespace ak {

class WheelCollider;

class WheelDrive : public Component {
public:
    float maxAngle = 30.0f;
    float maxTorque = 300.0f;
    float brakeTorque = 30000.0f;
    Ref<GameObject> wheelShape;  // template of a visible wheel; optional
    float criticalSpeed = 5.0f;
    int stepsBelow = 5;
    int stepsAbove = 1;
    DriveType driveType = DriveType::RearWheelDrive;
    std::vector<Ref<WheelCollider>> m_Wheels;
    float horizontalInput = 0.0f;
    float verticalInput = 0.0f;
    bool braking = false;

    static void Describe(TypeInfo<WheelDrive>& t);

    float Horizontal() const { return horizontalInput; }
    float Vertical() const { return verticalInput; }
    void SetHorizontalInput(float value) { horizontalInput = value; }
    void SetVerticalInput(float value) { verticalInput = value; }
    void HandBrake(bool b) { braking = b; }

protected:
    void Start() override;
    void Update() override;

private:
    void DriveWheel(WheelCollider& wheel) const;
};

}  // namespace ak
