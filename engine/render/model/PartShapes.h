#pragma once
// The shapes a model is built from, each added to an assembler in its own space, closed unless
// said otherwise, with outward normals and 0..1 texture coordinates (v down, as MeshData's):
// - Box: centred on the origin; a bevel cuts every edge and corner by that distance.
//   Each face is mapped whole, upright and unmirrored as seen from outside.
// - Extrude: a 2D outline in XY (either winding, no self-crossing) pushed along Z, centred.
//   Caps are mapped by the outline's box, walls by length round the outline and depth, into
//   `walls` when given (else where the caps go).
// - Lathe: an outline of (radius, height) points turned about Y, listed from the bottom up (the
//   other way round is turned over). Ends off the axis are left open. Smooth shades across
//   outline points; planar maps the shape's top view (XZ) instead of round × along.
// - Sweep: a circle of `radius` (or one radius per point) carried along a path, capped.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/model/MeshAssembler.h"

namespace ak {

class PartShapes {
public:
    static void Box(MeshAssembler& out, const Vector3& size, float bevel);
    static void Extrude(MeshAssembler& out, std::vector<Vector2> outline, float depth, const UvRect* walls = nullptr);
    static void Lathe(MeshAssembler& out, std::vector<Vector2> outline, int sides, bool smooth, bool planar);
    static void Sweep(MeshAssembler& out, const std::vector<Vector3>& path, const std::vector<float>& radii, int sides);

    // Outlines of the usual solids of revolution, for Lathe.
    static std::vector<Vector2> CylinderOutline(float radius, float height);
    static std::vector<Vector2> ConeOutline(float bottom, float top, float height);
    static std::vector<Vector2> SphereOutline(float radius, int rings);

    // Triangles (as index triples into `outline`) covering a simple counter-clockwise outline.
    static std::vector<int> Triangulate(const std::vector<Vector2>& outline);
};

}  // namespace ak
