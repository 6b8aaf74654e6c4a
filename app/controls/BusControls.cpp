#include "app/controls/BusControls.h"

#include "app/controls/ControlBindings.h"
#include "app/controls/NamedOperation.h"
#include "app/controls/PlayerBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/BusElementAssistant.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {
namespace {

bool Pressed(const ControlBinding& b) {
    if (b.key == KeyCode::None) return false;
    return Input::GetKeyDown(b.key) || (b.kind == ControlKind::Pause && Input::GetKeyDown(KeyCode::Escape));
}

VehicleCamera* ChaseCamera() {
    Camera* camera = Camera::main();
    return camera ? camera->gameObject().GetComponentInParent<VehicleCamera>() : nullptr;
}

}  // namespace

void BusControls::Update() {
    if (!bus_.Get()) bus_ = PlayerBus::Find();
    VehicleController* bus = bus_.Get();
    for (const ControlBinding& b : ControlBindings::All()) {
        if (!Pressed(b)) continue;
        if (b.kind == ControlKind::Pause) {
            TogglePause();
        } else if (bus) {
            Apply(b, *bus);
        }
    }
}

// The key is the HUD's door button: it works while a stop or terminal shows that button (or
// always, on a bus whose scene has none), so the door never opens on the open road.
void BusControls::PressDoorButton() {
    const BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    if (!bus) {
        SayOnce("controls: this bus has no passenger door (no BusElementAssistant)");
        return;
    }
    const GameObject* button = bus->doorButton.Get();
    if (button && !button->activeInHierarchy()) return;
    BusElementAssistant::ToggleDoor();
}

void BusControls::Apply(const ControlBinding& b, VehicleController& bus) {
    switch (b.kind) {
    case ControlKind::Door:
        PressDoorButton();
        break;
    case ControlKind::NextView:
    case ControlKind::View:
        if (VehicleCamera* cam = ChaseCamera()) {
            b.kind == ControlKind::View ? cam->SwitchView(b.view) : cam->NextView();
        }
        break;
    case ControlKind::Operation:
        CallOperation(b, bus);
        break;
    default:
        break;
    }
}

void BusControls::CallOperation(const ControlBinding& b, VehicleController& bus) {
    if (NamedOperation::Call(bus.gameObject(), b.operation) > 0) return;
    SayOnce("controls: " + std::string(b.action) + " waits for the bus to declare the operation " +
            std::string(b.operation));
}

void BusControls::TogglePause() {
    paused_ = !paused_;
    if (paused_) {
        scaleBeforePause_ = Time::TimeScale();
        Time::SetTimeScale(0.0f);
    } else {
        Time::SetTimeScale(scaleBeforePause_);
    }
    Log::Info(paused_ ? "paused" : "resumed");
}

void BusControls::SayOnce(const std::string& what) {
    if (said_.insert(what).second) Log::Info(what);
}

}  // namespace ak
