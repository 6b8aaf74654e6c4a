#pragma once
// The bus of BusFixture standing at the origin facing +Z, with a body tagged Player on the bus's
// layer, its stair path (Stair0 outside the door on its left, Stair1, Stair2 inside), a traffic
// manager with one passenger look (walks 2 m/s, climbs 1 m/s), and stops and terminals made to
// order. A stop or terminal that a test builds beside the bus, facing +X, has the bus on its door
// side.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/infra/GameLayers.h"
#include "game/infra/ObjectPool.h"
#include "game/passengers/HalteBehaviour.h"
#include "game/passengers/HumanSpawnPoint.h"
#include "game/passengers/NPCAnimation.h"
#include "game/passengers/PassengerBehaviour.h"
#include "game/passengers/PassengerWaypoint.h"
#include "game/passengers/TerminalBehaviour.h"
#include "game/traffic/AIManager.h"
#include "tests/game/core/BusFixture.h"

namespace ak::test {

struct PassengerStage : BusFixture {
    static constexpr int SEATED_POSE = PassengerBehaviour::SEATED_POSE;

    PassengerBehaviour* look = nullptr;
    std::vector<PassengerWaypoint*> stair;

    void SetUp() override { GameLayers::Name(); }

    // Before the first frame.
    void Stage(int seats = 40) {
        Build(seats);
        Runtime::ConstructionScope scope;
        GameObject& body = GameObject::Create("Body", bus->transform());
        body.SetTag("Player");
        body.SetLayer(GameLayers::PLAYER);
        body.transform().SetLocalPosition({0, 2, 0.4f});
        body.AddComponent<BoxCollider>().SetSize({2.5f, 2.8f, 12});
        const Vector3 nodes[] = {{-1.9f, 0, 4.6f}, {-1.0f, 0.5f, 4.6f}, {-0.2f, 1.0f, 4.1f}};
        for (const Vector3& at : nodes) {
            GameObject& o = GameObject::Create("Stair" + std::to_string(stair.size()), bus->transform());
            o.transform().SetLocalPosition(at);
            stair.push_back(&o.AddComponent<PassengerWaypoint>());
        }
        Link({stair[0], stair[1], stair[2]});
        for (PassengerWaypoint* node : stair) bus->stair.emplace_back(node);
        look = &Look();
        GameObject::Create("Traffic").AddComponent<AIManager>().passengers.emplace_back(look);
    }

    // Each node leads to the next and comes from the one before.
    static void Link(const std::vector<PassengerWaypoint*>& path) {
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            path[i]->nextTargets.emplace_back(path[i + 1]);
            path[i + 1]->previousTarget.emplace_back(path[i]);
        }
    }

    static PassengerBehaviour& Look() {
        GameObject& o = Runtime::Current().CreateDetachedObject("Penumpang");
        o.AddComponent<Animator>();
        for (const char* state : {"Idle", "Walk", "Climb", "Sit", "Phone"}) {
            auto& s = o.AddComponent<AnimatorState>();
            s.stateName = state;
            s.loop = true;
        }
        auto& walking = o.AddComponent<AnimatorParameter>();
        walking.parameterName = "boolWalk";
        walking.type = AnimatorParameterType::Bool;
        o.AddComponent<NPCAnimation>().clipName = {"Idle", "Walk", "Climb", "Sit", "Phone"};
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.SetTrigger(true);
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.7f);
        capsule.SetCenter({0, 0.85f, 0});
        auto& p = o.AddComponent<PassengerBehaviour>();
        p.walkSpeed = 2.0f;
        p.stairSpeed = 1.0f;
        GameObject& ray = GameObject::Create("RayPos", o.transform());
        ray.transform().SetLocalPosition({0, 1.2f, 0.35f});
        p.rayPos = &ray;
        return p;
    }

    // A zone 30 m long beside the bus's left, facing along `facing` (+X: the bus's door side),
    // whose `T` sits on an object turned by `rotation`.
    template <class T>
    static T& Zone(const std::string& name, const Quaternion& rotation) {
        Runtime::ConstructionScope scope;
        GameObject& o = GameObject::Create(name);
        o.SetLayer(GameLayers::IGNORE_RAYCAST);
        o.transform().SetPositionAndRotation({-6, 0, 0}, rotation);
        auto& box = o.AddComponent<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({40, 40, 40});
        return o.AddComponent<T>();
    }

    // A stop facing `facing` (a horizontal direction) with `points` spawn points 2 m apart along
    // the road, 1.5 m behind its kerb, of pose `pose`.
    static HalteBehaviour& Stop(int points, int maxNPC, const Vector3& facing = Vec3::Right, int pose = 0) {
        // Stops stand turned so that their local -Y is the facing and their +Z is up.
        const Quaternion lying = Quat::LookRotation(Vec3::Up, -facing);
        Runtime::ConstructionScope scope;
        HalteBehaviour& stop = Zone<HalteBehaviour>("Halte", lying);
        stop.maxNPC = maxNPC;
        for (int i = 0; i < points; ++i) {
            GameObject& point = GameObject::Create("Spot" + std::to_string(i), stop.transform());
            point.transform().SetPosition({-7.5f, 0, 2.0f * static_cast<float>(i) - 4.0f});
            point.AddComponent<HumanSpawnPoint>().defaultAnimation = pose;
            stop.spawnPoint.emplace_back(point.GetComponent<HumanSpawnPoint>());
        }
        return stop;
    }

    // The bus leaves every zone, then comes back to the origin heading `yaw` (0: +Z) and stands.
    void Away() {
        bus->transform().SetPosition({0, 0, -500});
        Frames(2);
    }
    void Arrive(float yaw = 0.0f) {
        bus->transform().SetPositionAndRotation(Vec3::Zero, Quat::Euler(0, yaw, 0));
        Frames(2);
    }

    std::vector<PassengerBehaviour*> Waiting(const HalteBehaviour& stop) const {
        std::vector<PassengerBehaviour*> out;
        for (const Ref<PassengerBehaviour>& p : stop.spawnedNPC) {
            if (p.Get()) out.push_back(p.Get());
        }
        return out;
    }
};

}  // namespace ak::test
