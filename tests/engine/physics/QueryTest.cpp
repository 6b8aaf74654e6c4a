/*
 * Checks rays, sphere overlaps, layer settings and the lifetime of the physics world without ever
 * advancing a step, so queries must see objects as they were just created or moved. Most tests
 * share one fixture scene laid out along Z, and the tables of cases vary the origin, mask and
 * trigger handling against it. Objects are recognised by name, so the names in the scene and in
 * the tables must agree.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace ak::test {
namespace {

// A layer number, not a mask; Layers::MaskOf turns it into the bit that queries take.
constexpr int WALLS = 8;

// Along +Z from the origin: a trigger at 3, unit boxes at 5 (layer WALLS) and 10, and at 15
// a child box of "Car" whose body is kinematic; off to the side a capsule along Z, 2 long.
// None of it has stepped yet.
class QueryScene : public ::testing::Test {
protected:
    QueryScene() {
        AddBox(MakeObject("Gate", {0, 0, 3}), {1, 1, 1}, true);
        AddBox(MakeObject("Wall", {0, 0, 5}), {1, 1, 1}).gameObject().SetLayer(WALLS);
        AddBox(MakeObject("Post", {0, 0, 10}), {1, 1, 1});
        AddBody(car, true);
        AddBox(MakeObject("Door", {0, 0, 0}, &car.transform()), {1, 1, 1});
        auto& pole = MakeObject("Pole", {5, 0, 0}).AddComponent<CapsuleCollider>();
        pole.SetDirection(2);
    }

    // Declared before car because members are initialised in order, and the runtime must exist
    // when the object is made.
    Runtime rt;
    GameObject& car = MakeObject("Car", {0, 0, 15});
};

struct RayCase {
    const char* name;
    Vector3 origin;
    std::uint32_t mask;
    QueryTriggerInteraction triggers;
    const char* hit;  // null: no hit
    float distance;
};

// Takes the parameter interface separately because QueryScene already derives from
// ::testing::Test; TestWithParam would bring in a second copy of that base.
class Ray : public QueryScene, public ::testing::WithParamInterface<RayCase> {};

TEST_P(Ray, HitsTheClosestAcceptedCollider) {
    const RayCase& c = GetParam();
    // The direction has length 2 on purpose: distances must still come out in world units, not in
    // multiples of the direction.
    const auto hit = Physics::Raycast(c.origin, {0, 0, 2}, 20.0f, c.mask, c.triggers);
    ASSERT_EQ(hit.has_value(), c.hit != nullptr);
    // Reached without a hit just when the case expects none, as the assertion above has stopped a
    // mismatch.
    if (!hit) return;
    EXPECT_EQ(hit->gameObject().name(), c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.z, c.origin.z + c.distance, 1e-3f);
    // The rays travel along +Z and meet the near face of a box, whose normal points back at the
    // origin of the ray.
    EXPECT_TRUE(Vec3::Approximately(hit->normal, Vec3::Back, 1e-4f));
}

const std::uint32_t ALL = Layers::ALL;
// Every bit except that of the WALLS layer.
const std::uint32_t NO_WALLS = ~Layers::MaskOf(WALLS);
using Q = QueryTriggerInteraction;

// Distances run to the near face, half a unit before the centre: the gate at 3 is hit at 2.5. The
// ray that starts at z = 10 is inside the post, skips it and meets the door's face at 14.5, hence
// 4.5.
const RayCase RAYS[] = {
    {"TriggersHitByDefault", {0, 0, 0}, ALL, Q::UseGlobal, "Gate", 2.5f},
    {"TriggersIgnored", {0, 0, 0}, ALL, Q::Ignore, "Wall", 4.5f},
    {"MaskSkipsALayer", {0, 0, 0}, NO_WALLS, Q::Ignore, "Post", 9.5f},
    {"StartInsideSkipsThatCollider", {0, 0, 10}, ALL, Q::Ignore, "Door", 4.5f},
    {"BeyondLengthMisses", {0, 0, 40}, ALL, Q::Collide, nullptr, 0},
};

INSTANTIATE_TEST_SUITE_P(Physics, Ray, ::testing::ValuesIn(RAYS), [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryScene, HitNamesTheRootAndBodyOfAChildCollider) {
    // Starts between the post and the car, so the door is the first collider ahead.
    const auto hit = Physics::Raycast({0, 0, 12}, Vec3::Forward, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name(), "Door");
    EXPECT_EQ(hit->root().name(), "Car");
    ASSERT_NE(hit->rigidbody(), nullptr);
    EXPECT_EQ(hit->rigidbody()->gameObject().name(), "Car");
}

TEST_F(QueryScene, ObjectsMovedByCodeAreHitAtTheirNewPlaceBeforeAnyStep) {
    // The result is dropped. This query makes the world take in the old positions, so the next one
    // has to notice the move.
    Physics::Raycast({0, 0, 0}, Vec3::Forward, 20.0f);
    car.transform().SetPosition({0, 0, 1.5f});
    const auto hit = Physics::Raycast({0, 0, 0}, Vec3::Forward, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name(), "Door");
    // The door is now centred at 1.5 with its face at 1.0, ahead of the gate's face at 2.5.
    EXPECT_NEAR(hit->distance, 1.0f, 1e-3f);
}

// A ray that skips triggers walks the tree of solids alone, which must follow the move too.
TEST_F(QueryScene, ObjectsMovedByCodeAreHitAtTheirNewPlaceByRaysThatSkipTriggers) {
    // Three units to the side, clear of the row of boxes, so the moved door is the one thing in
    // the way.
    const Vector3 side{3, 0, 0};
    Physics::Raycast(side, Vec3::Forward, 20.0f, Layers::ALL, QueryTriggerInteraction::Ignore);
    car.transform().SetPosition(side + Vector3{0, 0, 1.5f});
    const auto hit = Physics::Raycast(side, Vec3::Forward, 20.0f, Layers::ALL, QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name(), "Door");
    EXPECT_NEAR(hit->distance, 1.0f, 1e-3f);
}

TEST_F(QueryScene, ZeroDirectionOrLengthHitsNothing) {
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3::Zero, 20.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3::Forward, 0.0f));
}

struct SphereCase {
    const char* name;
    Vector3 center;
    float radius;
    std::uint32_t mask;
    QueryTriggerInteraction triggers;
    // Names in the order the colliders were added; an empty list means no overlap.
    std::vector<std::string> found;
};

class Overlap : public QueryScene, public ::testing::WithParamInterface<SphereCase> {};

TEST_P(Overlap, FindsOverlappingCollidersInRegistrationOrder) {
    const SphereCase& c = GetParam();
    std::vector<std::string> names;
    for (Collider* collider : Physics::OverlapSphere(c.center, c.radius, c.mask, c.triggers)) {
        names.push_back(collider->gameObject().name());
    }
    EXPECT_EQ(names, c.found);
    // The yes-or-no query must agree with the list for the same arguments.
    EXPECT_EQ(Physics::CheckSphere(c.center, c.radius, c.mask, c.triggers), !c.found.empty());
}

// A sphere of 1.2 at z = 4 reaches from 2.8 to 5.2 and so touches both the gate, which ends at
// 3.5, and the wall, which starts at 4.5. In the corner case the post's corner is 0.4 away on each
// axis, within 0.6, but about 0.69 away in a straight line.
const SphereCase SPHERES[] = {
    {"SeveralAtOnce", {0, 0, 4}, 1.2f, ALL, Q::UseGlobal, {"Gate", "Wall"}},
    {"TriggersIgnored", {0, 0, 4}, 1.2f, ALL, Q::Ignore, {"Wall"}},
    {"MaskSkipsALayer", {0, 0, 4}, 1.2f, NO_WALLS, Q::UseGlobal, {"Gate"}},
    {"ChildOfABody", {0, 0, 15}, 0.1f, ALL, Q::UseGlobal, {"Door"}},
    {"CapsuleAlongItsAxis", {5, 0, 0.9f}, 0.05f, ALL, Q::UseGlobal, {"Pole"}},
    {"CapsuleCapIsRound", {5.45f, 0.45f, 0.95f}, 0.05f, ALL, Q::UseGlobal, {}},
    // The box's corner is inside the sphere's bounds but not inside the sphere.
    {"BoundingBoxCornerIsNotAnOverlap", {0.9f, 0.9f, 10.9f}, 0.6f, ALL, Q::UseGlobal, {}},
    {"Empty", {0, 50, 0}, 3.0f, ALL, Q::UseGlobal, {}},
};

INSTANTIATE_TEST_SUITE_P(Physics, Overlap, ::testing::ValuesIn(SPHERES), [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsRay, HitsTheFaceOfALargeGroundExactly) {
    Runtime rt;
    AddBox(MakeObject("Ground", {0, -0.5f, 0}), {2000, 1, 2000});
    // Hits far from the centre of a box 2000 wide, where rounding in the hit point would show; the
    // top face is at y = 0.
    const auto hit = Physics::Raycast({300.3f, 1, 0.1f}, Vec3::Down, 5.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f);
}

TEST(PhysicsLayers, MatrixIsSymmetricAndRejectsOutOfRangeLayers) {
    Runtime rt;
    Physics::IgnoreLayerCollision(3, 7);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
    // Created before the call it observes, so that the message is captured.
    LogCapture log;
    // Masks have 32 bits, one for each layer, so 40 has no place in them.
    Physics::IgnoreLayerCollision(3, 40);
    EXPECT_TRUE(log.Contains("layers 3 and 40"));
}

TEST(PhysicsWorldLifetime, EachRuntimeStartsWithAFreshWorld) {
    {
        // Lives in its own block so that it is destroyed, with its gravity, layer settings and
        // box, before the second runtime is made.
        Runtime rt;
        Physics::SetGravity({0, -1, 0});
        Physics::IgnoreLayerCollision(1, 2);
        AddBox(MakeObject("Box", {0, 0, 0}), {1, 1, 1});
    }
    Runtime rt;
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(1, 2));
    // The first runtime's box stood at the origin and would be found here if it had survived.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 1.0f));
}

}  // namespace
}  // namespace ak::test
