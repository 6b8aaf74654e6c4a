#pragma once
// The spawn sphere's probe: activated on a candidate waypoint, it places a capped car there half
// a second later unless something entered its trigger volume first (the spot is taken), and
// deactivates itself either way. The spawn sphere's own candidate volumes do not take a spot.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Waypoint;

class SpawnCheck : public Component {
public:
    static constexpr float DELAY = 0.5f;

    Ref<Waypoint> waypoint;

    static void Describe(TypeInfo<SpawnCheck>& t) {
        t.Field("waypoint", &SpawnCheck::waypoint).Operation("Spawn", &SpawnCheck::Spawn);
    }

    void Spawn();

protected:
    void OnEnable() override { Invoke("Spawn", DELAY); }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ak
