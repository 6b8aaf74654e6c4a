#pragma once
// A light source. Directional lights shine along their object's +Z; point and spot lights reach
// `range` metres from it, a spot light within `spotAngle` degrees of +Z.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"

namespace ak {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
public:
    LightType type = LightType::Point;  // serialized
    Color color = Color::White();  // serialized
    float intensity = 1.0f;  // serialized
    float range = 10.0f;  // serialized
    float spotAngle = 30.0f;  // serialized

    static void Describe(TypeInfo<Light>& t) {
        t.Field("type", &Light::type)
         .Field("color", &Light::color)
         .Field("intensity", &Light::intensity)
         .Field("range", &Light::range)
         .Field("spotAngle", &Light::spotAngle);
    }
};

}  // namespace ak
