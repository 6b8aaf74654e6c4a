#pragma once
// Triangle lists of the primitive shapes at their sizes, centred on the origin as the engine's
// primitives are: a box of `size`, a sphere, a cylinder and a capsule standing along +Y, a plane
// in XZ. Triangles only (no index buffer): the shapes are small and drawn flat.

#include <vector>

#include "app/render/MeshVertex.h"
#include "engine/render/Mesh.h"

namespace ak {

class MeshBuilder {
public:
    static std::vector<MeshVertex> Box(const Vector3& size);
    static std::vector<MeshVertex> Sphere(float diameter);
    static std::vector<MeshVertex> Cylinder(float diameter, float height);
    static std::vector<MeshVertex> Capsule(float diameter, float height);
    static std::vector<MeshVertex> Plane(float width, float length);
    // The shape of a mesh handle; an asset without a file is drawn as its box.
    static std::vector<MeshVertex> ForMesh(const Mesh& mesh);

private:
    static constexpr int SEGMENTS = 16;
    // A surface of revolution about +Y through the (radius, y) profile points.
    static std::vector<MeshVertex> Lathe(const std::vector<Vector2>& profile);
    static void Quad(std::vector<MeshVertex>& out, const Vector3& a, const Vector3& b, const Vector3& c,
                     const Vector3& d);
};

}  // namespace ak
