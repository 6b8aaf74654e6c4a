#include "app/controls/BusControls.h"

#include "app/controls/ControlBindings.h"
#include "app/controls/NamedOperation.h"
#include "app/controls/PlayerBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/BusElementAssistant.h"
#include "game/ui/UIManager.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {
namespace {

bool Pressed(const ControlBinding& b) { return b.key != KeyCode::None && Input::GetKeyDown(b.key); }

// The shown object of that name under `root`, depth first, or null.
GameObject* Shown(GameObject& root, std::string_view name) {
    if (!root.activeInHierarchy()) return nullptr;
    if (root.name() == name) return &root;
    for (Transform* child : root.transform().children()) {
        if (GameObject* found = Shown(child->gameObject(), name)) return found;
    }
    return nullptr;
}

// The HUD's shown object of the first of the space-separated names that has one, or null.
template <class T>
T* HudControl(std::string_view names) {
    UIManager* hud = UIManager::Instance.Get();
    if (!hud) return nullptr;
    for (std::size_t at = 0; at < names.size();) {
        const std::size_t end = std::min(names.find(' ', at), names.size());
        GameObject* o = Shown(hud->gameObject(), names.substr(at, end - at));
        T* control = o ? o->GetComponent<T>() : nullptr;
        if (control && control->IsPressable()) return control;
        at = end + 1;
    }
    return nullptr;
}

VehicleCamera* ChaseCamera() {
    Camera* camera = Camera::main();
    return camera ? camera->gameObject().GetComponentInParent<VehicleCamera>() : nullptr;
}

bool PressHudButton(std::string_view names) {
    Button* button = HudControl<Button>(names);
    if (button) button->Press();
    return button != nullptr;
}

}  // namespace

void BusControls::Update() {
    if (!bus_.Get()) bus_ = PlayerBus::Find();
    VehicleController* bus = bus_.Get();
    for (const ControlBinding& b : ControlBindings::All()) {
        if (b.kind == ControlKind::HudSlider) Slide(b);
        if (!Pressed(b)) continue;
        if (b.kind == ControlKind::Pause) {
            PressPause(b);
        } else if (b.kind == ControlKind::HudButton) {
            PressHudButton(b.hud);
        } else if (b.kind == ControlKind::Power) {
            PressPower(b);
        } else if (bus) {
            Apply(b, *bus);
        }
    }
}

// The HUD's power button stands for the key, so a pump bay listening to it hears the key too.
// Without one the engine reads the key itself and the HUD's picture follows.
void BusControls::PressPower(const ControlBinding& b) {
    if (PressHudButton(b.hud)) return;
    if (UIManager* hud = UIManager::Instance.Get()) hud->TogglePowerButton();
}

// The stick or the steering keys move the slider as a finger drags it.
void BusControls::Slide(const ControlBinding& b) {
    const float axis = Input::GetAxis("Horizontal");
    if (axis == 0.0f) return;
    Slider* slider = HudControl<Slider>(b.hud);
    if (!slider) return;
    const float range = slider->maxValue - slider->minValue;
    slider->SetValue(slider->value() + axis * ControlBindings::SLIDER_SPEED * range * Time::UnscaledDeltaTime());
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
        if (PressHudButton(b.hud) && b.viaButton) break;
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

// The HUD's pause toggle lives in the options panel: the key flips it even while the panel is
// closed (its list runs as a press would). Without one, the key stops time itself.
void BusControls::PressPause(const ControlBinding& b) {
    const UIManager* hud = UIManager::Instance.Get();
    Toggle* toggle = nullptr;
    if (hud) {
        for (Toggle* t : hud->gameObject().GetComponentsInChildren<Toggle>(true)) {
            if (t->gameObject().name() == b.hud) toggle = t;
        }
    }
    if (!toggle) {
        TogglePause();
        return;
    }
    toggle->SetIsOn(!toggle->isOn());
    Log::Info(toggle->isOn() ? "paused" : "resumed");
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
