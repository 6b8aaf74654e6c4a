/*
 * Edits a line's points by checked index and works out the world box that covers them.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ak {

// A negative count empties the line; cast without the clamp, -1 would become a huge size.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

bool LineRenderer::CheckIndex(int index, const char* operation) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::Error("LineRenderer.", operation, ": index ", index, " is outside the ", positionCount(), " points of '",
               gameObject().name(), "'");
    return false;
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (CheckIndex(index, "SetPosition")) positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // A bad index reads as the origin, after CheckIndex has logged it.
    return CheckIndex(index, "GetPosition") ? positions[static_cast<std::size_t>(index)] : Vec3::Zero;
}

Bounds LineRenderer::bounds() const {
    const auto world = [this](const Vector3& p) { return useWorldSpace ? p : transform().TransformPoint(p); };
    if (positions.empty()) return Bounds(transform().position(), Vec3::Zero);
    // Seeded with the first point, so the world origin is not pulled into the box.
    Bounds box(world(positions.front()), Vec3::Zero);
    for (const Vector3& p : positions) box.Encapsulate(world(p));
    // Added once the points are in world space, so the object's scale does not change the width.
    // Widths of 0.5 and 2 expand the box by 2.
    box.Expand(std::max(startWidth, endWidth));
    return box;
}

void LineRenderer::Describe(TypeInfo<LineRenderer>& t) {
    t.Base<Renderer>()
     .Field("positions", &LineRenderer::positions)
     .Field("startWidth", &LineRenderer::startWidth)
     .Field("endWidth", &LineRenderer::endWidth)
     .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

}  // namespace ak
