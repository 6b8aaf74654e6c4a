/*
 * Plays named clips on an Animation component in steps of 0.1 s and checks when they end. Clips
 * have only a name and a length here, so the tests ask which clip is playing, not what it moves.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace ak::test {
namespace {

class ClipPlayer : public ::testing::Test {
protected:
    Runtime rt;
    GameObject& icon = GameObject::Create("giftIcon");
    Animation& animation = icon.AddComponent<Animation>();

    ClipPlayer() {
        animation.clip = "Wiggle";
        animation.clips = {"Wiggle", "Pop"};
        // Lengths go with clips by index: Wiggle lasts 0.5 s, and Pop has no entry, so it falls
        // back to one second.
        animation.clipLengths = {0.5f};
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) rt.Tick(0.1f);
    }
};

TEST_F(ClipPlayer, AOneShotClipPlaysForItsLength) {
    EXPECT_TRUE(animation.Play());
    // Four frames make 0.4 s and two more 0.6 s, which keeps both checks clear of the end at 0.5
    // s, where rounding could decide.
    Run(4);
    EXPECT_TRUE(animation.IsPlaying("Wiggle"));
    EXPECT_FALSE(animation.IsPlaying("Pop"));
    Run(2);
    EXPECT_FALSE(animation.isPlaying());
}

TEST_F(ClipPlayer, AClipWithoutALengthLastsOneSecond) {
    animation.Play("Pop");
    Run(9);
    EXPECT_TRUE(animation.IsPlaying("Pop"));
    Run(2);
    EXPECT_FALSE(animation.isPlaying());
}

TEST_F(ClipPlayer, ALoopPlaysUntilStoppedOrDisabled) {
    animation.loop = true;
    animation.Play();
    // Two seconds are four times the length of Wiggle, so only the loop can keep it playing.
    Run(20);
    EXPECT_TRUE(animation.isPlaying());
    animation.Stop();
    EXPECT_FALSE(animation.isPlaying());
    animation.Play();
    icon.SetActive(false);
    EXPECT_FALSE(animation.isPlaying());
}

TEST_F(ClipPlayer, AnUnknownClipIsReportedAndNothingPlays) {
    LogCapture log;
    EXPECT_FALSE(animation.Play("Spin"));
    EXPECT_EQ(log.Count("no clip 'Spin'"), 1);
    EXPECT_FALSE(animation.isPlaying());
}

}  // namespace
}  // namespace ak::test
