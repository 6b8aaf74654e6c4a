#pragma once
// The driving core's map manager. Here: the start city that the bus's start points compare
// themselves with.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class MapManager : public Component {
public:
    static inline Ref<MapManager> _Instance;

    std::string startMap;

    static void Describe(TypeInfo<MapManager>& t) { t.Field("startMap", &MapManager::startMap); }

    // Empty while no map manager exists.
    static std::string StartMap() {
        const MapManager* manager = _Instance.Get();
        return manager ? manager->startMap : std::string();
    }

protected:
    void OnCreate() override { _Instance = this; }
};

}  // namespace ak
