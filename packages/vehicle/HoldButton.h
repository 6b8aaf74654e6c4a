#pragma once
// An on-screen button that reads as pressed from a finger going down on it until the finger
// comes up: a pedal, a steering button. It listens to the EventTrigger on its own object and
// lets go when it is disabled.

#include "engine/core/Component.h"

namespace ak {

class HoldButton : public Component {
public:
    bool pressed() const { return pressed_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press() { pressed_ = true; }
    void Release() { pressed_ = false; }

    bool pressed_ = false;
};

}  // namespace ak
