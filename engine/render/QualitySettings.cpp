/*
 * Keeps the named quality levels and the current one in a State module of the current runtime,
 * which each call here reaches through Current, so a change in one runtime does not show in
 * another.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace ak {

QualitySettings::State& QualitySettings::Current() { return Runtime::Current().Module<State>(); }

int QualitySettings::GetQualityLevel() { return Current().level; }

void QualitySettings::SetQualityLevel(int index) {
    State& state = Current();
    if (index < 0 || index >= static_cast<int>(state.names.size())) {
        Log::Error("QualitySettings.SetQualityLevel: no level ", index, " among the ", state.names.size(), " presets");
        return;
    }
    state.level = index;
}

const std::vector<std::string>& QualitySettings::names() { return Current().names; }

}  // namespace ak
