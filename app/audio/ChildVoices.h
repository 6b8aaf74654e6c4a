#pragma once
// Children's voices, synthesised: the chant of a group calling for the telolet horn ("om
// te-lo-let om!", sung by four children a little apart in time and pitch, looping without a
// seam) and three kinds of cheering when the bus answers ("ho-reee!", "ye-ay!", "ho-re ho-re
// ho-re!"), with clapping. A voice is a buzz at a child's pitch through three vowel resonances
// that glide from sound to sound. Mono samples in -1..1, the same every time.

#include <vector>

namespace ak {

class ChildVoices {
public:
    static constexpr int CHEERS = 3;

    static std::vector<float> Calling(float seconds, int rate);
    static std::vector<float> Cheer(int n, float seconds, int rate);
};

}  // namespace ak
