// The physics step's cost against a bare Bullet world of the same bodies: 1,000 static trigger
// waypoints, 10, 30 or 100 four-wheel vehicles driving in circles across them and 4 trigger
// volumes that code moves every step, on one ground box; 2,000 steps of 0.02 s each.
//
// Medians of per-step times. Ours is a whole runtime tick (the core's frame, sync of code moves,
// the vehicles, the world step, pose write-back, trigger detection and callbacks). The bare world
// is what a competent Bullet program would step for the same scene: the same broadphase and
// solver, static objects left asleep and kept from pairing with each other, btRaycastVehicle as
// an action whose ground probe skips triggers and its own body and tests the ground box exactly
// (the same filter and shape test as ours: Bullet's own ray test misses large boxes' faces), and
// triggers tracked from Bullet's pair list after each step, their narrow phase skipped.
// Ours and the bare world step in turn, so a busy machine slows both alike.
// Last line: figure: step-ratio=<the largest of ours / bare over the three fleets>
//            ratio-10=<> ratio-30=<> ratio-100=<> step-us-30=<ours, microseconds per step>

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/ShapeRaycast.h"

namespace ak {
namespace {

constexpr int STEPS = 2000;
constexpr int WARMUP = 100;
constexpr float DT = 0.02f;
constexpr int WAYPOINTS = 1000;
constexpr int VOLUMES = 4;

constexpr float MASS = 1500.0f;
constexpr float WHEEL_RADIUS = 0.35f;
constexpr float SUSPENSION = 0.3f;
constexpr float SPRING = 35000.0f;
constexpr float DAMPER = 4500.0f;
constexpr float MOTOR = 200.0f;
constexpr float STEER_DEGREES = 6.0f;
const Vector3 CHASSIS_SIZE{1.8f, 0.6f, 4.0f};
const Vector3 CHASSIS_CENTER{0.0f, 0.8f, 0.0f};
const Vector3 WHEELS[] = {{-0.8f, 0.4f, 1.3f}, {0.8f, 0.4f, 1.3f}, {-0.8f, 0.4f, -1.3f}, {0.8f, 0.4f, -1.3f}};

struct Result {
    double oursUs = 0.0;
    double bareUs = 0.0;
};
std::map<int, Result> g_results;

using Clock = std::chrono::steady_clock;

// A 40 x 25 grid, 20 m apart, centred on the origin.
Vector3 Waypoint(int i) { return {static_cast<float>(i % 40) * 20.0f - 390.0f, 0.5f, static_cast<float>(i / 40) * 20.0f - 240.0f}; }

// `count` vehicles on a ring, facing along it.
Vector3 VehicleStart(int i, int count) {
    const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(count);
    return {150.0f * std::cos(a), 0.3f, 150.0f * std::sin(a)};
}
float VehicleHeading(int i, int count) { return -360.0f * static_cast<float>(i) / static_cast<float>(count); }

// Volumes sweep back and forth along x, each on its own line.
Vector3 VolumeAt(int i, int step) {
    return {200.0f * std::sin(static_cast<float>(step) * 0.01f + static_cast<float>(i)), 2.0f,
            static_cast<float>(i) * 60.0f - 90.0f};
}

// ---- ours -----------------------------------------------------------------------------------

// The same scene in our runtime; one Step is one runtime tick.
struct OurWorld {
    explicit OurWorld(int vehicles) {
        GameObject& ground = GameObject::Create("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({1200, 1, 1200});
        for (int i = 0; i < WAYPOINTS; ++i) {
            GameObject& wp = GameObject::Create("Waypoint");
            wp.transform().SetPosition(Waypoint(i));
            auto& sphere = wp.AddComponent<SphereCollider>();
            sphere.SetRadius(1.0f);
            sphere.SetTrigger(true);
        }
        for (int i = 0; i < vehicles; ++i) AddVehicle(i, vehicles);
        for (int i = 0; i < VOLUMES; ++i) {
            GameObject& v = GameObject::Create("Volume");
            v.transform().SetPosition(VolumeAt(i, 0));
            v.AddComponent<Rigidbody>().SetKinematic(true);
            auto& box = v.AddComponent<BoxCollider>();
            box.SetSize({6, 4, 6});
            box.SetTrigger(true);
            volumes.push_back(&v.transform());
        }
    }

    static void AddVehicle(int i, int count) {
        GameObject& car = GameObject::Create("Car");
        car.transform().SetPositionAndRotation(VehicleStart(i, count), Quat::Euler(0, VehicleHeading(i, count), 0));
        car.AddComponent<Rigidbody>().SetMass(MASS);
        GameObject& chassis = GameObject::Create("Chassis", car.transform());
        chassis.transform().SetLocalPosition(CHASSIS_CENTER);
        chassis.AddComponent<BoxCollider>().SetSize(CHASSIS_SIZE);
        for (const Vector3& p : WHEELS) {
            GameObject& w = GameObject::Create("Wheel", car.transform());
            w.transform().SetLocalPosition(p);
            auto& wheel = w.AddComponent<WheelCollider>();
            wheel.SetRadius(WHEEL_RADIUS);
            wheel.SetSuspensionDistance(SUSPENSION);
            wheel.SetSuspensionSpring(SPRING);
            wheel.SetSuspensionDamper(DAMPER);
            wheel.SetMotorTorque(MOTOR);
            if (p.z > 0) wheel.SetSteerAngle(STEER_DEGREES);
        }
    }

    void Step(int step) {
        for (int i = 0; i < VOLUMES; ++i) volumes[static_cast<std::size_t>(i)]->SetPosition(VolumeAt(i, step));
        rt.Tick(DT);
    }

    Runtime rt;
    std::vector<Transform*> volumes;
};

// ---- bare Bullet ----------------------------------------------------------------------------

// Skips triggers and its own body, and tests each broadphase candidate with the exact shape test.
struct GroundProbe : btVehicleRaycaster {
    GroundProbe(btDynamicsWorld& world, btRigidBody& self) : world(world), self(self) {}

    struct Ray : btCollisionWorld::ClosestRayResultCallback {
        Ray(const btVector3& from, const btVector3& to, const btCollisionObject& self)
            : ClosestRayResultCallback(from, to), self(self) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object == &self || !object->hasContactResponse()) return false;
            const btVector3 d = m_rayToWorld - m_rayFromWorld;
            const auto hit = bullet::CastRay(*object, m_rayFromWorld, d.normalized(), d.length(), [](int) { return true; });
            if (hit && hit->distance / d.length() < best) {
                best = hit->distance / d.length();
                normal = hit->normal;
                ground = object;
            }
            return false;
        }
        const btCollisionObject& self;
        mutable float best = 1.0f;
        mutable btVector3 normal{0, 1, 0};
        mutable const btCollisionObject* ground = nullptr;
    };

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        Ray ray(from, to, self);
        world.rayTest(from, to, ray);
        if (!ray.ground) return nullptr;
        result.m_hitPointInWorld = from.lerp(to, ray.best);
        result.m_hitNormalInWorld = ray.normal.normalized();
        result.m_distFraction = ray.best;
        const btRigidBody* body = btRigidBody::upcast(ray.ground);
        return body ? const_cast<btRigidBody*>(body) : &fixed;
    }

    btDynamicsWorld& world;
    btRigidBody& self;
    btRigidBody fixed{0.0f, nullptr, nullptr};
};

// Trigger pairs get no narrow phase: the pair list says which overlap.
void SkipTriggerPairs(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (a->hasContactResponse() && b->hasContactResponse()) btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }

struct BareWorld {
    explicit BareWorld(int vehicles) {
        dispatcher.setNearCallback(&SkipTriggerPairs);
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        AddStatic(groundShape, {0, -0.5f, 0}, false);
        for (int i = 0; i < WAYPOINTS; ++i) AddStatic(waypointShape, Waypoint(i), true);
        for (int i = 0; i < vehicles; ++i) AddVehicle(i, vehicles);
        for (int i = 0; i < VOLUMES; ++i) {
            auto& v = objects.emplace_back(std::make_unique<btCollisionObject>());
            v->setCollisionShape(&volumeShape);
            v->setCollisionFlags(v->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
            v->forceActivationState(DISABLE_DEACTIVATION);
            v->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(VolumeAt(i, 0))));
            world.addCollisionObject(v.get());
            volumes.push_back(v.get());
        }
    }

    ~BareWorld() {
        for (auto& v : vehicles) world.removeAction(v.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }

    void AddStatic(btCollisionShape& shape, const Vector3& at, bool trigger) {
        auto& o = objects.emplace_back(std::make_unique<btCollisionObject>());
        o->setCollisionShape(&shape);
        if (trigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        o->forceActivationState(ISLAND_SLEEPING);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(at)));
        // Bullet's own filter for static rigid bodies, so static pairs are never made.
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }

    void AddVehicle(int i, int count) {
        auto& compound = compounds.emplace_back(std::make_unique<btCompoundShape>());
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), Bt(CHASSIS_CENTER)), &chassisShape);
        btVector3 inertia;
        compound->calculateLocalInertia(MASS, inertia);
        auto& body = bodies.emplace_back(std::make_unique<btRigidBody>(MASS, nullptr, compound.get(), inertia));
        const Quaternion q = Quat::Euler(0, VehicleHeading(i, count), 0);
        body->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), Bt(VehicleStart(i, count))));
        body->forceActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body.get());
        auto& probe = probes.emplace_back(std::make_unique<GroundProbe>(world, *body));
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = SPRING / MASS;
        tuning.m_suspensionCompression = DAMPER / MASS;
        tuning.m_suspensionDamping = DAMPER / MASS;
        tuning.m_frictionSlip = 1.0f;
        tuning.m_maxSuspensionTravelCm = SUSPENSION * 100.0f;
        tuning.m_maxSuspensionForce = BT_LARGE_FLOAT;
        auto& vehicle = vehicles.emplace_back(std::make_unique<btRaycastVehicle>(tuning, body.get(), probe.get()));
        vehicle->setCoordinateSystem(0, 1, 2);
        for (const Vector3& p : WHEELS) {
            vehicle->addWheel(Bt(p), btVector3(0, -1, 0), btVector3(-1, 0, 0), SUSPENSION, WHEEL_RADIUS, tuning, p.z > 0);
            const int w = vehicle->getNumWheels() - 1;
            vehicle->applyEngineForce(MOTOR / WHEEL_RADIUS, w);
            if (p.z > 0) vehicle->setSteeringValue(STEER_DEGREES * 3.14159265f / 180.0f, w);
        }
        world.addAction(vehicle.get());
    }

    void Step(int step) {
        for (int i = 0; i < VOLUMES; ++i) {
            volumes[static_cast<std::size_t>(i)]->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(VolumeAt(i, step))));
        }
        world.stepSimulation(DT, 0);
        TrackTriggers();
    }

    // Enters and exits from the pairs with a trigger in Bullet's pair list, step against step.
    void TrackTriggers() {
        const btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
        now.clear();
        for (int i = 0; i < pairs.size(); ++i) {
            const auto* a = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
            const auto* b = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
            if (a->hasContactResponse() && b->hasContactResponse()) continue;
            now.emplace_back(std::min(a, b), std::max(a, b));
        }
        std::sort(now.begin(), now.end());
        changes.clear();
        std::set_symmetric_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(changes));
        events += static_cast<long>(changes.size());
        before.swap(now);
    }

    using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;
    std::vector<Pair> now;
    std::vector<Pair> before;
    std::vector<Pair> changes;
    long events = 0;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape{btVector3(600, 0.5f, 600)};
    btSphereShape waypointShape{1.0f};
    btBoxShape chassisShape{Bt(CHASSIS_SIZE * 0.5f)};
    btBoxShape volumeShape{btVector3(3, 2, 3)};
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btCollisionObject*> volumes;
    std::vector<std::unique_ptr<btCompoundShape>> compounds;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<GroundProbe>> probes;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
};

template <class World>
double Timed(World& world, int step) {
    const auto t0 = Clock::now();
    world.Step(step);
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The two worlds step in turn, so a busy machine slows them alike; medians drop the spikes.
void BM_Step(benchmark::State& state, int vehicles) {
    OurWorld ours(vehicles);
    BareWorld bare(vehicles);
    int step = 0;
    for (int i = 0; i < WARMUP; ++i) {
        ++step;
        ours.Step(step);
        bare.Step(step);
    }
    std::vector<double> oursUs, bareUs;
    for (auto _ : state) {
        ++step;
        oursUs.push_back(Timed(ours, step));
        bareUs.push_back(Timed(bare, step));
    }
    Result& r = g_results[vehicles];
    r.oursUs = Median(oursUs);
    r.bareUs = Median(bareUs);
    state.counters["ours-us"] = r.oursUs;
    state.counters["bare-us"] = r.bareUs;
    state.counters["bare-trigger-events"] = static_cast<double>(bare.events);
}
BENCHMARK_CAPTURE(BM_Step, vehicles10, 10)->Unit(benchmark::kMicrosecond)->Iterations(STEPS);
BENCHMARK_CAPTURE(BM_Step, vehicles30, 30)->Unit(benchmark::kMicrosecond)->Iterations(STEPS);
BENCHMARK_CAPTURE(BM_Step, vehicles100, 100)->Unit(benchmark::kMicrosecond)->Iterations(STEPS);

std::string Figure() {
    double worst = 0.0;
    for (const auto& [vehicles, r] : g_results) worst = std::max(worst, r.oursUs / r.bareUs);
    const auto ratio = [](int vehicles) { return g_results[vehicles].oursUs / g_results[vehicles].bareUs; };
    return bench::Format("step-ratio=%.2f ratio-10=%.2f ratio-30=%.2f ratio-100=%.2f step-us-30=%.1f", worst, ratio(10),
                         ratio(30), ratio(100), g_results[30].oursUs);
}

}  // namespace
}  // namespace ak

int main(int argc, char** argv) { return ak::bench::Main(argc, argv, ak::Figure); }
