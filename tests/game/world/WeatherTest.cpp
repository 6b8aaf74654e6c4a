/*
 * Runs whole storms in simulated time on the sky that SkyStage builds and checks their stages: the
 * wait, clouding over, heavy rain and clearing. Most tests build the sky, let a frame pass and
 * choose high quality, which starts the wait for a storm, then step the runtime until a stage is
 * reached. The stages are seen through the static IsRaining flag, which is already set while it
 * clouds over, and through the recorded OnRaining and OnSunny events. Further tests cover quality
 * changes, the day-night cycle, lamps enabled late, a change of scene and reuse of the pooled
 * rain.
 */
#include <gtest/gtest.h>

#include "game/infra/ObjectPool.h"
#include "tests/game/world/SkyStage.h"

namespace ak::test {
namespace {

using Kind = RecordingAudioBackend::Kind;

// Adds waits for the stages of a storm. Each steps 0.02 s at a time and returns the time taken; a
// result at or above the limit means that the stage never came.
struct Weather : SkyStage {
    // Runs until clouding has started, at most `limit` seconds; the time it took.
    float UntilStorm(float limit) {
        float t = 0.0f;
        while (!WeatherManager::IsRaining && t < limit) {
            rt.Tick(0.02f);
            t += 0.02f;
        }
        return t;
    }
    // Runs until an OnRaining that no earlier call has accounted for, at most `limit` seconds. One
    // that came since the last call ends the wait at once with 0, and a second storm in the same
    // test needs a second event.
    float UntilRain(float limit) {
        float t = 0.0f;
        while (TimesOf("OnRaining").size() == raining_ && t < limit) {
            rt.Tick(0.02f);
            t += 0.02f;
        }
        raining_ = TimesOf("OnRaining").size();
        return t;
    }
    // The particle system of the rain now held by the weather manager, or null when it holds none;
    // the cast keeps a null pointer null, so one check is enough.
    ParticleSystem* Drops() const {
        RainParticleController* r = static_cast<RainParticleController*>(weather->rain.Get());
        return r ? r->particle.Get() : nullptr;
    }

private:
    // How many OnRaining events had been recorded when UntilRain last returned.
    std::size_t raining_ = 0;
};

TEST_F(Weather, AStormAtHighQualityRunsFromCloudingToClearSky) {
    Sky(false);
    Frames(1);
    ChooseQuality(2);
    // The wait counts from the choice of high quality, not from the building of the scene.
    EXPECT_NEAR(UntilStorm(100.0f), 60.0f, 0.05f);
    EXPECT_EQ(sun->intensity, 0.0f) << "the sun goes dark the moment clouding starts";
    EXPECT_FALSE(lamp->isOn()) << "clouding alone does not light the lamps";

    // From the day's white to within 0.1 of the rain's 0.2 at a rate of 0.1: about 21 s.
    EXPECT_NEAR(UntilRain(60.0f), 21.0f, 0.5f);
    EXPECT_EQ(sound->Count(Kind::Start, "Rain"), 1);
    EXPECT_TRUE(lamp->isOn()) << "heavy rain lights the lamps by day";
    ParticleSystem* drops = Drops();
    ASSERT_NE(drops, nullptr);
    // The rain hangs on the bus and travels with it, 10 units up and 5.5 along the bus's z axis.
    EXPECT_EQ(drops->transform().parent(), &vehicle->transform());
    EXPECT_TRUE(Vec3::Approximately(drops->transform().localPosition(), {0, 10, 5.5f}, 1e-4f));
    EXPECT_GE(weather->rainDuration, 29.0f);
    EXPECT_LT(weather->rainDuration, 60.0f);
    EXPECT_GT(Blend(), 0.85f) << "the storm darkens the sky";

    // Shorter than the least rainDuration accepted above, 29 s.
    Seconds(25.0f);
    EXPECT_GT(drops->emissionRateOverTime, 250.0f) << "the rain has faded in";
    EXPECT_GE(sound->Count(Kind::Start, "Thunder"), 1);

    UntilClear(200.0f);
    // UntilClear also returns when its limit runs out, so the flag itself has to be checked.
    EXPECT_FALSE(WeatherManager::IsRaining);
    EXPECT_EQ(sun->intensity, 0.9f) << "the sun is back the moment the sky is clear";
    EXPECT_EQ(sound->Count(Kind::Stop, "Rain"), 1);
    EXPECT_FALSE(lamp->isOn()) << "by day the lamps go off with the clear sky";
    EXPECT_EQ(TimesOf("OnSunny").size(), 1u);
    EXPECT_LT(Blend(), 0.15f);

    Seconds(10.0f);
    EXPECT_FALSE(drops->gameObject().activeInHierarchy()) << "faded out and back in the pool";
    // The pool counts by template: the one instance made from rainTemplate is resting there again.
    EXPECT_EQ(ObjectPool::Count(*rainTemplate), 1);
    const int thunders = sound->Count(Kind::Start, "Thunder");
    Seconds(60.0f);
    EXPECT_EQ(sound->Count(Kind::Start, "Thunder"), thunders) << "no thunder once the sky is clear";
}

TEST_F(Weather, ThunderSoundsAndFlashesAfterCloudingStarts) {
    Sky(false);
    Frames(1);
    ChooseQuality(2);
    UntilStorm(100.0f);
    // -1 stands for no thunder heard yet; if none comes, the lower bound below fails on it.
    float firstThunder = -1.0f, flash = 0.0f;
    for (float t = 0.0f; t < 10.0f; t += 0.02f) {
        rt.Tick(0.02f);
        if (firstThunder < 0.0f && sound->Count(Kind::Start, "Thunder") > 0) firstThunder = t;
        // A flash rises and falls between checks, so the highest value of the ten seconds is kept.
        flash = std::max(flash, RenderSettings::Current().flash);
    }
    EXPECT_GE(firstThunder, 4.9f);
    EXPECT_LE(firstThunder, 9.1f);
    EXPECT_GT(flash, 0.5f) << "the screen flashes with the thunder";
    Seconds(2.0f);
    EXPECT_EQ(RenderSettings::Current().flash, 0.0f) << "and goes back to normal";
}

// The parameter is the number ChooseQuality takes: 0 for low, 1 for medium.
struct WeatherAtQuality : Weather, ::testing::WithParamInterface<int> {};

TEST_P(WeatherAtQuality, BelowHighNoStormStarts) {
    Sky(false);
    Frames(1);
    ChooseQuality(GetParam());
    // The full limit comes back only if no storm started, and 200 s is more than three times the
    // 60 s wait at high quality.
    EXPECT_GE(UntilStorm(200.0f), 200.0f);
}

INSTANTIATE_TEST_SUITE_P(LowAndMedium, WeatherAtQuality, ::testing::Values(0, 1));

TEST_F(Weather, ChoosingHighAgainRestartsTheWait) {
    Sky(false);
    Frames(1);
    ChooseQuality(2);
    Seconds(30.0f);
    // Half the wait is over by now. If it were merely paused or left running, the storm would come
    // 30 s after the second choice instead of 60.
    ChooseQuality(1);
    ChooseQuality(2);
    EXPECT_NEAR(UntilStorm(100.0f), 60.0f, 0.05f);
}

// Quality dropping during each stage of a storm: the storm runs to its end, and no later one
// starts.
struct QualityDrop : Weather, ::testing::WithParamInterface<float> {};

// The parameter is the time between the start of clouding and the drop to low quality.
TEST_P(QualityDrop, TheStormEndsAndNoneFollows) {
    Sky(false);
    Frames(1);
    ChooseQuality(2);
    UntilStorm(100.0f);
    Seconds(GetParam());
    // Makes sure the drop falls inside the storm; after its end the test would prove nothing.
    ASSERT_TRUE(WeatherManager::IsRaining);
    ChooseQuality(0);
    EXPECT_LT(UntilClear(200.0f), 200.0f);
    // Holds for the drop at 5 s too, well before heavy rain is due at about 21 s: a storm that is
    // still clouding over goes on to rain.
    EXPECT_EQ(TimesOf("OnRaining").size(), 1u);
    EXPECT_EQ(sound->Count(Kind::Stop, "Rain"), 1);
    EXPECT_GE(UntilStorm(1000.0f), 1000.0f) << "the next storm is never let start";
}

// Seconds after clouding started: while clouding over, in heavy rain.
INSTANTIATE_TEST_SUITE_P(Stages, QualityDrop, ::testing::Values(5.0f, 40.0f));

// A storm that begins at a moment of the cycle holds the sky's blend there; the transition goes
// on from it once the sky is clear.
struct StormMoment {
    float choose;  // when high quality is chosen: the storm starts 60 s later
    // The day-night blend, 0 at full day and 1 at full night, moving by 1/120 a step.
    float blendAtStorm;
    eDAY_STATE state;
};

// Runs the same storm from each moment listed below.
struct StormInCycle : Weather, ::testing::WithParamInterface<StormMoment> {};

TEST_P(StormInCycle, HoldsTheBlendAndTheCycleGoesOn) {
    const StormMoment c = GetParam();
    Sky(true);
    Seconds(c.choose);
    ChooseQuality(2);
    UntilStorm(100.0f);
    EXPECT_NEAR(weather->blend, c.blendAtStorm, 1e-4f);
    // Exact comparison is fine here, as the held moments are given as exactly 0 and 1.
    const bool midTransition = c.blendAtStorm > 0.0f && c.blendAtStorm < 1.0f;
    const std::size_t almost = TimesOf("OnAlmost").size();
    // Clouding over alone takes about 21 s, so more than 30 s shows that the storm ran on into
    // rain while the blend stood still.
    EXPECT_GT(UntilClear(300.0f), 30.0f);
    EXPECT_NEAR(weather->blend, c.blendAtStorm, 1e-4f) << "the day-night blend stood still";
    EXPECT_EQ(SkyManager::TimeState(), c.state);
    if (midTransition) {
        EXPECT_EQ(TimesOf("OnAlmost").size(), almost) << "nothing of the transition happened";
    }
    Seconds(2.0f);
    if (midTransition) {
        // Two seconds are about two steps; the tolerance accepts from half a step to three and a
        // half, since the storm may end anywhere between steps. The absolute value covers both
        // directions, as the blend falls on the way to day.
        EXPECT_NEAR(std::abs(weather->blend - c.blendAtStorm), 2.0f / 120, 1.5f / 120) << "the transition goes on";
    }
}

// The storm starts 60 s after the choice. Chosen at 60.5 it comes at 120.5: the steps began at 60,
// so 61 are done and the blend is 61/120. Chosen at 240.5 it comes at 300.5, 61 steps into the way
// back to day, which leaves 1 - 61/120 = 59/120.
INSTANTIATE_TEST_SUITE_P(Moments, StormInCycle,
                         ::testing::Values(StormMoment{340.5f, 0.0f, eDAY_STATE::DAY},        // day held, second day
                                           StormMoment{60.5f, 61.0f / 120, eDAY_STATE::DAY},  // half way to night
                                           StormMoment{140.5f, 1.0f, eDAY_STATE::NIGHT},      // night held
                                           StormMoment{240.5f, 59.0f / 120, eDAY_STATE::NIGHT}));  // half way to day

TEST_F(Weather, AtNightTheLampsStayOnThroughTheStorm) {
    Sky(true);
    Seconds(121.0f);
    ChooseQuality(2);
    UntilStorm(100.0f);  // at 181 s, in the night's hold
    EXPECT_TRUE(lamp->isOn());
    // By day the clear sky puts the lamps out. Here the state is still night when the storm ends,
    // so they have to stay on.
    UntilClear(300.0f);
    EXPECT_TRUE(lamp->isOn());
}

TEST_F(Weather, ALampEnabledInRainByDayWaitsForTheNextEvent) {
    Sky(false);
    Frames(1);
    ChooseQuality(2);
    UntilStorm(100.0f);
    UntilRain(60.0f);
    StreetLamp* late = nullptr;
    {
        Runtime::ConstructionScope scope;
        // AddLamp also points the fixture's `lamp` at the new post, so the new lamp is kept in a
        // variable of its own.
        late = &AddLamp();
    }
    Frames(1);
    // On being enabled the lamp goes by the time of day, not by the rain already falling, and it
    // missed the OnRaining that lit the other one.
    EXPECT_FALSE(late->isOn());
    UntilClear(200.0f);
    EXPECT_FALSE(late->isOn());
    // The next storm: OnRaining lights it.
    weather->ToggleWeather();
    // The first storm's event is already accounted for, so this waits for the second.
    UntilRain(60.0f);
    EXPECT_TRUE(late->isOn());
}

// A scene left during a storm leaves IsRaining set; the next scene's fresh manager clears the
// sky at its first clearing frame.
TEST_F(Weather, ASceneLeftInAStormClearsInTheNext) {
    Sky(false);
    Frames(1);
    ChooseQuality(2);
    UntilStorm(100.0f);
    // IsRaining is static and outlives the manager, so the storm is still marked as running with
    // nothing left to end it.
    Destroy(weather->gameObject());
    Frames(1);
    ASSERT_TRUE(WeatherManager::IsRaining);
    {
        Runtime::ConstructionScope scope;
        weather = &GameObject::Create("NextSky").AddComponent<WeatherManager>();
    }
    Frames(2);
    EXPECT_FALSE(WeatherManager::IsRaining);
    // The events are static as well, so the recorders set up by Sky also hear the new manager.
    EXPECT_EQ(TimesOf("OnSunny").size(), 1u);
    EXPECT_TRUE(weather->IsInvoking("ToggleWeather")) << "the next storm is scheduled";
}

TEST_F(Weather, ARainSystemHandedOutAgainFadesInFromZero) {
    Sky(false);
    Frames(1);
    ChooseQuality(2);
    UntilStorm(100.0f);
    UntilRain(60.0f);
    // The pointer stays good through the clearing because the pool keeps the instance instead of
    // destroying it.
    ParticleSystem* first = Drops();
    // Lets the emission rate climb, so that a rate left over from this first use would show in the
    // second.
    Seconds(20.0f);
    weather->ToggleWeather();  // clear at once
    Seconds(15.0f);
    // The instance must be back in the pool before the next storm asks for one, or the comparison
    // below would not test reuse.
    ASSERT_FALSE(first->gameObject().activeInHierarchy());
    // Toggling under a clear sky starts the clouding at once, without the 60 s wait.
    weather->ToggleWeather();
    UntilRain(60.0f);
    EXPECT_EQ(Drops(), first) << "the pool's instance again";
    EXPECT_LT(first->emissionRateOverTime, 10.0f);
    Seconds(20.0f);
    EXPECT_GT(first->emissionRateOverTime, 400.0f);
}

}  // namespace
}  // namespace ak::test
