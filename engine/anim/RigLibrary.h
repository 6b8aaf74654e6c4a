#pragma once
// Part rigs by name, read on first use from content/rigs.json. A rig says, per animator state,
// how each named part (a child object found by name anywhere below the rig) leaves its rest
// pose over one pass of the state, t being the state's normalised time:
//
//   { "rigs": [ {"name": "Walker", "states": {
//       "Walk": {"LegL": {"swing": [30, 0, 0]}, "LegR": {"swing": [30, 0, 0], "phase": 0.5}},
//       "Sit":  {"LegL": {"rot": [-90, 0, 0]}, "Hips": {"move": [0, -0.4, 0]}},
//       "*":    {} } } ] }
//
//   rotation = rest × Euler(rot + swing·sin(2π(cycles·t + phase)) + sweep·clamp01(t))
//   position = rest + move + bob·|sin(2π(cycles·t + phase))| + slide·clamp01(t)
//   scale    = rest while "shown": [from, to] holds the pass's fraction of t (from ≤ it < to),
//              zero outside it: a lamp that is lit for part of each pass
//
// "cycles" defaults to 1. A state the rig does not name uses "*", else the rest pose; a part a
// state does not name rests. A bad file writes one log line naming the place and adds no rig.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace ak {

struct PartPose {
    std::string part;
    Vector3 rot{0.0f}, swing{0.0f}, sweep{0.0f};
    Vector3 move{0.0f}, bob{0.0f}, slide{0.0f};
    float phase = 0.0f;
    float cycles = 1.0f;
    float shownFrom = 0.0f;
    float shownTo = 1.0f;
};

struct RigDefinition {
    std::string name;
    std::vector<std::string> parts;  // every part any state names, in first-named order
    std::map<std::string, std::vector<PartPose>, std::less<>> states;

    // The poses of a state ("*" when unnamed); null when neither exists.
    const std::vector<PartPose>* PosesOf(std::string_view state) const;
};

class RigLibrary {
public:
    static RigLibrary& Current();

    std::shared_ptr<const RigDefinition> Find(std::string_view name);
    // Adds (or replaces) the rigs of a JSON text, after the content's, so code can override them.
    bool Parse(std::string_view text, const std::string& origin);

private:
    void LoadContentOnce();

    std::map<std::string, std::shared_ptr<const RigDefinition>, std::less<>> rigs_;
    bool contentLoaded_ = false;
};

}  // namespace ak
