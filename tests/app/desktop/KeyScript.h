#pragma once
// Feeds an input script's lines to the runtime's input for `seconds` of frames, as the runner
// does: the script advances before each frame.

#include <string>

#include <gtest/gtest.h>

#include "app/script/ScriptFile.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace ak::test {

inline void FeedKeys(Runtime& rt, const std::string& lines, float seconds, float dt) {
    InputScript script;
    ASSERT_TRUE(script.Load(lines, "test"));
    for (float t = 0.0f; t < seconds; t += dt) {
        script.Advance(Input::State(), dt);
        rt.Tick(dt);
    }
}

}  // namespace ak::test
