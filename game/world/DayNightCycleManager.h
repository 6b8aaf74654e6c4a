#pragma once
// Turns the sun light on its object by `daySpeed` degrees a frame about its own axes (per frame,
// not per second) and sets the light's intensity from how straight down it shines: minIntensity
// while the downward share is at most `minPoint`, rising linearly to maxIntensity straight down.
// minAmbient and maxAmbient are held for the scene but drive nothing (see docs/world.md).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class Light;
class Material;

class DayNightCycleManager : public Component {
public:
    Ref<Light> sun;
    Vector3 daySpeed{0.0f};  // serialized
    float minIntensity = 0.0f;  // serialized
    float maxIntensity = 1.0f;  // serialized
    float minPoint = 0.0f;  // serialized
    float minAmbient = 0.0f;  // serialized
    float maxAmbient = 1.0f;  // serialized
    std::shared_ptr<Material> sky;
    bool invokeNight = false;  // serialized; read by nothing

    static void Describe(TypeInfo<DayNightCycleManager>& t);

    void SetAtmosphereThickness(float value);

protected:
    void OnCreate() override;
    void Update() override;
};

}  // namespace ak
