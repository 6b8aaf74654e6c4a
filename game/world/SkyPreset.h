#pragma once
// Starts the scene's sky at a chosen moment for a look at it (the command line's --sky and
// --storm): at its first frame, once the sky manager has started the day, it moves the cycle to
// the moment and, for a storm, chooses high quality through the HUD as the options would (so it
// is saved) and lets the weather cloud over at once. Then it switches itself off. A scene
// without a sky manager is left as it is.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class SkyPreset : public Component {
public:
    // "noon" (the day's hold), "dusk" (late in the transition to night, lamps already on),
    // "night" (the night's hold, from its start).
    std::string moment = "noon";
    bool storm = false;

    static constexpr int DUSK_STEP = 86;  // of the 121 steps from day to night: one past OnAlmost

    static void Describe(TypeInfo<SkyPreset>& t) {
        t.Field("moment", &SkyPreset::moment).Field("storm", &SkyPreset::storm);
    }

    static bool IsMoment(const std::string& name) { return name == "noon" || name == "dusk" || name == "night"; }

protected:
    void Update() override;
};

}  // namespace ak
