#include <cmath>

#include <gtest/gtest.h>

#include "tests/game/world/SkyStage.h"

namespace ak::test {
namespace {

struct SkyCycle : SkyStage {};

// The moments of two full days with the default durations: day held 60 s, 121 steps of a
// second to night, night held 60 s, 121 steps back to day. Each hold starts at the frame the
// transition ended in, so the moments slip by under a frame a cycle.
TEST_F(SkyCycle, TwoFullDaysRaiseTheAnnouncementsAtTheirMoments) {
    Sky(true);
    Seconds(725.0f);
    struct Moment {
        const char* event;
        float time;
    };
    const Moment expected[] = {{"OnDay", 0}, {"OnAlmost", 144}, {"OnNight", 180}, {"OnAlmost", 240},
                               {"OnDay", 360}, {"OnAlmost", 504}, {"OnNight", 540}, {"OnAlmost", 600},
                               {"OnDay", 720}};
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].name, expected[i].event) << "announcement " << i;
        EXPECT_NEAR(events[i].time, expected[i].time, 0.11f) << expected[i].event << " #" << i;
    }
}

// What a player sees at moments of the cycle: the sky's blend, the ambient, the lamp.
TEST_F(SkyCycle, TheSkyAmbientAndLampsFollowTheCycle) {
    Sky(true);
    struct Sample {
        float time;
        float blend;
        float ambientRed;  // within 0.01
        bool lampOn;
        eDAY_STATE state;
    };
    // Ambient: 1 -> 0.41 geometrically, 2.5/120 of the rest a step (a first nudge at the day's start).
    const auto toward = [](float from, float to, int steps) {
        return to + (from - to) * std::pow(1.0f - 2.5f / 120.0f, static_cast<float>(steps));
    };
    const float dayStart = toward(1.0f, 0.41f, 1);
    const Sample samples[] = {
        {30, 0, dayStart, false, eDAY_STATE::DAY},
        {120.5f, 61.0f / 120, toward(dayStart, 0.41f, 61), false, eDAY_STATE::DAY},
        {143.5f, 84.0f / 120, toward(dayStart, 0.41f, 84), false, eDAY_STATE::DAY},
        {144.5f, 85.0f / 120, toward(dayStart, 0.41f, 85), true, eDAY_STATE::DAY},  // OnAlmost: lamps before full night
        {200, 1, 0.41f, true, eDAY_STATE::NIGHT},
        {240.5f, 119.0f / 120, toward(0.41f, 1.0f, 1), false, eDAY_STATE::NIGHT},  // first step to day: off
        {300, 60.0f / 120, toward(0.41f, 1.0f, 60), false, eDAY_STATE::NIGHT},
        {400, 0, toward(toward(0.41f, 1.0f, 121), 0.41f, 1), false, eDAY_STATE::DAY},
    };
    float now = 0.0f;
    for (const Sample& s : samples) {
        Seconds(s.time - now);
        now = s.time;
        EXPECT_NEAR(Blend(), s.blend, 1e-3f) << "at " << s.time << " s";
        EXPECT_NEAR(RenderSettings::Current().ambientLight.r, s.ambientRed, 0.01f) << "at " << s.time << " s";
        EXPECT_EQ(lamp->isOn(), s.lampOn) << "at " << s.time << " s";
        EXPECT_EQ(SkyManager::TimeState(), s.state) << "at " << s.time << " s";
    }
}

TEST_F(SkyCycle, WithTheCycleOffTheSceneStaysAtFullDay) {
    Sky(false);
    Seconds(400.0f);
    EXPECT_EQ(TimesOf("OnDay").size(), 1u);
    EXPECT_TRUE(TimesOf("OnAlmost").empty());
    EXPECT_TRUE(TimesOf("OnNight").empty());
    EXPECT_EQ(SkyManager::TimeState(), eDAY_STATE::DAY);
    EXPECT_EQ(Blend(), 0.0f);
    EXPECT_FALSE(lamp->isOn());
}

TEST_F(SkyCycle, WithoutASkyManagerTheStateIsNoneAndALampStaysOff) {
    {
        Runtime::ConstructionScope scope;
        AddLamp();
    }
    Frames(2);
    EXPECT_EQ(SkyManager::TimeState(), eDAY_STATE::NONE);
    EXPECT_FALSE(lamp->isOn());
}

TEST_F(SkyCycle, ALampEnabledAtNightIsOn) {
    Sky(true);
    Seconds(200.0f);
    StreetLamp* late = nullptr;
    {
        Runtime::ConstructionScope scope;
        late = &AddLamp();
    }
    Frames(1);
    EXPECT_TRUE(late->isOn());
}

// The dusk start of the command line: the steps run at once, announcements included, and the
// transition carries on a step a second from there.
TEST_F(SkyCycle, SkippingStepsOfTheTransitionCarriesOnFromThere) {
    Sky(true);
    Seconds(61.0f);  // the first step to night is done
    weather->SkipTransitionSteps(89);
    EXPECT_NEAR(Blend(), 90.0f / 120, 1e-4f);
    EXPECT_EQ(TimesOf("OnAlmost").size(), 1u);
    EXPECT_TRUE(lamp->isOn());
    Seconds(31.5f);
    EXPECT_EQ(SkyManager::TimeState(), eDAY_STATE::NIGHT);
    ASSERT_EQ(TimesOf("OnNight").size(), 1u);
    EXPECT_NEAR(TimesOf("OnNight")[0], 61.0f + 31.0f, 0.05f);
}

}  // namespace
}  // namespace ak::test
