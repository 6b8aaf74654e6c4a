#pragma once
// Makes the game's sound clips at start-up instead of reading sound files: each clip name of
// content/audio/items.json has a recipe (horns, the musical telolet horns, door hiss, air
// brake, indicator tick and tock, coins, whistle, rain, thunder, shutter, cheering children,
// ...). Numbered families ("horn_3", "telolet_5") vary with the number. A name without a
// recipe gets a short soft beep, so a new item is heard rather than silent. Mono samples in
// -1..1; the same name always gives the same samples.

#include <string_view>
#include <vector>

namespace ak {

class ClipSynth {
public:
    static std::vector<float> Make(std::string_view clip, int sampleRate);
    static bool HasRecipe(std::string_view clip);
};

}  // namespace ak
