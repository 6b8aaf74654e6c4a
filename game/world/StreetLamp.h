#pragma once
// A street lamp whose `lamp` object (its light and glow) is on at night and while it rains.
// Late in the transition to night (OnAlmost) it comes on before the sky is fully dark; at the
// first step of the transition to day (OnAlmost again) it goes off, even in rain, until the
// next day, night, rain or clear-sky event sets it by the state and the weather again.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class GameObject;

class StreetLamp : public Component {
public:
    Ref<GameObject> lamp;  // serialized

    static void Describe(TypeInfo<StreetLamp>& t) {
        t.Field("lamp", &StreetLamp::lamp)
            .Operation("ToggleLight", &StreetLamp::ToggleLight)
            .Operation("SetLight", &StreetLamp::SetLight);
    }

    void ToggleLight();
    void SetLight();
    bool isOn() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Switch(bool on) const;
};

}  // namespace ak
