#pragma once
// A fresh runtime stepped one physics step per tick, with trigger spheres made in one line:
// waypoints standing still, and volumes on kinematic bodies that a test moves by code.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/traffic/Waypoint.h"

namespace ak::test {

struct TrafficStage : ::testing::Test {
    Runtime rt;

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) rt.Tick(0.02f);
    }
    static GameObject& Sphere(const std::string& name, const Vector3& position, float radius) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(position);
        auto& sphere = o.AddComponent<SphereCollider>();
        sphere.SetTrigger(true);
        sphere.SetRadius(radius);
        return o;
    }
    static Waypoint& Node(const std::string& name, const Vector3& position) {
        return Sphere(name, position, 0.5f).AddComponent<Waypoint>();
    }
    static GameObject& Volume(const std::string& name, const std::string& tag, float radius,
                              const Vector3& position = {0, -1000, 0}) {
        GameObject& o = Sphere(name, position, radius);
        o.SetTag(tag);
        o.AddComponent<Rigidbody>().SetKinematic(true);
        return o;
    }
};

}  // namespace ak::test
