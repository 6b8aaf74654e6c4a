#pragma once
// Traffic cars built in code on a flat ground: a kinematic body (so a car stands where a test puts
// it), four wheel colliders, four visible wheel nodes and a ray sensor at the front bumper, facing
// +Z. Obstacles are boxes on the traffic layer. A traffic manager can hold `count` templates,
// named Car0, Car1, ... so that a test tells the picks apart by name.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/infra/GameLayers.h"
#include "game/infra/ObjectPool.h"
#include "game/traffic/AIManager.h"
#include "game/traffic/AIWheelDrive.h"
#include "game/traffic/Waypoint.h"
#include "tests/game/GameFixture.h"

namespace ak::test {

struct TrafficFleet : GameFixture, ::testing::Test {
    static constexpr std::uint32_t TRAFFIC_MASK = 1u << GameLayers::TRAFFIC;

    AIManager* manager = nullptr;
    std::vector<AIWheelDrive*> templates;

    static AIWheelDrive& Car(const std::string& name, bool canAvoid, GameObject* parent = nullptr) {
        Runtime::ConstructionScope scope;
        GameObject& root = parent ? GameObject::Create(name, parent->transform()) : GameObject::Create(name);
        root.SetLayer(GameLayers::TRAFFIC);
        root.AddComponent<Rigidbody>().SetKinematic(true);
        auto& car = root.AddComponent<AIWheelDrive>();
        car.canAvoid = canAvoid;
        car.obstacleLayer = TRAFFIC_MASK;
        car.longRayLength = 12;
        car.mediumRayLength = 6;
        car.shortRayLength = 2;
        car.turnSpeed = 5;
        GameObject& sensor = GameObject::Create("Sensor", root.transform());
        sensor.transform().SetLocalPosition({0, 0.8f, 2.3f});
        car.sensor = &sensor;
        for (const Vector3& at : {Vector3{-0.8f, 0.5f, 1.3f}, Vector3{0.8f, 0.5f, 1.3f}, Vector3{-0.8f, 0.5f, -1.3f},
                                  Vector3{0.8f, 0.5f, -1.3f}}) {
            GameObject& wheel = GameObject::Create("Wheel", root.transform());
            wheel.transform().SetLocalPosition(at);
            wheel.AddComponent<WheelCollider>().SetRadius(0.35f);
            GameObject& visible = GameObject::Create("Visible", root.transform());
            visible.transform().SetLocalPosition(at);
            (at.z > 0 ? car.frontWheels : car.rearWheels).emplace_back(visible);
        }
        return car;
    }

    // Templates kept outside the scene, as content templates are.
    void Manager(int count, int maxAI = 10) {
        Runtime::ConstructionScope scope;
        manager = &GameObject::Create("Traffic").AddComponent<AIManager>();
        manager->maxAI = maxAI;
        GameObject& shelf = Runtime::Current().CreateDetachedObject("Templates");
        for (int i = 0; i < count; ++i) {
            templates.push_back(&Car("Car" + std::to_string(i), false, &shelf));
            manager->ais.emplace_back(templates.back());
        }
    }

    static GameObject& Obstacle(const Vector3& at, const Vector3& size = {0.6f, 1, 0.6f}) {
        GameObject& o = GameObject::Create("Obstacle");
        o.SetLayer(GameLayers::TRAFFIC);
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>().SetSize(size);
        return o;
    }

    static Waypoint& Node(const std::string& name, const Vector3& at) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(at);
        return o.AddComponent<Waypoint>();
    }

    // Every active car of the scene.
    static std::vector<AIWheelDrive*> Live() {
        std::vector<AIWheelDrive*> out;
        for (const Scene* scene : Runtime::Current().Scenes()) {
            for (const GameObject* root : scene->rootObjects()) {
                for (AIWheelDrive* car : root->GetComponentsInChildren<AIWheelDrive>()) out.push_back(car);
            }
        }
        return out;
    }
};

}  // namespace ak::test
