/*
 * Plays sources on a crossing object frame by frame and checks when they count as playing, how far
 * their time has run and what is logged when they refuse. Clip lengths come from the shared
 * AudioSources list, which also holds the enabled sources. Frames last 0.1 s, so times follow from
 * the number of ticks.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace ak::test {
namespace {

class CrossingBell : public ::testing::Test {
protected:
    Runtime rt;
    GameObject& crossing = GameObject::Create("crossing");
    AudioSource& bell = AddSource(crossing, "bell");

    static AudioSource& AddSource(GameObject& o, const std::string& clip) {
        auto& s = o.AddComponent<AudioSource>();
        s.clip = clip;
        // Cleared only after the component was added to an active object; the start on enabling is
        // harmless until then because no clip was set at that moment.
        s.playOnAwake = false;
        return s;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) rt.Tick(0.1f);
    }
};

TEST_F(CrossingBell, AOneShotClipEndsAfterItsKnownLength) {
    AudioSources::Current().SetClipLength("bell", 0.45f);
    bell.Play();
    // Four frames reach 0.4 s, short of 0.45; the fifth reaches 0.5 and ends the clip.
    Run(4);
    EXPECT_TRUE(bell.isPlaying());
    Run(1);
    EXPECT_FALSE(bell.isPlaying());
}

TEST_F(CrossingBell, ALoopOrAClipOfUnknownLengthPlaysUntilStopped) {
    AudioSources::Current().SetClipLength("bell", 0.45f);
    bell.loop = true;
    bell.Play();
    Run(10);
    EXPECT_TRUE(bell.isPlaying());
    // One second holds two full passes of 0.45 s, which leaves 0.1 s into the third.
    EXPECT_NEAR(bell.time(), 0.1f, 1e-4f);
    // The clip is swapped while the source plays. No length is known for the new one, so even
    // without looping only Stop ends it.
    bell.clip = "unmeasured";
    bell.loop = false;
    Run(10);
    EXPECT_TRUE(bell.isPlaying());
    bell.Stop();
    EXPECT_FALSE(bell.isPlaying());
}

TEST_F(CrossingBell, SoundRunsOnWhileTheGameIsPaused) {
    bell.Play();
    Time::SetTimeScale(0.0f);
    Run(3);
    EXPECT_NEAR(bell.time(), 0.3f, 1e-4f);
}

TEST_F(CrossingBell, PlayingAgainRestartsTheClip) {
    bell.Play();
    Run(2);
    bell.Play();
    EXPECT_EQ(bell.time(), 0.0f);
    // A restart counts as a play of its own.
    EXPECT_EQ(bell.playCount(), 2u);
}

TEST_F(CrossingBell, DisablingStopsTheSourceAndTakesItOffTheList) {
    AudioSource& horn = AddSource(GameObject::Create("bus"), "telolet");
    // Neither source has played yet: the list holds enabled sources, not sounding ones.
    EXPECT_EQ(AudioSources::Current().Enabled(), (std::vector<Ref<AudioSource>>{bell, horn}));
    bell.Play();
    crossing.SetActive(false);
    EXPECT_FALSE(bell.isPlaying());
    EXPECT_EQ(AudioSources::Current().Enabled(), std::vector<Ref<AudioSource>>{horn});
    LogCapture log;
    bell.Play();
    EXPECT_FALSE(bell.isPlaying());
    EXPECT_EQ(log.Count("AudioSource on 'crossing': cannot play while disabled or inactive"), 1);
}

TEST_F(CrossingBell, PlayOnAwakeStartsWhenEnabled) {
    auto& cheer = crossing.AddComponent<AudioSource>();
    EXPECT_FALSE(cheer.isPlaying()) << "no clip, nothing to start";
    cheer.clip = "cheer";
    cheer.SetEnabled(false);
    // Enabling again is what starts the sound; setting the clip alone does not.
    cheer.SetEnabled(true);
    EXPECT_TRUE(cheer.isPlaying());
}

TEST_F(CrossingBell, VolumeStaysWithinZeroAndOne) {
    bell.SetVolume(1.7f);
    EXPECT_EQ(bell.volume(), 1.0f);
    bell.SetVolume(-0.5f);
    EXPECT_EQ(bell.volume(), 0.0f);
}

TEST_F(CrossingBell, PlayingWithoutAClipIsReported) {
    bell.clip.clear();
    LogCapture log;
    bell.Play();
    EXPECT_FALSE(bell.isPlaying());
    EXPECT_EQ(log.Count("nothing to play, no clip is set"), 1);
}

}  // namespace
}  // namespace ak::test
