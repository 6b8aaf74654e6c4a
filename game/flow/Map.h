#pragma once
// The marker of a city scene, its first object. Created, it counts its scene as a loaded map
// (before the city's start point asks for the start city); enabled, it removes the loading
// screen that brought the drive in, when one is up.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Map : public Component {
public:
    static constexpr const char* LOADING_SCENE = "Loading";

    static void Describe(TypeInfo<Map>&) {}

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace ak
