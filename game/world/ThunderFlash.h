#pragma once
// Lights the whole view while its animator plays the thunder state on layer 0: two strokes of
// white, a bright one just after the start and a fainter one after it, written to the render
// settings' flash (0 once the state has played out or another plays).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Animator;

class ThunderFlash : public Component {
public:
    Ref<Animator> animator;  // serialized; the one on this object when empty
    std::string state = "Thunder";  // serialized
    float strength = 0.85f;  // serialized

    static void Describe(TypeInfo<ThunderFlash>& t) {
        t.Field("animator", &ThunderFlash::animator)
            .Field("state", &ThunderFlash::state)
            .Field("strength", &ThunderFlash::strength);
    }

    // The flash over the state's normalised time, 0 to 1.
    static float Curve(float normalizedTime);

protected:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override;
};

}  // namespace ak
