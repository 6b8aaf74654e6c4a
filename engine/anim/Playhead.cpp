/*
 * Moves a normalised time by signed steps, cutting each step at the pass ends and reporting every
 * stretch to the visitor. The fresh flag marks a pass whose start has not been reported yet; Start
 * and each wrap set it, and Cover clears it. Covers applies the same boundary rule to a single
 * moment.
 */
#include "engine/anim/Playhead.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace ak {
namespace {

// A very short state with a long frame would otherwise wrap without end.
constexpr int MAX_PASSES_PER_STEP = 1000;
constexpr float MIN_LENGTH = 1e-3f;

}  // namespace

void Playhead::Start(float normalizedTime) {
    time_ = Mathf::Clamp01(normalizedTime);
    fresh_ = true;
}

bool Playhead::Advance(float delta, bool loop, const Visit& visit) {
    if (delta == 0.0f || std::isnan(delta)) return false;
    const float end = delta > 0.0f ? 1.0f : 0.0f;
    bool ended = false;
    for (int pass = 0; pass < MAX_PASSES_PER_STEP; ++pass) {
        const float room = end - time_;
        if (std::fabs(delta) < std::fabs(room)) {
            Cover(time_, time_ + delta, visit);
            time_ += delta;
            return ended;
        }
        // A looping step of 0.5 from 0.8 covers 0.8 to 1, wraps to 0 with 0.3 left, then covers 0
        // to 0.3 and returns true.
        Cover(time_, end, visit);
        ended = true;
        if (!loop) {
            time_ = end;
            return true;
        }
        time_ = 1.0f - end;
        fresh_ = true;
        delta -= room;
    }
    return ended;
}

void Playhead::Cover(float from, float to, const Visit& visit) {
    if (visit) visit(from, to, fresh_);
    fresh_ = false;
}

float Playhead::Fraction(float seconds, float length) { return seconds / std::max(length, MIN_LENGTH); }

bool Playhead::Covers(float moment, float from, float to, bool includesFrom) {
    // The end is included and the start is not, unless the pass is fresh, so a moment where two
    // stretches meet counts once.
    if (to >= from) return (includesFrom ? moment >= from : moment > from) && moment <= to;
    return (includesFrom ? moment <= from : moment < from) && moment >= to;
}

}  // namespace ak
