/*
 * Checks ray casts against a box, a sphere and a capsule centred on the origin, using a table of
 * cases. Each row of CASES holds a cast bound to one shape, a ray, and the expected hit distance
 * and normal, or nullopt for a miss. A single test body runs once per row and normalizes the
 * direction first, so a row may give a direction of any non-zero length.
 */
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "engine/physics/internal/RayShapes.h"

namespace ak::test {
namespace {

using Cast = std::function<std::optional<rays::Hit>(const Vector3& origin, const Vector3& direction)>;

struct ShapeRayCase {
    const char* name;
    Cast cast;
    Vector3 origin;
    Vector3 direction;
    std::optional<float> distance;
    Vector3 normal;
};

class ShapeRay : public ::testing::TestWithParam<ShapeRayCase> {};

TEST_P(ShapeRay, HitsTheSurfaceFromOutsideOnly) {
    const ShapeRayCase& c = GetParam();
    const auto hit = c.cast(c.origin, Vec3::Normalized(c.direction));
    // ASSERT, not EXPECT: if only the cast reported a hit, going on would dereference an empty
    // c.distance below.
    ASSERT_EQ(hit.has_value(), c.distance.has_value());
    if (!hit) return;
    EXPECT_NEAR(hit->distance, *c.distance, 1e-4f);
    EXPECT_TRUE(Vec3::Approximately(hit->normal, c.normal, 1e-4f));
}

// The reach of each cast. BoxBeyondLength starts at y = 13, which is 11 above the top face at y =
// 2, so it must miss.
constexpr float LENGTH = 10.0f;
// A 2 x 4 x 2 box, a sphere of radius 1, and a capsule of radius 1 along Z from z = -2 to 2.
const Cast BOX = [](const Vector3& o, const Vector3& d) { return rays::Box(o, d, LENGTH, {1, 2, 1}); };
const Cast SPHERE = [](const Vector3& o, const Vector3& d) { return rays::Sphere(o, d, LENGTH, 1.0f); };
const Cast CAPSULE = [](const Vector3& o, const Vector3& d) { return rays::Capsule(o, d, LENGTH, 1.0f, 2.0f, 2); };

// BoxSlantedOntoSide goes 2 along x to reach the face at x = -1 while rising 1, so its distance is
// sqrt(4 + 1) = 2 * sqrt(1.25). In CapsuleCapIsRound the cap at x = 0.8 stands sqrt(1 - 0.64) =
// 0.6 beyond z = 2, so the ray from z = 6 stops at 2.6 after 3.4.
const ShapeRayCase CASES[] = {
    {"BoxFace", BOX, {0, 5, 0}, {0, -1, 0}, 3.0f, Vec3::Up},
    {"BoxSlantedOntoSide", BOX, {-3, 0, 0}, {1, 0.5f, 0}, 2.0f * std::sqrt(1.25f), Vec3::Left},
    {"BoxParallelOutside", BOX, {0, 3, 0}, {1, 0, 0}, std::nullopt, {}},
    {"BoxFromInside", BOX, {0, 0, 0}, {1, 0, 0}, std::nullopt, {}},
    {"BoxBehind", BOX, {0, 5, 0}, {0, 1, 0}, std::nullopt, {}},
    {"BoxBeyondLength", BOX, {0, 13, 0}, {0, -1, 0}, std::nullopt, {}},
    {"Sphere", SPHERE, {0, 0, -4}, {0, 0, 1}, 3.0f, Vec3::Back},
    {"SphereGrazed", SPHERE, {0.999f, 0, -4}, {0, 0, 1}, 4.0f - std::sqrt(1.0f - 0.999f * 0.999f), {0.999f, 0, -std::sqrt(1.0f - 0.999f * 0.999f)}},
    {"SphereMissed", SPHERE, {1.01f, 0, -4}, {0, 0, 1}, std::nullopt, {}},
    {"SphereFromInside", SPHERE, {0, 0, 0.5f}, {0, 0, 1}, std::nullopt, {}},
    {"CapsuleSide", CAPSULE, {4, 0, 1.5f}, {-1, 0, 0}, 3.0f, Vec3::Right},
    {"CapsuleCap", CAPSULE, {0, 0, 6}, {0, 0, -1}, 3.0f, Vec3::Forward},
    {"CapsuleCapIsRound", CAPSULE, {0.8f, 0, 6}, {0, 0, -1}, 3.4f, {0.8f, 0, 0.6f}},
    {"CapsuleFromInsideCap", CAPSULE, {0, 0, 2.5f}, {0, 1, 0}, std::nullopt, {}},
};

INSTANTIATE_TEST_SUITE_P(Physics, ShapeRay, ::testing::ValuesIn(CASES), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ak::test
