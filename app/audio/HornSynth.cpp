#include "app/audio/HornSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace ak {
namespace {

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

// One air-horn pipe: a reed tone whose harmonics fall off with `darkness`, starting a little flat
// as the air comes in, with a slow wobble of the reed.
struct Pipe {
    float freq;
    float gain;
    float darkness;
};

// Adds a pipe sounding from `from` for `length` seconds, with attack and release ramps.
void Blow(std::vector<float>& out, int rate, const Pipe& pipe, float from, float length, float attack, float flutter) {
    const auto start = static_cast<std::size_t>(from * static_cast<float>(rate));
    const auto count = static_cast<std::size_t>(length * static_cast<float>(rate));
    const float nyquist = 0.4f * static_cast<float>(rate);
    const float release = std::min(0.04f, 0.3f * length);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count && start + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float bend = 1.0f - 0.035f * std::exp(-t / 0.03f) + 0.003f * std::sin(TAU * 5.5f * t);
        phase += TAU * pipe.freq * bend / static_cast<float>(rate);
        float v = 0.0f;
        for (int k = 1; k <= 12 && static_cast<float>(k) * pipe.freq < nyquist; ++k) {
            v += std::sin(static_cast<float>(k) * phase) / std::pow(static_cast<float>(k), pipe.darkness);
        }
        const float env = std::clamp(std::min(t / attack, (length - t) / release), 0.0f, 1.0f);
        const float tremolo = flutter > 0.0f ? 0.75f + 0.25f * std::sin(TAU * flutter * t) : 1.0f;
        out[start + i] += pipe.gain * v * env * tremolo;
    }
}

// Scales the peak to `peak`: every clip of a family is as loud as the others.
void Normalise(std::vector<float>& s, float peak) {
    float top = 0.0f;
    for (float v : s) top = std::max(top, std::abs(v));
    if (top <= 0.0f) return;
    for (float& v : s) v *= peak / top;
}

struct HornSpec {
    std::array<float, 3> freqs;  // 0 for an unused pipe
    float darkness;
    int toots;        // blasts
    float toot;       // seconds each
    float gap;        // seconds between
    float attack;
    float flutter;    // Hz of a rattling reed, or 0
};

// City bus two-tone, truck triad, beep-beep, locomotive chord, rattling reed, triple toot.
constexpr std::array<HornSpec, HornSynth::HORNS> HORN_SPECS{{
    {{370.0f, 466.0f, 0.0f}, 0.9f, 1, 1.0f, 0.0f, 0.02f, 0.0f},
    {{220.0f, 277.0f, 330.0f}, 1.3f, 1, 1.1f, 0.0f, 0.05f, 0.0f},
    {{440.0f, 554.0f, 0.0f}, 0.8f, 2, 0.32f, 0.14f, 0.01f, 0.0f},
    {{294.0f, 349.0f, 494.0f}, 1.1f, 1, 1.1f, 0.0f, 0.18f, 0.0f},
    {{311.0f, 392.0f, 0.0f}, 1.0f, 1, 1.0f, 0.0f, 0.03f, 19.0f},
    {{523.0f, 659.0f, 784.0f}, 0.9f, 3, 0.2f, 0.1f, 0.01f, 0.0f},
}};

struct Note {
    float semitones;  // above the tune's key note
    float beats;
};

struct Tune {
    float key;   // Hz
    float beat;  // seconds
    float darkness;
    std::array<Note, 12> notes;  // beats 0 ends the tune
};

// Eight tunes of several notes each, in their own keys and tempi: te-lo-let, a fanfare, a run
// down and up, a minor call, a skipping motif, a bounce, a pentatonic line, a swing.
constexpr std::array<Tune, HornSynth::TUNES> TUNE_BOOK{{
    {262.0f, 0.2f, 0.9f, {{{7, 1}, {4, 1}, {12, 2}, {7, 1}, {4, 1}, {12, 2}, {16, 1}, {14, 1}, {12, 3}}}},
    {294.0f, 0.24f, 1.0f, {{{0, 1}, {4, 1}, {7, 1}, {12, 2}, {7, 1}, {12, 3}}}},
    {349.0f, 0.22f, 0.8f, {{{12, 0.5f}, {11, 0.5f}, {9, 0.5f}, {7, 0.5f}, {5, 0.5f}, {4, 0.5f}, {2, 0.5f}, {0, 1}, {4, 1}, {7, 1}, {12, 2}}}},
    {220.0f, 0.25f, 1.2f, {{{0, 1}, {3, 1}, {7, 1}, {3, 1}, {0, 1}, {-5, 1}, {0, 3}}}},
    {330.0f, 0.22f, 0.9f, {{{0, 0.5f}, {0, 0.5f}, {4, 1}, {0, 0.5f}, {0, 0.5f}, {7, 1}, {5, 0.5f}, {4, 0.5f}, {2, 0.5f}, {0, 2}}}},
    {262.0f, 0.22f, 1.0f, {{{0, 1}, {7, 1}, {4, 1}, {7, 1}, {12, 1}, {7, 1}, {4, 1}, {0, 2}}}},
    {294.0f, 0.24f, 1.1f, {{{9, 1}, {7, 1}, {5, 1}, {7, 1}, {2, 1}, {0, 1}, {2, 1}, {5, 1}, {7, 2}}}},
    {196.0f, 0.25f, 1.0f, {{{4, 1.5f}, {5, 0.5f}, {7, 1}, {12, 1}, {9, 1.5f}, {7, 0.5f}, {4, 1}, {7, 2}}}},
}};

std::size_t Index(int n, int count) { return static_cast<std::size_t>(((n - 1) % count + count) % count); }

std::vector<float> Silence(float seconds, int rate) { return std::vector<float>(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 0.0f); }

}  // namespace

std::vector<float> HornSynth::Horn(int n, float seconds, int rate) {
    const HornSpec& h = HORN_SPECS[Index(n, HORNS)];
    std::vector<float> out = Silence(seconds, rate);
    for (int toot = 0; toot < h.toots; ++toot) {
        const float from = static_cast<float>(toot) * (h.toot + h.gap);
        for (float f : h.freqs) {
            if (f > 0.0f) Blow(out, rate, {f, 1.0f, h.darkness}, from, h.toot, h.attack, h.flutter);
        }
    }
    Normalise(out, 0.8f);
    return out;
}

// Each note sounds on two pipes a hair apart, as paired horns do, with a short breath between
// notes, so the tune is heard note by note.
std::vector<float> HornSynth::Telolet(int n, float seconds, int rate) {
    const Tune& tune = TUNE_BOOK[Index(n, TUNES)];
    std::vector<float> out = Silence(seconds, rate);
    float at = 0.0f;
    for (const Note& note : tune.notes) {
        if (note.beats <= 0.0f) break;
        const float length = note.beats * tune.beat;
        const float f = tune.key * std::pow(2.0f, note.semitones / 12.0f);
        const float sounding = length - 0.03f;
        Blow(out, rate, {f, 1.0f, tune.darkness}, at, sounding, 0.012f, 0.0f);
        Blow(out, rate, {f * 1.004f, 0.6f, tune.darkness + 0.3f}, at, sounding, 0.02f, 0.0f);
        at += length;
    }
    Normalise(out, 0.8f);
    return out;
}

}  // namespace ak
