#pragma once
// The player's start point on a map: places the bus here when this is the start map and no
// drive is saved to continue.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class SpawnPoint : public Component {
public:
    std::string location = "BDG";  // the map code of this start point
    float size = 2.0f;              // edge of the editor's wire cube

    static void Describe(TypeInfo<SpawnPoint>& t) {
        t.Field("location", &SpawnPoint::location).Field("size", &SpawnPoint::size);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    bool StartsHere() const;
};

}  // namespace ak
