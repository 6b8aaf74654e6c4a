#pragma once
// An exhaust's smoke trail on the line renderer of the same object. Every `updateSpeed` seconds
// the points move one place down the line and a new one starts at the emitter (the line grows
// one point at a time up to `numberOfPoints`); every frame each point but the first drifts by
// its own direction: a little to the side (`spread`) and upwards (`riseSpeed`). The first point
// stays at the emitter. Points are world positions, so the trail stays behind a moving bus.
//
// The drift directions come from the trail's own generator, seeded by `randomSeed`: smoke never
// shifts the game's random sequence, so a scripted drive runs the same with or without it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"

namespace ak {

class LineRenderer;

class LineRenderSmoke : public Component {
public:
    int numberOfPoints = 10;
    int currentNumberOfPoints = 2;
    float updateSpeed = 0.25f;  // seconds between shifts
    float riseSpeed = 0.25f;
    float spread = 0.2f;
    std::uint32_t randomSeed = 0;
    std::vector<Vector3> positions;
    std::vector<Vector3> directions;
    float timeSinceUpdate = 0.0f;
    bool allPointsAdded = false;

    static void Describe(TypeInfo<LineRenderSmoke>& t);

protected:
    void Start() override;
    void Update() override;

private:
    Vector3 Drift();
    void Shift();
    void WriteLine();

    Ref<LineRenderer> line_;
    std::shared_ptr<Material> material_;
    RandomGenerator random_;
};

}  // namespace ak
