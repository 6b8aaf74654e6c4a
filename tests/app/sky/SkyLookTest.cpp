/*
 * Checks two parts of the sky's look without a display: how FrameLights dims a directional light
 * as night comes on, and the triangles ColorGeometry makes for a streak of rain.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "app/render/ColorGeometry.h"
#include "app/render/LightSelection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Light.h"

namespace ak::test {
namespace {

TEST(SkyLook, ScenesSunsSetWithTheSky) {
    Runtime runtime;
    GameObject& o = GameObject::Create("Sun");
    Light& sun = o.AddComponent<Light>();
    sun.type = LightType::Directional;
    sun.intensity = 0.8f;
    FrameLights frame;
    struct Case {
        float night;
        float level;  // 0: no sun at all
    };
    // The sun's strength is its intensity times what is left of the day: at night 0.5 that is 0.8
    // * (1 - 0.5) = 0.4. The same FrameLights serves the three cases, so Gather must replace the
    // lights of the call before, not add to them.
    for (const Case c : {Case{0.0f, 0.8f}, Case{0.5f, 0.4f}, Case{1.0f, 0.0f}}) {
        frame.Gather({&sun}, c.night);
        if (c.level == 0.0f) {
            EXPECT_TRUE(frame.directional.empty()) << "no sun by night, nor a default one";
            continue;
        }
        ASSERT_EQ(frame.directional.size(), 1u) << c.night;
        EXPECT_NEAR(frame.directional[0].color.x, c.level, 1e-5f) << c.night;
    }
}

// A drop falling straight down seen from the side: a band from the drop back up along its fall,
// as wide as the drop, across the line of sight.
TEST(SkyLook, RainIsDrawnAsStreaksAlongItsFall) {
    ColorGeometry g;
    const Vector3 head(0, 5, 0);
    g.AddStreak(head, {0, -14, 0}, 0.05f, 0.04f, Color::White(), {0, 5, -10});
    // Six vertices are the two triangles of one band.
    ASSERT_EQ(g.triangles().size(), 6u);
    float top = -1e9f, bottom = 1e9f, left = 1e9f, right = -1e9f;
    for (const ColorVertex& v : g.triangles()) {
        top = std::max(top, v.position.y);
        bottom = std::min(bottom, v.position.y);
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        EXPECT_NEAR(v.position.z, 0.0f, 1e-5f) << "facing the eye";
    }
    // The tail is the speed times the 0.05 s streak time: 14 * 0.05 = 0.7 above the head at 5.
    EXPECT_NEAR(top, 5.7f, 1e-4f) << "the tail trails back up along the fall";
    EXPECT_NEAR(bottom, 5.0f, 1e-4f);
    EXPECT_NEAR(right - left, 0.04f, 1e-5f);
    g.Clear();
    // The eye is now straight above the drop, so the fall and the line of sight are parallel and
    // no direction across both exists to give the band its width.
    g.AddStreak(head, {0, -14, 0}, 0.05f, 0.04f, Color::White(), {0, 20, 0});
    EXPECT_TRUE(g.triangles().empty()) << "seen end on from above: nothing to draw";
}

}  // namespace
}  // namespace ak::test
