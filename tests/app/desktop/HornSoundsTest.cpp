#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "app/audio/ClipSynth.h"

namespace ak {
namespace {

constexpr int RATE = 22050;
constexpr int FRAME = RATE / 100;  // 10 ms

std::vector<float> Clip(const std::string& name) { return ClipSynth::Make(name, RATE); }

// Loudness every 10 ms.
std::vector<float> Loudness(const std::vector<float>& s) {
    std::vector<float> out;
    for (std::size_t at = 0; at + FRAME <= s.size(); at += FRAME) {
        float sum = 0.0f;
        for (std::size_t i = at; i < at + FRAME; ++i) sum += s[i] * s[i];
        out.push_back(std::sqrt(sum / FRAME));
    }
    return out;
}

// Stretches of sound, as [first, last) frames, split where the loudness dips below a fifth of
// its peak for at least 20 ms.
std::vector<std::pair<std::size_t, std::size_t>> Notes(const std::vector<float>& s) {
    const std::vector<float> loud = Loudness(s);
    const float floor = 0.2f * *std::max_element(loud.begin(), loud.end());
    std::vector<std::pair<std::size_t, std::size_t>> notes;
    std::size_t quiet = 2, start = 0;
    for (std::size_t f = 0; f <= loud.size(); ++f) {
        const bool on = f < loud.size() && loud[f] > floor;
        if (on && quiet >= 2) start = f;
        if (!on && quiet == 0 && f > start) notes.emplace_back(start, f);
        quiet = on ? 0 : quiet + 1;
    }
    return notes;
}

float Power(const std::vector<float>& s, std::size_t from, std::size_t to, float freq) {
    const float w = 2.0f * std::numbers::pi_v<float> * freq / RATE;
    const float c = 2.0f * std::cos(w);
    float a = 0.0f, b = 0.0f;
    for (std::size_t i = from; i < to; ++i) {
        const float n = s[i] + c * a - b;
        b = a;
        a = n;
    }
    return a * a + b * b - c * a * b;
}

// The strongest semitone between 130 Hz and 1.4 kHz in the samples [from, to), as a MIDI number.
int Pitch(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int best = 0;
    float bestPower = -1.0f;
    for (int midi = 48; midi <= 88; ++midi) {
        const float p = Power(s, from, to, 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f));
        if (p > bestPower) {
            bestPower = p;
            best = midi;
        }
    }
    return best;
}

std::vector<int> Melody(const std::vector<float>& s) {
    std::vector<int> pitches;
    for (const auto& [first, last] : Notes(s)) {
        // The middle of the note: clear of the attack and the release.
        const std::size_t a = first * FRAME, b = last * FRAME, pad = (b - a) / 4;
        pitches.push_back(Pitch(s, a + pad, b - pad));
    }
    return pitches;
}

// Every telolet horn plays a tune of its own: several notes on at least three pitches, and no two
// horns the same tune.
TEST(HornSounds, EachTeloletHornPlaysItsOwnTuneOfSeveralNotes) {
    std::set<std::vector<int>> tunes;
    for (int n = 1; n <= 8; ++n) {
        const std::vector<int> melody = Melody(Clip("telolet_" + std::to_string(n)));
        const std::set<int> pitches(melody.begin(), melody.end());
        EXPECT_GE(melody.size(), 6u) << "telolet_" << n;
        EXPECT_GE(pitches.size(), 3u) << "telolet_" << n;
        EXPECT_TRUE(tunes.insert(melody).second) << "telolet_" << n << " plays the tune of an earlier horn";
    }
}

// Ordinary horns differ by their chord or their number of blasts.
TEST(HornSounds, EachOrdinaryHornSoundsDifferent) {
    std::set<std::pair<int, std::size_t>> horns;
    for (int n = 1; n <= 6; ++n) {
        const std::vector<float> s = Clip("horn_" + std::to_string(n));
        const auto blasts = Notes(s);
        ASSERT_FALSE(blasts.empty()) << "horn_" << n;
        const int pitch = Pitch(s, blasts[0].first * FRAME, blasts[0].second * FRAME);
        EXPECT_TRUE(horns.insert({pitch, blasts.size()}).second) << "horn_" << n << " sounds like an earlier horn";
    }
    EXPECT_EQ(Clip("horn_7"), Clip("horn_1")) << "numbers wrap round the family";
}

// How alike two loudness curves are, 1 for the same shape.
float Alike(const std::vector<float>& a, const std::vector<float>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    float ab = 0.0f, aa = 0.0f, bb = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return ab / std::sqrt(aa * bb);
}

// The children's calling and their three cheers are shaped differently in time, and the calling
// loops without a click: it starts and ends quiet.
TEST(HornSounds, TheChildrenCallAndCheerInDifferentWays) {
    const std::vector<std::string> names{"bocah_call", "cheer_1", "cheer_2", "cheer_3"};
    std::vector<std::vector<float>> curves;
    for (const std::string& name : names) curves.push_back(Loudness(Clip(name)));
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) EXPECT_LT(Alike(curves[i], curves[j]), 0.9f) << names[i] << " and " << names[j];
    }
    const std::vector<float> call = Clip("bocah_call");
    EXPECT_LT(std::abs(call.front()), 0.01f);
    EXPECT_LT(*std::max_element(curves[0].end() - 5, curves[0].end()), 0.01f) << "the last 50 ms of the loop are quiet";
    EXPECT_GE(Notes(call).size(), 3u) << "om, te-lo-let, om";
}

}  // namespace
}  // namespace ak
