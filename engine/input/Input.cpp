/*
 * Answers the game's input queries from the InputState module of whichever runtime is current,
 * looked up afresh on each call, so no input is stored here.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace ak {

InputState& Input::State() { return Runtime::Current().Module<InputState>(); }

Vector3 Input::mousePosition() {
    const Vector2 p = State().mousePosition();
    return {p.x, p.y, 0.0f};
}

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& all = State().touches();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) {
        Log::Error("Input.GetTouch: index ", index, " with ", all.size(), " touches");
        return {};
    }
    return all[static_cast<std::size_t>(index)];
}

}  // namespace ak
