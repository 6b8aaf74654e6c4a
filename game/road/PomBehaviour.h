#pragma once
// One pump bay of a fuel station. While the player's bus is inside, the bay's handler is on the
// engine button's click list, so pressing the button anywhere in the bay (switching the engine
// off) opens the station's purchase panel; a press that starts the engine does not. Once the bus
// stands in the bay the prompt shows if the bus faces the right way: the bay's down axis must
// point to the bus's right, so the pump is on the bus's filler side. Facing the other way only
// logs "wrong side".
//
// Leaving the bay, and a purchase, take the bays' handlers off the engine button and leave every
// other listener there (the dashboard's own engine toggle is one). Leaving hides the prompt
// unless another bay holding the bus showed it.

#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/road/TriggerCheckSpeed.h"

namespace ak {

class PomBehaviour : public TriggerCheckSpeed {
public:
    ActionList<> OnEngineOff;
    Vector3 forward{0.0f, -1.0f, 0.0f};
    Quaternion forwardQ{1.0f, 0.0f, 0.0f, 0.0f};
    bool isRefilling = false;

    static void Describe(TypeInfo<PomBehaviour>& t) {
        t.Base<TriggerCheckSpeed>().Field("OnEngineOff", &PomBehaviour::OnEngineOff);
    }

    // Takes every bay's handler off the engine button.
    static void ReleaseEngineButton();
    // Whether a bus facing `busForward` has the pump on its filler side.
    bool CorrectSide(const Vector3& busForward) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SpeedBelowThreshold() override;

private:
    void EngineButtonPressed();
    void Attach();
    void Detach();
    static bool AnyPrompting();

    bool attached_ = false;
    bool prompting_ = false;
    static inline std::vector<Ref<PomBehaviour>> attachedBays_;
};

}  // namespace ak
