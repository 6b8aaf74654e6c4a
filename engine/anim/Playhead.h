#pragma once
// A place in normalised time (0 = start, 1 = end of one pass) moved by signed steps; negative
// steps run backwards, from 1 towards 0. A looping playhead wraps into a fresh pass; a one-shot
// one stops at the end it runs towards and stays there. Each step reports the stretches it
// covered, pass by pass, so that a moment inside a pass is reached exactly once per pass.

#include <functional>

namespace ak {

class Playhead {
public:
    // One stretch from `from` to `to` (to < from when running backwards). `includesFrom` is
    // true for the first stretch of a pass, so a moment at the very start of a pass counts.
    using Visit = std::function<void(float from, float to, bool includesFrom)>;

    // Starts a new pass at `normalizedTime`, clamped to 0..1.
    void Start(float normalizedTime);
    float time() const { return time_; }
    // Returns whether the step reached the end of a pass (a one-shot playhead at its end
    // keeps reporting it).
    bool Advance(float delta, bool loop, const Visit& visit);

    // The share of a pass of `length` seconds that `seconds` cover; a length of (nearly) nothing
    // counts as a millisecond rather than dividing by zero.
    static float Fraction(float seconds, float length);
    // Whether `moment` lies in a stretch as Visit reports it.
    static bool Covers(float moment, float from, float to, bool includesFrom);

private:
    void Cover(float from, float to, const Visit& visit);

    float time_ = 0.0f;
    bool fresh_ = true;
};

}  // namespace ak
