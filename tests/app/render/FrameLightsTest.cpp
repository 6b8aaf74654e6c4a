// The lights a draw is given: the nearest point and spot lights that reach its box, a bounded
// number of them, and the sun.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "app/render/LightSelection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Light.h"

namespace ak::test {
namespace {

// The light's direction comes from its object's rotation, which a test sets afterwards. An
// intensity of 0 stands for a lamp that is off.
Light& AddLight(LightType type, const Vector3& at, float range = 10.0f, float intensity = 1.0f) {
    GameObject& o = GameObject::Create("Lamp");
    o.transform().SetPosition(at);
    Light& l = o.AddComponent<Light>();
    l.type = type;
    l.range = range;
    l.intensity = intensity;
    return l;
}

std::vector<Light*> All(std::initializer_list<Light*> lights) { return lights; }

// Lamps are added from x = 120 down to -120, so the order of adding is not the order of distance
// and Nearest has to sort them.
TEST(FrameLights, NearestLightsThatReachTheBoxFirstAndNoMoreThanTheLimit) {
    Runtime runtime;
    std::vector<Light*> lights;
    // Street lamps every 10 m along a road, each reaching 45 m: the nine within 40 m of the box
    // at x = 0 reach it.
    for (int i = 12; i >= -12; --i) lights.push_back(&AddLight(LightType::Point, {10.0f * static_cast<float>(i), 5, 0}, 45.0f));
    lights.push_back(&AddLight(LightType::Point, {0, 5, 0}, 45.0f, 0.0f));  // switched off
    FrameLights frame;
    frame.Gather(lights);
    std::vector<int> chosen;
    frame.Nearest(Bounds({0, 0, 0}, {4, 2, 4}), chosen);
    // Nine lamps reach the box, so this holds only while the limit is nine or less; a higher limit
    // needs more lamps here.
    ASSERT_EQ(chosen.size(), FrameLights::MAX_PER_DRAW);
    float last = 0.0f;
    for (int i : chosen) {
        // The chosen values are indices into frame.local. Comparing x is enough, as the lamps
        // share the same y and z.
        const float d = std::abs(frame.local[static_cast<std::size_t>(i)].position.x);
        EXPECT_GE(d, last) << "nearest first";
        EXPECT_LE(d, 40.0f) << "only lamps that reach the box";
        last = d;
    }
    // The vector still holds the first answer, so Nearest must empty it even when it finds
    // nothing.
    frame.Nearest(Bounds({0, 0, 500}, {4, 2, 4}), chosen);
    EXPECT_TRUE(chosen.empty()) << "no lamp reaches a box 500 m away";
}

TEST(FrameLights, SpotLightsKeepTheirConeAndDirection) {
    Runtime runtime;
    Light& head = AddLight(LightType::Spot, {0, 1, 0}, 30.0f);
    head.spotAngle = 60.0f;
    head.transform().SetEulerAngles({20, 0, 0});
    FrameLights frame;
    frame.Gather(All({&head}));
    ASSERT_EQ(frame.local.size(), 1u);
    // spotAngle is the full opening, so 60 degrees is stored as the cosine of the half angle 30,
    // about 0.866.
    EXPECT_NEAR(frame.local[0].cosCone, std::cos(glm::radians(30.0f)), 1e-5f);
    EXPECT_LT(frame.local[0].direction.y, 0.0f) << "pitched down towards the road";
    Light& bulb = AddLight(LightType::Point, {0, 1, 0});
    frame.Gather(All({&bulb}));
    // No cosine is below -1, so a cone test against this value passes in every direction.
    // Gathering again must also replace the spot at index 0.
    EXPECT_LT(frame.local[0].cosCone, -1.0f) << "a point light lights all round";
}

TEST(FrameLights, TheSunIsTheScenesOrADefaultThatNightDims) {
    Runtime runtime;
    FrameLights frame;
    frame.Gather({});
    ASSERT_EQ(frame.directional.size(), 1u) << "a scene without a sun gets a default one";
    frame.Gather({}, 0.5f);
    ASSERT_EQ(frame.directional.size(), 1u);
    // At 0.5 the default sun's red is 0.85 × 0.5 = 0.425; at 1 the sun is dropped from the list
    // altogether.
    EXPECT_NEAR(frame.directional[0].color.x, 0.85f * 0.5f, 1e-5f) << "dimmed as the sky turns to night";
    frame.Gather({}, 1.0f);
    EXPECT_TRUE(frame.directional.empty()) << "no default sun by night";
    Light& moon = AddLight(LightType::Directional, {0, 0, 0}, 0.0f, 0.0f);
    // The directional light is in the scene but has no intensity: it adds no entry, yet still
    // keeps the default sun away.
    frame.Gather(All({&moon}));
    EXPECT_TRUE(frame.directional.empty()) << "a dark sun is night, not a reason for a default";
    moon.intensity = 0.3f;
    moon.color = {0.5f, 0.6f, 1.0f, 1.0f};
    frame.Gather(All({&moon}));
    ASSERT_EQ(frame.directional.size(), 1u);
    // The stored colour is already multiplied by intensity: blue 1.0 × 0.3 = 0.3.
    EXPECT_NEAR(frame.directional[0].color.z, 0.3f, 1e-6f);
}

}  // namespace
}  // namespace ak::test
