#pragma once
// A line through a list of points, drawn as a strip whose width runs from startWidth at the
// first point to endWidth at the last.

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace ak {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;  // serialized
    float startWidth = 1.0f;  // serialized
    float endWidth = 1.0f;  // serialized
    // serialized: positions are world points; otherwise they are in the object's space.
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // An index outside the line writes a log line and changes nothing.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;

    // Every point, widened by the line's width.
    Bounds bounds() const override;

    static void Describe(TypeInfo<LineRenderer>& t);

private:
    bool CheckIndex(int index, const char* operation) const;
};

}  // namespace ak
