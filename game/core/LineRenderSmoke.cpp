/*
 * Keeps a fixed-size buffer of points and drift directions and draws only the first
 * currentNumberOfPoints of them. Start fills the buffer at the emitter, then each Update shifts it
 * when due, drifts the points and sends them to the line.
 */
#include "game/core/LineRenderSmoke.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace ak {

void LineRenderSmoke::Describe(TypeInfo<LineRenderSmoke>& t) {
    t.Field("numberOfPoints", &LineRenderSmoke::numberOfPoints)
        .Field("currentNumberOfPoints", &LineRenderSmoke::currentNumberOfPoints)
        .Field("updateSpeed", &LineRenderSmoke::updateSpeed)
        .Field("riseSpeed", &LineRenderSmoke::riseSpeed)
        .Field("spread", &LineRenderSmoke::spread)
        .Field("randomSeed", &LineRenderSmoke::randomSeed);
}

void LineRenderSmoke::Start() {
    random_.Seed(randomSeed);
    line_ = GetComponent<LineRenderer>();
    LineRenderer* line = line_.Get();
    if (line) material_ = line->sharedMaterial();
    // At least one point keeps the arrays non-empty, which the size() - 1 in Shift relies on.
    numberOfPoints = std::max(numberOfPoints, 1);
    currentNumberOfPoints = std::clamp(currentNumberOfPoints, 1, numberOfPoints);
    const Vector3 emitter = transform().position();
    positions.assign(static_cast<std::size_t>(numberOfPoints), emitter);
    directions.resize(static_cast<std::size_t>(numberOfPoints));
    for (Vector3& d : directions) d = Drift();
    allPointsAdded = currentNumberOfPoints == numberOfPoints;
    WriteLine();
}

// The random part is scaled to length `spread` and never points down. With spread 0.2 and
// riseSpeed 0.25 a point climbs at 0.25 to 0.45 units a second.
Vector3 LineRenderSmoke::Drift() {
    const Vector3 v(random_.Range(-1.0f, 1.0f), random_.Range(0.0f, 1.0f), random_.Range(-1.0f, 1.0f));
    const float length = glm::length(v);
    const Vector3 side = length > 1e-6f ? v / length : Vec3::Up;
    return side * spread + Vec3::Up * riseSpeed;
}

void LineRenderSmoke::Update() {
    if (positions.empty()) return;
    const float dt = Time::DeltaTime();
    timeSinceUpdate += dt;
    if (timeSinceUpdate > updateSpeed) {
        // Subtracting keeps the remainder: 0.27 against 0.25 carries 0.02 into the next interval.
        // A long frame still shifts only once.
        timeSinceUpdate -= updateSpeed;
        Shift();
    }
    for (std::size_t k = 1; k < positions.size(); ++k) positions[k] += directions[k] * dt;
    positions[0] = transform().position();
    WriteLine();
}

void LineRenderSmoke::Shift() {
    if (!allPointsAdded) {
        ++currentNumberOfPoints;
        allPointsAdded = currentNumberOfPoints >= numberOfPoints;
        positions[0] = transform().position();
        directions[0] = Drift();
    }
    // Runs from the tail so that each point is copied before it is overwritten.
    for (std::size_t k = positions.size() - 1; k > 0; --k) {
        positions[k] = positions[k - 1];
        directions[k] = directions[k - 1];
    }
    directions[0] = Drift();
}

void LineRenderSmoke::WriteLine() {
    LineRenderer* line = line_.Get();
    if (!line) return;
    line->SetPositionCount(currentNumberOfPoints);
    for (int i = 0; i < currentNumberOfPoints; ++i) line->SetPosition(i, positions[static_cast<std::size_t>(i)]);
}

}  // namespace ak
