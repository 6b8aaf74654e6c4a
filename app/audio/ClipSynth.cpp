/*
 * Makes sound effects from code: a clip's name is looked up in a table of recipes, and the one
 * found fills a buffer of mono samples. Horns and children come from synths of their own; the rest
 * is built here from filtered noise, tones and damped rings, which add to the buffer so that
 * layers can be stacked. HasRecipe and Make share one lookup and so agree on the known names.
 * Layers may add up to more than 1, since Make clamps the result at the end.
 */
#include "app/audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "app/audio/ChildVoices.h"
#include "app/audio/HornSynth.h"
#include "app/audio/SynthNoise.h"

namespace ak {
namespace {

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

struct Clip {
    std::vector<float> samples;
    int rate;
    // The vector starts with zeros, which the helpers that add to it rely on.
    Clip(float seconds, int sampleRate)
        : samples(static_cast<std::size_t>(seconds * static_cast<float>(sampleRate))), rate(sampleRate) {}
    Clip(std::vector<float> made, int sampleRate) : samples(std::move(made)), rate(sampleRate) {}
    float T(std::size_t i) const { return static_cast<float>(i) / static_cast<float>(rate); }
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(rate); }
};

// Attack and release in seconds, linear.
float Envelope(float t, float length, float attack, float release) {
    // The lower of the two ramps wins. For a length of 0.3 with attack 0.01 and release 0.03, both
    // t = 0.005 and t = 0.285 give 0.5. The floor of 1e-4 avoids dividing by zero.
    return std::clamp(std::min(t / std::max(attack, 1e-4f), (length - t) / std::max(release, 1e-4f)), 0.0f, 1.0f);
}

float Square(float phase) { return std::sin(phase) >= 0.0f ? 1.0f : -1.0f; }

// "telolet_3" gives 3. from_chars leaves n alone when it finds no number, so "horn_" gives 1, and
// so does "horn_0" through the max.
int NumberOf(std::string_view clip) {
    const std::size_t underscore = clip.rfind('_');
    int n = 1;
    if (underscore != std::string_view::npos) std::from_chars(clip.data() + underscore + 1, clip.data() + clip.size(), n);
    return std::max(n, 1);
}

// Noise through a low-pass whose smoothing moves from `from` to `to` over the clip: a hiss that
// darkens (or brightens) as it goes.
void SweptNoise(Clip& c, std::uint32_t seed, float from, float to, float gain, const std::function<float(float)>& env) {
    SynthNoise noise(seed);
    float lp = 0.0f;
    const float length = c.Length();
    for (std::size_t i = 0; i < c.samples.size(); ++i) {
        const float smooth = from + (to - from) * c.T(i) / length;
        // Keeps `smooth` of the past and takes the rest from new noise. Values must stay below 1,
        // or no noise gets in; the closer to 1, the darker and also the quieter.
        lp = lp * smooth + noise.Next() * (1.0f - smooth);
        c.samples[i] += lp * gain * env(c.T(i));
    }
}

// A one-pole low-pass over white noise: `smooth` near 1 rumbles, near 0 hisses.
void FilteredNoise(Clip& c, std::uint32_t seed, float smooth, float gain, const std::function<float(float)>& env) {
    SweptNoise(c, seed, smooth, smooth, gain, env);
}

void Tone(Clip& c, float from, float to, float freq, float gain, float (*wave)(float)) {
    const std::size_t a = static_cast<std::size_t>(from * static_cast<float>(c.rate));
    // A tone that runs past the clip's end is cut there.
    const std::size_t b = std::min(c.samples.size(), static_cast<std::size_t>(to * static_cast<float>(c.rate)));
    for (std::size_t i = a; i < b; ++i) {
        // Counted from the tone's own start, so wave and envelope both begin at 0.
        const float t = c.T(i) - from;
        c.samples[i] += gain * wave(TAU * freq * t) * Envelope(t, to - from, 0.01f, 0.03f);
    }
}

float Sine(float phase) { return std::sin(phase); }

Clip Hiss(float seconds, float smooth, std::uint32_t seed, int rate) {
    Clip c(seconds, rate);
    // The decay alone would leave about 8 percent at the end; the envelope takes that to zero over
    // the last 0.1 s.
    FilteredNoise(c, seed, smooth, 1.2f, [&](float t) { return std::exp(-2.5f * t / seconds) * Envelope(t, seconds, 0.02f, 0.1f); });
    return c;
}

Clip Tick(float freq, float seconds, int rate) {
    Clip c(seconds, rate);
    for (std::size_t i = 0; i < c.samples.size(); ++i) c.samples[i] = 0.8f * std::sin(TAU * freq * c.T(i)) * std::exp(-60.0f * c.T(i));
    return c;
}

Clip Coins(bool rising, float seconds, int rate) {
    Clip c(seconds, rate);
    for (int k = 0; k < 4; ++k) {
        // Rising gives 1800, 2100, 2400 and 2700 Hz, otherwise the same notes from high to low,
        // 0.15 s apart and ringing over each other.
        const float f = 1800.0f + 300.0f * static_cast<float>(rising ? k : 3 - k);
        const float start = 0.15f * static_cast<float>(k);
        for (std::size_t i = static_cast<std::size_t>(start * static_cast<float>(rate)); i < c.samples.size(); ++i) {
            const float t = c.T(i) - start;
            // The second partial at 2.7 times the pitch is no whole multiple, which makes the ring
            // metallic.
            c.samples[i] += 0.25f * (std::sin(TAU * f * t) + 0.5f * std::sin(TAU * 2.7f * f * t)) * std::exp(-12.0f * t);
        }
    }
    return c;
}

Clip Whistle(int rate) {
    Clip c(1.2f, rate);
    for (std::size_t i = 0; i < c.samples.size(); ++i) {
        const float t = c.T(i);
        const float trill = 0.6f + 0.4f * std::sin(TAU * 28.0f * t);
        // The inner sine bends the phase 28 times a second and so swings the pitch by 84 Hz (3
        // times 28) around 2900 Hz. The loudness trills at the same rate, between 0.2 and 1.
        c.samples[i] = 0.5f * std::sin(TAU * 2900.0f * t + 3.0f * std::sin(TAU * 28.0f * t)) * trill * Envelope(t, 1.2f, 0.02f, 0.15f);
    }
    return c;
}

Clip Rain(int rate) {
    Clip c(2.0f, rate);
    FilteredNoise(c, 77u, 0.35f, 0.6f, [](float) { return 1.0f; });
    // Crossfade the ends so the loop has no seam.
    const std::size_t fade = static_cast<std::size_t>(0.1f * static_cast<float>(rate));
    for (std::size_t i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        float& tail = c.samples[c.samples.size() - fade + i];
        tail = tail * (1.0f - w) + c.samples[i] * w;
    }
    return c;
}

Clip Thunder(int n, int rate) {
    Clip c(4.0f, rate);
    // Higher numbers swell for longer before they roll off: thunder 1 peaks at 0.1 s, thunder 3 at
    // 0.3 s.
    const float crack = 0.1f * static_cast<float>(n);
    // Smoothing of 0.985 leaves about 9 percent of the noise's level, hence the large gain.
    FilteredNoise(c, 900u + static_cast<std::uint32_t>(n), 0.985f, 6.0f,
                  [&](float t) { return t < crack ? t / crack : std::exp(-1.2f * (t - crack)); });
    return c;
}

Clip Shutter(int rate) {
    Clip c(0.3f, rate);
    // Two clicks, at 0 and 0.12 s. The max keeps the second exponential from growing huge before
    // its time, and the condition holds it silent until then.
    FilteredNoise(c, 31u, 0.2f, 1.0f, [](float t) { return std::exp(-80.0f * t) + std::exp(-80.0f * std::max(0.0f, t - 0.12f)) * (t > 0.12f ? 1.0f : 0.0f); });
    return c;
}

Clip Alarm(int rate) {
    Clip c(1.5f, rate);
    // Four notes of 0.3 s, one every 0.375 s, fill the 1.5 s exactly, with a gap after each. Even
    // ones are at 880 Hz, odd ones at 660 Hz.
    for (int k = 0; k < 4; ++k) Tone(c, 0.375f * static_cast<float>(k), 0.375f * static_cast<float>(k) + 0.3f, k % 2 ? 660.0f : 880.0f, 0.4f, Square);
    return c;
}

// A level-crossing bell: two strikes a second of a struck bell (inharmonic partials, fast
// decay), one second long so the loop keeps the beat.
Clip CrossingBell(int rate) {
    Clip c(1.0f, rate);
    // Pairs of frequency ratio and gain, over a base of 1250 Hz.
    static constexpr std::array<std::pair<float, float>, 3> PARTIALS{{{1.0f, 0.45f}, {2.76f, 0.25f}, {5.40f, 0.12f}}};
    for (const float strike : {0.0f, 0.5f}) {
        for (std::size_t i = static_cast<std::size_t>(strike * static_cast<float>(rate)); i < c.samples.size(); ++i) {
            const float t = c.T(i) - strike;
            for (const auto& [ratio, gain] : PARTIALS) {
                // The ratio also speeds up the decay, so high partials die first. After half a
                // second the lowest is down to about 1 percent, and the next strike starts nearly
                // clean.
                c.samples[i] += gain * std::sin(TAU * 1250.0f * ratio * t) * std::exp(-9.0f * ratio * t);
            }
        }
    }
    return c;
}

Clip Beep(float freq, float seconds, int rate) {
    Clip c(seconds, rate);
    Tone(c, 0.0f, seconds, freq, 0.3f, Sine);
    return c;
}

// ---- the bus's relay, wipers and air: short mechanical sounds ----------------------------------

// A damped ring at `freq` starting at `at` seconds.
void Ring(Clip& c, float at, float freq, float gain, float decay) {
    // Starts at the sine's zero, so it needs no attack. Nothing fades it at the clip's end:
    // `decay` has to be large enough for it to die away by then.
    for (std::size_t i = static_cast<std::size_t>(at * static_cast<float>(c.rate)); i < c.samples.size(); ++i) {
        const float t = c.T(i) - at;
        c.samples[i] += gain * std::sin(TAU * freq * t) * std::exp(-decay * t);
    }
}

// The indicator relay: a sharp click of the armature and the ring of its case; the tock (the
// armature falling back) is lower and softer than the tick.
Clip Relay(bool tick, int rate) {
    Clip c(0.1f, rate);
    // A decay of 900 leaves a click of about a millisecond; the two rings below carry the rest of
    // the sound.
    FilteredNoise(c, tick ? 21u : 22u, 0.1f, tick ? 1.4f : 1.0f, [](float t) { return std::exp(-900.0f * t); });
    Ring(c, 0.0f, tick ? 2600.0f : 1700.0f, tick ? 0.45f : 0.35f, 90.0f);
    Ring(c, 0.004f, tick ? 950.0f : 620.0f, 0.3f, 70.0f);
    return c;
}

// A wiper blade across wet glass: a soft swish that swells and fades, a faint rubber squeak
// gliding up on the way up and down on the way back, and the motor's low hum.
Clip Wiper(bool up, int rate) {
    Clip c(0.5f, rate);
    // Half a sine over 0.5 s, zero at both ends and full at 0.25 s. The 0.5 has to match the
    // clip's length.
    const auto swell = [](float t) { return std::sin(std::numbers::pi_v<float> * std::clamp(t / 0.5f, 0.0f, 1.0f)); };
    FilteredNoise(c, up ? 14u : 15u, up ? 0.82f : 0.86f, 0.9f, swell);
    const float f0 = up ? 700.0f : 950.0f;
    const float f1 = up ? 950.0f : 650.0f;
    float phase = 0.0f;
    for (std::size_t i = 0; i < c.samples.size(); ++i) {
        const float t = c.T(i);
        // The phase is summed because the pitch glides. Putting the moving frequency straight into
        // sin(TAU * f * t) would glide twice as far, to 1200 Hz instead of 950 on the way up.
        phase += TAU * (f0 + (f1 - f0) * t / 0.5f) / static_cast<float>(rate);
        c.samples[i] += 0.05f * std::sin(phase) * swell(t) + 0.06f * std::sin(TAU * 110.0f * t) * swell(t);
    }
    return c;
}

// The air brake letting go: a thump of the valve, then a loud bright hiss that darkens as the
// pressure falls.
Clip AirBrake(int rate) {
    Clip c(1.0f, rate);
    Ring(c, 0.0f, 70.0f, 0.5f, 25.0f);
    // Smoothing grows from 0.02 to 0.55, which darkens the hiss while the envelope, after an
    // attack of 0.01 s, lets it fade.
    SweptNoise(c, 12u, 0.02f, 0.55f, 1.5f, [](float t) { return std::min(t / 0.01f, 1.0f) * std::exp(-3.2f * t); });
    return c;
}

// "Spok": a short sharp puff, a breath, then a softer, longer sigh.
Clip Spok(int rate) {
    Clip c(0.8f, rate);
    Ring(c, 0.0f, 95.0f, 0.35f, 40.0f);
    // Both noises run over the whole clip, and their envelopes keep them apart: the puff ends at
    // 0.12 s and the sigh starts at 0.22 s.
    FilteredNoise(c, 13u, 0.08f, 1.3f, [](float t) { return t < 0.12f ? std::min(t / 0.005f, 1.0f) * std::exp(-18.0f * t) : 0.0f; });
    FilteredNoise(c, 16u, 0.3f, 0.9f, [](float t) {
        const float s = t - 0.22f;
        return s < 0.0f ? 0.0f : std::min(s / 0.04f, 1.0f) * std::exp(-5.0f * s);
    });
    return c;
}

using Recipe = Clip (*)(std::string_view, int);

struct Entry {
    std::string_view name;  // a trailing '_' names a numbered family
    Recipe make;
};

// The lambdas capture nothing, so they convert to plain function pointers. The first match wins: a
// name that begins with a family's prefix must stand before that family.
constexpr std::array RECIPES{
    Entry{"horn_", [](std::string_view n, int r) { return Clip(HornSynth::Horn(NumberOf(n), 1.2f, r), r); }},
    Entry{"telolet_", [](std::string_view n, int r) { return Clip(HornSynth::Telolet(NumberOf(n), 3.5f, r), r); }},
    Entry{"cheer_", [](std::string_view n, int r) { return Clip(ChildVoices::Cheer(NumberOf(n), 2.5f, r), r); }},
    Entry{"bocah_call", [](std::string_view, int r) { return Clip(ChildVoices::Calling(2.2f, r), r); }},
    Entry{"thunder_", [](std::string_view n, int r) { return Thunder(NumberOf(n), r); }},
    Entry{"door_pneumatic", [](std::string_view, int r) { return Hiss(1.4f, 0.2f, 11u, r); }},
    Entry{"air_brake", [](std::string_view, int r) { return AirBrake(r); }},
    Entry{"air_release", [](std::string_view, int r) { return Spok(r); }},
    Entry{"wiper_up", [](std::string_view, int r) { return Wiper(true, r); }},
    Entry{"wiper_down", [](std::string_view, int r) { return Wiper(false, r); }},
    Entry{"tick_on", [](std::string_view, int r) { return Relay(true, r); }},
    Entry{"tick_off", [](std::string_view, int r) { return Relay(false, r); }},
    Entry{"click", [](std::string_view, int r) { return Tick(3000.0f, 0.15f, r); }},
    Entry{"coins_in", [](std::string_view, int r) { return Coins(true, 0.8f, r); }},
    Entry{"coins_out", [](std::string_view, int r) { return Coins(false, 0.6f, r); }},
    Entry{"whistle", [](std::string_view, int r) { return Whistle(r); }},
    Entry{"rain_loop", [](std::string_view, int r) { return Rain(r); }},
    Entry{"shutter", [](std::string_view, int r) { return Shutter(r); }},
    Entry{"alarm_low", [](std::string_view, int r) { return Alarm(r); }},
    Entry{"crossing_bell", [](std::string_view, int r) { return CrossingBell(r); }},
};

const Entry* Find(std::string_view clip) {
    for (const Entry& e : RECIPES) {
        // "cheer_2" matches the family "cheer_", while "click" has to match in full, so "click_2"
        // is unknown.
        if (e.name.ends_with('_') ? clip.starts_with(e.name) : clip == e.name) return &e;
    }
    return nullptr;
}

}  // namespace

// Make returns a sound for unknown names too; this tells them apart.
bool ClipSynth::HasRecipe(std::string_view clip) { return Find(clip) != nullptr; }

std::vector<float> ClipSynth::Make(std::string_view clip, int sampleRate) {
    const Entry* e = Find(clip);
    // An unknown name gives a beep of 0.2 s rather than an empty clip.
    Clip c = e ? e->make(clip, sampleRate) : Beep(660.0f, 0.2f, sampleRate);
    for (float& s : c.samples) s = std::clamp(s, -1.0f, 1.0f);
    // A member of a local is not moved on return by itself; without std::move the samples would be
    // copied.
    return std::move(c.samples);
}

}  // namespace ak
