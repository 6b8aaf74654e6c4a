#pragma once
// The player's keys acting on the bus, the same for the window and scripted runs: each frame it
// reads the key edges of the runtime's input (fed by the front end or an input script) and
// presses the HUD's buttons (door, the open panel's button, options, pause, wipers, lights,
// power), moves the fuel purchase's slider by the steering axis,
// switches the camera views and calls the bus's named operations (ControlBindings).
// Driving itself (pedals, steering, power, direction) VehicleController reads on its own.

#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

struct ControlBinding;
class VehicleController;

class BusControls : public Component {
public:
    static void Describe(TypeInfo<BusControls>& t) { (void)t; }

    // Pauses or resumes the game through the global time scale, restoring the scale it had.
    void TogglePause();
    bool paused() const { return paused_; }

protected:
    void Update() override;

private:
    void Apply(const ControlBinding& binding, VehicleController& bus);
    void PressPause(const ControlBinding& binding);
    void PressPower(const ControlBinding& binding);
    void Slide(const ControlBinding& binding);
    void PressDoorButton();
    void CallOperation(const ControlBinding& binding, VehicleController& bus);
    void SayOnce(const std::string& what);

    Ref<VehicleController> bus_;
    bool paused_ = false;
    float scaleBeforePause_ = 1.0f;
    std::set<std::string> said_;
};

}  // namespace ak
