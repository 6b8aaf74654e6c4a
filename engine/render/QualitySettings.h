#pragma once
// The engine's quality presets, one set per runtime: named levels and the one in use. The game
// reads the level (level of detail picks meshes by it). A fresh runtime has "Low", "Medium" and
// "High" and uses "High".

#include <string>
#include <vector>

namespace ak {

class QualitySettings {
public:
    static int GetQualityLevel();
    // A level outside the presets writes a log line and changes nothing.
    static void SetQualityLevel(int index);
    static const std::vector<std::string>& names();

private:
    struct State {
        std::vector<std::string> names{"Low", "Medium", "High"};
        int level = 2;
    };
    static State& Current();
};

}  // namespace ak
