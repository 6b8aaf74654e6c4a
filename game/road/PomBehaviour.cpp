/*
 * Guides the player through stopping at a fuel bay. Entering the zone attaches the bay to the
 * shared engine button, and slowing down on the correct side raises the warning; pressing the
 * button then reports the engine off, shows the amount and drops the warning. Attached bays are
 * kept in a common list, because neighbouring zones share one button and one warning.
 */
#include "game/road/PomBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/core/BusElementAssistant.h"
#include "game/road/SPBUManager.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {

void PomBehaviour::OnEnable() {
    forward = transform().TransformDirection({0.0f, -1.0f, 0.0f});
    forwardQ = Quat::LookRotation(forward);
}

void PomBehaviour::OnDisable() { Detach(); }

// The sign of the cross product on the ground plane tells the sides apart. With the bay's forward
// at (1, 0, 0), a bus heading (0, 0, 1) gives 1 and passes, (0, 0, -1) gives -1 and fails, and a
// parallel heading gives 0 and fails too.
bool PomBehaviour::CorrectSide(const Vector3& f) const { return f.z * forward.x - f.x * forward.z > 0.0f; }

void PomBehaviour::OnTriggerEnter(Collider& other) {
    const GameObject& entering = other.gameObject();
    if (!entering.CompareTag("Player")) return;
    Log::Info(entering.name(), " ", entering.tag());
    TriggerCheckSpeed::OnTriggerEnter(other);
    Attach();
}

void PomBehaviour::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    TriggerCheckSpeed::OnTriggerExit(other);
    prompting_ = false;
    Detach();
    // The warning stays up if another attached bay still prompts, so this bay's own flag has to be
    // cleared first.
    SPBUManager::ShowWarning(AnyPrompting());
}

// Bays side by side share the prompt: a bus brushing the next bay's zone on its way into this one
// leaves that zone again while it stands here.
bool PomBehaviour::AnyPrompting() {
    return std::any_of(attachedBays_.begin(), attachedBays_.end(), [](const Ref<PomBehaviour>& bay) {
        const PomBehaviour* b = bay.Get();
        return b && b->prompting_;
    });
}

void PomBehaviour::SpeedBelowThreshold() {
    Log::Info("masuk pom");
    const VehicleController* bus = BusElementAssistant::Vehicle();
    if (!bus || !CorrectSide(bus->transform().forward())) {
        Log::Info("wrong side");
        return;
    }
    prompting_ = true;
    SPBUManager::ShowWarning(true);
    TriggerCheckSpeed::SpeedBelowThreshold();
}

void PomBehaviour::EngineButtonPressed() {
    const VehicleController* bus = BusElementAssistant::Vehicle();
    // Presses are ignored while the engine is still starting.
    if (bus && bus->engineStarting()) return;
    OnEngineOff.Invoke();
    SPBUManager::ShowAmount();
    // Flags are cleared on all attached bays, or leaving one of them later would find another
    // still prompting and bring the warning back.
    for (const Ref<PomBehaviour>& bay : attachedBays_) {
        if (PomBehaviour* b = bay.Get()) b->prompting_ = false;
    }
    SPBUManager::ShowWarning(false);
}

void PomBehaviour::Attach() {
    Button* button = SPBUManager::EngineButton();
    // A bay already attached is not added again, which keeps it to one listener and one list
    // entry.
    if (attached_ || !button) return;
    button->onClick.AddListener(this, &PomBehaviour::EngineButtonPressed);
    attached_ = true;
    attachedBays_.emplace_back(this);
}

void PomBehaviour::Detach() {
    if (!attached_) return;
    attached_ = false;
    if (Button* button = SPBUManager::EngineButton()) button->onClick.RemoveListener(this, &PomBehaviour::EngineButtonPressed);
    // Entries whose bay no longer exists are swept out along with this one.
    std::erase_if(attachedBays_, [this](const Ref<PomBehaviour>& bay) { return bay.Get() == this || !bay.Get(); });
}

void PomBehaviour::ReleaseEngineButton() {
    // Works on a copy, because Detach erases from attachedBays_ and would invalidate the loop's
    // iterators.
    const std::vector<Ref<PomBehaviour>> bays = attachedBays_;
    for (const Ref<PomBehaviour>& bay : bays) {
        if (PomBehaviour* b = bay.Get()) b->Detach();
    }
    // If the list held nothing but dead references, no Detach ran to sweep them out, so they go
    // here.
    attachedBays_.clear();
}

}  // namespace ak

