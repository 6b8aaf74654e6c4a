/*
 * Start collects the wheels under the object and gives each a copy of wheelShape, if there is one.
 * From then on Update applies the stored inputs to every wheel, each frame. The inputs are held,
 * not consumed: a value handed over once keeps acting until its setter is called again.
 */
#include "game/traffic/WheelDrive.h"

#include "engine/physics/WheelCollider.h"
#include "engine/scene/Instantiate.h"

namespace ak {

void WheelDrive::Describe(TypeInfo<WheelDrive>& t) {
    t.Field("maxAngle", &WheelDrive::maxAngle)
        .Field("maxTorque", &WheelDrive::maxTorque)
        .Field("brakeTorque", &WheelDrive::brakeTorque)
        .Field("wheelShape", &WheelDrive::wheelShape)
        .Field("criticalSpeed", &WheelDrive::criticalSpeed)
        .Field("stepsBelow", &WheelDrive::stepsBelow)
        .Field("stepsAbove", &WheelDrive::stepsAbove)
        .Field("driveType", &WheelDrive::driveType)
        .Operation("SetHorizontalInput", &WheelDrive::SetHorizontalInput)
        .Operation("SetVerticalInput", &WheelDrive::SetVerticalInput)
        .Operation("HandBrake", &WheelDrive::HandBrake);
}

void WheelDrive::Start() {
    for (WheelCollider* wheel : gameObject().GetComponentsInChildren<WheelCollider>()) {
        m_Wheels.emplace_back(wheel);
        if (GameObject* shape = wheelShape.Get()) {
            GameObject& visible = Instantiate(*shape, &wheel->transform());
            visible.SetActive(true);
        }
    }
}

void WheelDrive::Update() {
    if (m_Wheels.empty()) return;
    // The substeps are set through the first wheel alone, and anew each frame, so that a change to
    // the three fields is picked up while running.
    if (WheelCollider* reference = m_Wheels.front().Get()) {
        reference->ConfigureVehicleSubsteps(criticalSpeed, stepsBelow, stepsAbove);
    }
    for (const Ref<WheelCollider>& ref : m_Wheels) {
        if (WheelCollider* wheel = ref.Get()) DriveWheel(*wheel);
    }
}

void WheelDrive::DriveWheel(WheelCollider& wheel) const {
    // The sign of z in the vehicle's own space tells the axles apart: a wheel at 1.4 steers, one
    // at -1.6 takes the hand brake. A wheel at exactly 0 does neither, but counts as front for the
    // drive.
    const float z = transform().InverseTransformPoint(wheel.transform().position()).z;
    const float torque = maxTorque * verticalInput;
    if (z > 0.0f) wheel.SetSteerAngle(maxAngle * horizontalInput);
    if (z < 0.0f) {
        // Written in both cases, because releasing the hand brake has to clear the torque set
        // earlier.
        wheel.SetBrakeTorque(braking ? brakeTorque : 0.0f);
        if (DrivesRear(driveType)) wheel.SetMotorTorque(torque);
    }
    if (z >= 0.0f && DrivesFront(driveType)) wheel.SetMotorTorque(torque);
    if (!wheelShape.Get() || wheel.transform().childCount() == 0) return;
    Vector3 position;
    Quaternion rotation;
    wheel.GetWorldPose(position, rotation);
    // The visible wheel is taken to be child 0, where Start's copy lands on a wheel without other
    // children.
    wheel.transform().GetChild(0).SetPositionAndRotation(position, rotation);
}

}  // namespace ak
