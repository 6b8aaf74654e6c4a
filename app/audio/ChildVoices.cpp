/*
 * Synthesises singing and clapping children into a buffer of mono samples. A phrase is a table of
 * Sounds; Group has it sung several times with small random differences, and Sing adds each voice
 * to the same buffer. Since voices and claps pile up, the buffer has to start silent and Normalise
 * has to come last. The random draws come from SynthNoise, with seeds that are fixed or derived
 * from the cheer's number.
 */
#include "app/audio/ChildVoices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>

#include "app/audio/SynthNoise.h"

namespace ak {
namespace {

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
constexpr float PI = std::numbers::pi_v<float>;

// Vowel resonances of a child's voice, Hz.
struct Vowel {
    float f1, f2, f3;
};
constexpr Vowel A{1000, 1650, 3300};
constexpr Vowel E{600, 2500, 3500};
constexpr Vowel I{420, 3000, 3800};
constexpr Vowel O{600, 1000, 3000};
constexpr Vowel M{320, 1300, 2700};  // humming through the nose
constexpr Vowel L{420, 1600, 3000};
constexpr Vowel R{500, 1300, 2100};

// One sound of a phrase: held for `seconds`, gliding into it over the first third; `loud` 0 is
// silence; `pitch` in semitones above the child's own; `burst` a consonant's puff of air first.
struct Sound {
    float seconds;
    Vowel vowel;
    float loud;
    float pitch;
    float burst = 0.0f;
};

// A two-pole resonator: one formant.
class Resonance {
public:
    // The coefficients are worked out anew for each sample because the vowel glides, while y1_ and
    // y2_ carry the ring on. A positive width keeps r below 1, so the ring dies away; the wider,
    // the faster. Width 90 at 44100 Hz gives r of about 0.9936.
    float Run(float x, float freq, float width, int rate) {
        const float r = std::exp(-PI * width / static_cast<float>(rate));
        const float b1 = 2.0f * r * std::cos(TAU * freq / static_cast<float>(rate));
        const float y = (1.0f - r) * x + b1 * y1_ - r * r * y2_;
        // The older output must be saved before y1_ is overwritten.
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float y1_ = 0.0f, y2_ = 0.0f;
};

float Mix(float a, float b, float w) { return a + (b - a) * w; }

// One child singing `phrase` from `from` seconds: `f0` their pitch, `size` how their resonances
// sit (smaller children higher), `gain` how loud they are in the group.
void Sing(std::vector<float>& out, int rate, std::span<const Sound> phrase, float from, float f0, float size, float gain,
          std::uint32_t seed) {
    SynthNoise noise(seed);
    // Kept for the whole phrase, so the ring of one sound runs on into the next.
    std::array<Resonance, 3> formant;
    // Phase, loudness, pitch and vowel live outside the loop over sounds: the next sound glides
    // from where the last one ended, and a restart would click.
    float phase = 0.0f, loud = 0.0f, pitch = phrase.front().pitch;
    Vowel now = phrase.front().vowel;
    float at = from;
    for (const Sound& s : phrase) {
        const auto start = static_cast<std::ptrdiff_t>(at * static_cast<float>(rate));
        const auto count = static_cast<std::ptrdiff_t>(s.seconds * static_cast<float>(rate));
        const Vowel was = now;
        const float loudWas = loud, pitchWas = pitch;
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            const std::ptrdiff_t at_i = start + i;
            // Whatever of the phrase lies beyond the buffer is dropped.
            if (at_i < 0 || at_i >= static_cast<std::ptrdiff_t>(out.size())) continue;
            const float t = static_cast<float>(i) / static_cast<float>(rate);
            // The glide takes a third of the sound but at least 0.02 s: a sound of 0.22 s glides
            // for 0.073 s, one of 0.05 s for 0.02 s.
            const float w = std::clamp(t / std::max(0.02f, s.seconds / 3.0f), 0.0f, 1.0f);
            now = {Mix(was.f1, s.vowel.f1, w), Mix(was.f2, s.vowel.f2, w), Mix(was.f3, s.vowel.f3, w)};
            loud = Mix(loudWas, s.loud, std::clamp(t / 0.03f, 0.0f, 1.0f));
            pitch = Mix(pitchWas, s.pitch, w);
            // Twelve semitones double the pitch, so 5 semitones above 300 Hz is about 400 Hz. The
            // sine is a vibrato of one percent, six times a second; it runs on at + t, so it does
            // not restart with each sound.
            const float f = f0 * std::pow(2.0f, pitch / 12.0f) * (1.0f + 0.01f * std::sin(TAU * 6.0f * (at + t)));
            // Summed step by step because f changes all the time; f times t would make the phase
            // jump.
            phase += TAU * f / static_cast<float>(rate);
            float buzz = 0.0f;
            // Harmonics falling off as 1/k, up to 14 of them and below 7000 Hz: at 400 Hz all 14
            // sound, at 600 Hz the 11th is the last.
            for (int k = 1; k <= 14 && static_cast<float>(k) * f < 7000.0f; ++k) buzz += std::sin(static_cast<float>(k) * phase) / static_cast<float>(k);
            const float breath = noise.Next();
            // The burst does not depend on `loud`, so a sound with loudness 0 can still be a puff
            // of air, faded out over 0.03 s.
            const float source = loud * (buzz + 0.15f * breath) + (t < 0.03f ? s.burst * breath * (1.0f - t / 0.03f) : 0.0f);
            const float v = formant[0].Run(source, now.f1 * size, 90.0f, rate) + 0.7f * formant[1].Run(source, now.f2 * size, 120.0f, rate) +
                            0.35f * formant[2].Run(source, now.f3 * size, 180.0f, rate);
            out[static_cast<std::size_t>(at_i)] += gain * v;
        }
        at += s.seconds;
    }
}

// Hand claps: short bright bursts of noise.
void Claps(std::vector<float>& out, int rate, float from, float to, int count, std::uint32_t seed) {
    SynthNoise dice(seed);
    for (int c = 0; c < count; ++c) {
        const float when = Mix(from, to, 0.5f + 0.5f * dice.Next());
        const auto start = static_cast<std::size_t>(when * static_cast<float>(rate));
        float last = 0.0f;
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.05f * static_cast<float>(rate)) && start + i < out.size(); ++i) {
            const float x = dice.Next();
            const float high = x - last;  // brighter than the noise itself
            last = x;
            // Falls to 1/e in 0.008 s, so little is left when the clap is cut at 0.05 s.
            out[start + i] += 0.35f * high * std::exp(-static_cast<float>(i) / (0.008f * static_cast<float>(rate)));
        }
    }
}

// A group of children: each starts a little early or late, sings a little higher or lower.
void Group(std::vector<float>& out, int rate, std::span<const Sound> phrase, float from, int children, std::uint32_t seed) {
    SynthNoise dice(seed);
    for (int c = 0; c < children; ++c) {
        const float late = 0.02f * dice.Next();
        // For draws in -1..1 this is 1.5 semitones either way, about 275 to 327 Hz.
        const float f0 = 300.0f * std::pow(2.0f, 1.5f * dice.Next() / 12.0f);
        const float size = 1.0f + 0.06f * dice.Next();
        // The 0.02 s makes up for the earliest start, so a phrase at 0 keeps its beginning.
        // Multiplying the seed by 31 keeps the children of neighbouring seeds apart for groups of
        // up to 31.
        Sing(out, rate, phrase, std::max(0.0f, from + late + 0.02f), f0, size, 1.0f + 0.2f * dice.Next(), seed * 31u + static_cast<std::uint32_t>(c));
    }
}

void Normalise(std::vector<float>& s, float peak) {
    float top = 0.0f;
    for (float v : s) top = std::max(top, std::abs(v));
    // A silent buffer has no peak to divide by and stays as it is.
    if (top <= 0.0f) return;
    for (float& v : s) v *= peak / top;
}

std::vector<float> Silence(float seconds, int rate) { return std::vector<float>(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 0.0f); }

// "om te-lo-let om!" with the rise on "let", as children call it to passing buses.
constexpr std::array CALL{
    Sound{0.16f, O, 1.0f, 0}, Sound{0.1f, M, 0.5f, 0}, Sound{0.05f, M, 0.0f, 0},
    Sound{0.05f, E, 0.3f, 2, 1.5f}, Sound{0.12f, E, 1.0f, 2}, Sound{0.05f, L, 0.6f, 0}, Sound{0.12f, O, 1.0f, 0},
    Sound{0.05f, L, 0.6f, 4}, Sound{0.22f, E, 1.0f, 5}, Sound{0.04f, E, 0.0f, 5, 1.2f}, Sound{0.1f, E, 0.0f, 5},
    Sound{0.18f, O, 1.0f, 2}, Sound{0.22f, M, 0.6f, 0}, Sound{0.08f, M, 0.0f, 0},
};

constexpr std::array HOREE{
    Sound{0.06f, O, 0.2f, 0, 1.0f}, Sound{0.14f, O, 1.0f, 0}, Sound{0.05f, R, 0.7f, 2},
    Sound{0.5f, E, 1.0f, 6}, Sound{0.5f, E, 0.8f, 3}, Sound{0.2f, E, 0.0f, 0},
};
constexpr std::array YEAY{
    Sound{0.08f, I, 0.6f, 2}, Sound{0.3f, E, 1.0f, 5}, Sound{0.35f, A, 1.0f, 7}, Sound{0.3f, I, 0.8f, 4}, Sound{0.2f, I, 0.0f, 2},
};
// Three shouts, starting at 0, 2 and 4 semitones; the last is held and climbs to 9.
constexpr std::array HORE_HORE{
    Sound{0.04f, O, 0.2f, 0, 1.0f}, Sound{0.12f, O, 1.0f, 0}, Sound{0.04f, R, 0.7f, 2}, Sound{0.16f, E, 1.0f, 4}, Sound{0.06f, E, 0.0f, 4},
    Sound{0.04f, O, 0.2f, 0, 1.0f}, Sound{0.12f, O, 1.0f, 2}, Sound{0.04f, R, 0.7f, 4}, Sound{0.16f, E, 1.0f, 6}, Sound{0.06f, E, 0.0f, 6},
    Sound{0.04f, O, 0.2f, 0, 1.0f}, Sound{0.12f, O, 1.0f, 4}, Sound{0.04f, R, 0.7f, 6}, Sound{0.45f, E, 1.0f, 9}, Sound{0.2f, E, 0.0f, 5},
};

}  // namespace

// Ends in silence, so the loop joins without a click.
std::vector<float> ChildVoices::Calling(float seconds, int rate) {
    std::vector<float> out = Silence(seconds, rate);
    // The phrase lasts 1.54 s, so a buffer of 2.2 s has room for late starters and silence after
    // them.
    Group(out, rate, CALL, 0.0f, 4, 7u);
    Normalise(out, 0.7f);
    return out;
}

std::vector<float> ChildVoices::Cheer(int n, float seconds, int rate) {
    std::vector<float> out = Silence(seconds, rate);
    const auto seed = static_cast<std::uint32_t>(100 + n);
    // Numbers wrap round: 1 and 4 sing the same phrase, but with seeds 101 and 104, so the voices
    // differ.
    switch ((n - 1) % CHEERS) {
    case 0: Group(out, rate, HOREE, 0.0f, 6, seed); break;
    case 1: Group(out, rate, YEAY, 0.0f, 6, seed); break;
    default: Group(out, rate, HORE_HORE, 0.0f, 5, seed); break;
    }
    // In a clip of 2.5 s the claps fall between 0.5 and 2.1 s. The max keeps the end after the
    // start in short clips.
    Claps(out, rate, 0.5f, std::max(0.6f, seconds - 0.4f), 14, seed);
    Normalise(out, 0.85f);
    return out;
}

}  // namespace ak
