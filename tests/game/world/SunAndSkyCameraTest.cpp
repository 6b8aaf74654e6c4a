#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/world/DayNightCycleManager.h"
#include "game/world/SkyCamManager.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

struct SunAndSkyCamera : GameFixture, ::testing::Test {};

// The sun turns a degree a frame about its own x axis, from shining straight down; its intensity
// follows its height above minPoint.
TEST_F(SunAndSkyCamera, TheSunTurnsEachFrameAndItsIntensityFollowsItsHeight) {
    DayNightCycleManager* cycle = nullptr;
    Light* sun = nullptr;
    {
        Runtime::ConstructionScope scope;
        GameObject& o = GameObject::Create("Sun");
        o.transform().SetLocalEulerAngles({90, 0, 0});  // +Z straight down
        sun = &o.AddComponent<Light>();
        sun->type = LightType::Directional;
        cycle = &o.AddComponent<DayNightCycleManager>();
        cycle->daySpeed = {1, 0, 0};
        cycle->minIntensity = 0.1f;
        cycle->maxIntensity = 1.1f;
        cycle->minPoint = 0.5f;
    }
    struct Sample {
        int frames;  // frames in all
        float intensity;
    };
    // After n frames the sun is 90 + n degrees about x: downward share cos(n).
    const Sample samples[] = {{1, 0.1f + 1.0f * (std::cos(glm::radians(1.0f)) - 0.5f) / 0.5f},
                              {30, 0.1f + 1.0f * (std::cos(glm::radians(30.0f)) - 0.5f) / 0.5f},
                              {60, 0.1f},    // at minPoint
                              {120, 0.1f}};  // below the horizon
    int done = 0;
    for (const Sample& s : samples) {
        Frames(s.frames - done, 0.05f);  // the turn is per frame, whatever the frame time
        done = s.frames;
        EXPECT_NEAR(sun->intensity, s.intensity, 2e-3f) << "after " << s.frames << " frames";
    }
    cycle->SetAtmosphereThickness(0.7f);
    EXPECT_FLOAT_EQ(RenderSettings::Current().skybox->GetFloat("_AtmosphereThickness"), 0.7f);
}

TEST_F(SunAndSkyCamera, TheSkyCameraTakesItsTargetsRotation) {
    GameObject* target = nullptr;
    GameObject* skyCam = nullptr;
    {
        Runtime::ConstructionScope scope;
        target = &GameObject::Create("MainCamera");
        skyCam = &GameObject::Create("SkyCam");
        skyCam->AddComponent<SkyCamManager>().target = target;
    }
    target->transform().SetPositionAndRotation({5, 2, 1}, Quat::Euler(10, 70, 0));
    Frames(1);
    EXPECT_NEAR(glm::dot(skyCam->transform().rotation(), target->transform().rotation()), 1.0f, 1e-5f);
    EXPECT_TRUE(Vec3::Approximately(skyCam->transform().position(), {0, 0, 0}, 1e-5f)) << "only the turn";
}

}  // namespace
}  // namespace ak::test
