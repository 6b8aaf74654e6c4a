/*
 * Turns authoring markers into debug line segments. DrawScene walks the loaded scenes from their
 * root objects and calls an operation by name on the components it finds; such operations can call
 * DrawWireSphere, which passes line segments to DebugLines.
 */
#include "game/infra/Gizmos.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/physics/DebugLines.h"

namespace ak {
namespace {

// The point at `angle` on the circle spanned by the unit axes u and v.
Vector3 OnCircle(const Vector3& center, float radius, const Vector3& u, const Vector3& v, float angle) {
    return center + radius * (std::cos(angle) * u + std::sin(angle) * v);
}

}  // namespace

void Gizmos::DrawWireSphere(const Vector3& center, float radius, const Color& color) {
    const Vector3 planes[3][2] = {{Vec3::Right, Vec3::Up}, {Vec3::Up, Vec3::Forward}, {Vec3::Forward, Vec3::Right}};
    // 16 segments give a step of 22.5 degrees (2 * PI / 16 in radians), and the last one ends at a
    // full turn, closing the circle.
    const float step = 2.0f * Mathf::PI / CIRCLE_SEGMENTS;
    for (const auto& [u, v] : planes) {
        for (int i = 0; i < CIRCLE_SEGMENTS; ++i) {
            const float a = step * static_cast<float>(i);
            DebugLines::DrawLine(OnCircle(center, radius, u, v, a), OnCircle(center, radius, u, v, a + step), color);
        }
    }
}

void Gizmos::DrawScene() {
    for (Scene* scene : Runtime::Current().Scenes()) {
        for (const GameObject* root : scene->rootObjects()) {
            for (Component* c : root->GetComponentsInChildren<Component>()) {
                // A disabled component is skipped before its type is searched by name.
                const OperationInfo* draw = c->enabled() ? c->Type().FindOperation("OnDrawGizmos") : nullptr;
                if (draw) CallOperation(*c, *draw, {});
            }
        }
    }
}

}  // namespace ak
