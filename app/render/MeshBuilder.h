#pragma once
// MeshData of the primitive shapes at their sizes, centred on the origin as the engine's
// primitives are: a box of `size` (flat faces), a sphere, a cylinder and a capsule standing
// along +Y (smooth sides, flat caps), a plane in XZ facing up. Normals point outwards; texture
// coordinates run 0..1 across each face or once round the lathed shapes. A named asset that has
// no built triangles is its box.

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshData.h"

namespace ak {

class MeshBuilder {
public:
    static MeshData Box(const Vector3& size, const Vector3& center = Vector3(0.0f));
    static MeshData Sphere(float diameter);
    static MeshData Cylinder(float diameter, float height);
    static MeshData Capsule(float diameter, float height);
    static MeshData Plane(float width, float length);
    static MeshData ForMesh(const Mesh& mesh);
    // Per-vertex normals from the faces (area-weighted), for meshes read without them.
    static void ComputeNormals(MeshData& data);
    // One sub-mesh of every index and the bounds of every position, when they are missing.
    static void Finish(MeshData& data);

private:
    static constexpr int SEGMENTS = 16;
    // A surface of revolution about +Y through the (radius, y) profile points, each band with
    // the normal of its own slope (Sphere and Capsule smooth theirs afterwards).
    static void Lathe(MeshData& out, const std::vector<Vector2>& profile);
    static void Disc(MeshData& out, float radius, float y, bool up);
    static void Quad(MeshData& out, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
};

}  // namespace ak
