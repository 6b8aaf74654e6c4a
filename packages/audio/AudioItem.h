#pragma once
// One playable sound of the toolkit: a name the game plays it by, the clips it picks from
// (variations), its volume, category and length.

#include <string>
#include <vector>

namespace ak {

struct AudioItem {
    std::string name;
    std::vector<std::string> clips;  // one is picked at random per play
    float volume = 1.0f;
    std::string category;
    float length = 1.0f;  // seconds a play lasts, unless it loops
    bool loop = false;
};

}  // namespace ak
