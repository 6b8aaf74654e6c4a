#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/audio/ClipSynth.h"
#include "app/audio/EngineHum.h"
#include "engine/core/Runtime.h"
#include "packages/audio/AudioLibrary.h"

namespace ak {
namespace {

constexpr int RATE = 44100;

float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

// Every clip the game's items name has a recipe of its own (no fallback beep), is heard, stays
// within full scale and lasts about as long as the item plays it.
TEST(ClipSynth, EveryItemClipIsMadeAndAudible) {
    Runtime rt;
    const std::optional<AudioLibrary> library = AudioLibrary::LoadDefault();
    ASSERT_TRUE(library);
    for (const AudioItem& item : library->Items()) {
        for (const std::string& clip : item.clips) {
            EXPECT_TRUE(ClipSynth::HasRecipe(clip)) << clip;
            const std::vector<float> samples = ClipSynth::Make(clip, RATE);
            const float seconds = static_cast<float>(samples.size()) / RATE;
            EXPECT_GT(Peak(samples), 0.05f) << clip;
            EXPECT_LE(Peak(samples), 1.0f) << clip;
            if (!item.loop) {
                EXPECT_NEAR(seconds, item.length, 0.05f) << clip;
            }
        }
    }
}

TEST(ClipSynth, NumberedFamiliesDifferAndRepeat) {
    EXPECT_NE(ClipSynth::Make("telolet_1", RATE), ClipSynth::Make("telolet_2", RATE));
    EXPECT_NE(ClipSynth::Make("horn_1", RATE), ClipSynth::Make("horn_6", RATE));
    EXPECT_EQ(ClipSynth::Make("cheer_2", RATE), ClipSynth::Make("cheer_2", RATE));
    EXPECT_FALSE(ClipSynth::HasRecipe("not_a_clip"));
    EXPECT_GT(Peak(ClipSynth::Make("not_a_clip", RATE)), 0.05f);
}

TEST(EngineHum, PitchFollowsEngineSpeed) {
    EXPECT_FLOAT_EQ(EngineHum::FrequencyOf(700.0f), 35.0f);
    EXPECT_FLOAT_EQ(EngineHum::FrequencyOf(2600.0f), 130.0f);
}

}  // namespace
}  // namespace ak
