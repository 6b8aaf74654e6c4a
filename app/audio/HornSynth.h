#pragma once
// The bus's horns, synthesised: six ordinary horns ("horn_1".."horn_6": chords of air-horn
// pipes, one long blast or a few short toots each) and eight musical telolet horns
// ("telolet_1".."telolet_8": short tunes of several notes, as the horns of Indonesian intercity
// buses play them). Numbers beyond the families' sizes wrap around. Each clip lasts exactly
// `seconds`, silence after the sound; mono samples in -1..1, the same every time.

#include <vector>

namespace ak {

class HornSynth {
public:
    static constexpr int HORNS = 6;
    static constexpr int TUNES = 8;

    static std::vector<float> Horn(int n, float seconds, int rate);
    static std::vector<float> Telolet(int n, float seconds, int rate);
};

}  // namespace ak
