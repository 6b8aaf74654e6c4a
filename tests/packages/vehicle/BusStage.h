#pragma once
// The vehicle package's test stage: a fresh runtime stepped one physics step per tick, a long
// flat road whose top is at y = 0 (optionally tilted), and a 12 t bus on four wheels, settled.

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "packages/vehicle/VehicleController.h"

namespace ak::test {

inline constexpr float BUS_MASS = 12000.0f;

// A bus body 12 m long and 2.5 m wide, wheels 6.6 m apart, the origin on the axle line.
inline VehicleController& MakeBus(const Vector3& position, const Quaternion& rotation = Quat::Identity) {
    Runtime::ConstructionScope scope;
    GameObject& bus = MakeObject("Bus", position);
    bus.transform().SetRotation(rotation);
    auto& body = bus.AddComponent<Rigidbody>();
    body.SetMass(BUS_MASS);
    body.SetCenterOfMass({0.0f, 0.9f, 0.0f});
    AddBox(MakeObject("Body", {0.0f, 2.0f, 0.4f}, &bus.transform()), {2.5f, 2.8f, 12.0f});
    for (const Vector3 hub : {Vector3(-1.05f, 0.5f, 3.8f), Vector3(1.05f, 0.5f, 3.8f), Vector3(-1.05f, 0.5f, -2.8f),
                              Vector3(1.05f, 0.5f, -2.8f)}) {
        auto& wheel = MakeObject("Wheel", hub, &bus.transform()).AddComponent<WheelCollider>();
        wheel.SetRadius(0.5f);
        wheel.SetSuspensionDistance(0.3f);
        wheel.SetSuspensionSpring(250000.0f);
        wheel.SetSuspensionDamper(20000.0f);
    }
    return bus.AddComponent<VehicleController>();
}

class BusStage : public ::testing::Test {
protected:
    // A road 6 km long, from z = -200 on, tilted up towards +z by `slopeDegrees`.
    explicit BusStage(float slopeDegrees = 0.0f) : road(MakeRoad(slopeDegrees)), bus(MakeBus({0.0f, 0.5f, 0.0f}, road.transform().rotation())) {}

    static GameObject& MakeRoad(float slopeDegrees) {
        GameObject& road = MakeObject("Road", Vec3::Zero);
        road.transform().SetRotation(Quat::Euler(-slopeDegrees, 0.0f, 0.0f));
        AddBox(MakeObject("Surface", {0.0f, -0.5f, 2800.0f}, &road.transform()), {200.0f, 1.0f, 6000.0f});
        return road;
    }

    void Seconds(float s) {
        for (float t = 0.0f; t < s - 1e-4f; t += STEP) rt.Tick(STEP);
    }
    // Ticks until `done` holds or `limit` seconds have passed; returns the seconds taken.
    float SecondsUntil(const std::function<bool()>& done, float limit) {
        float t = 0.0f;
        for (; t < limit && !done(); t += STEP) rt.Tick(STEP);
        return t;
    }
    void Hold(KeyCode key) { Input::State().PressKey(key); }
    void Let(KeyCode key) { Input::State().ReleaseKey(key); }
    Vector3 Position() const { return bus.transform().position(); }

    Runtime rt;
    GameObject& road;
    VehicleController& bus;
};

}  // namespace ak::test
