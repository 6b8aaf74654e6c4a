#pragma once
// Unlit coloured geometry built each frame on the CPU: camera-facing strips for line renderers,
// camera-facing quads or streaks for particles (triangles), and plain segments for debug lines.

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace ak {

struct ColorVertex {
    Vector3 position{0.0f};
    Color color;
};

class ColorGeometry {
public:
    void Clear();
    // A strip through `points` whose width goes from startWidth to endWidth, facing `eye`.
    void AddStrip(std::span<const Vector3> points, float startWidth, float endWidth, const Color& color, const Vector3& eye);
    // A square of `size` facing the camera (its right and up axes).
    void AddQuad(const Vector3& center, float size, const Color& color, const Vector3& right, const Vector3& up);
    // A falling drop: a band of `width` from `head` back along `velocity` times lengthScale,
    // turned to face `eye`.
    void AddStreak(const Vector3& head, const Vector3& velocity, float lengthScale, float width, const Color& color,
                   const Vector3& eye);
    void AddSegment(const Vector3& a, const Vector3& b, const Color& color);
    // The twelve edges of a unit box carried by `model`.
    void AddBoxEdges(const Matrix4& model, const Color& color);

    const std::vector<ColorVertex>& triangles() const { return triangles_; }
    const std::vector<ColorVertex>& segments() const { return segments_; }

private:
    void Triangle(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c);

    std::vector<ColorVertex> triangles_;
    std::vector<ColorVertex> segments_;
};

}  // namespace ak
