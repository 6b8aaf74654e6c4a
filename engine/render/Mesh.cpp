/*
 * Makes mesh handles whose bounds follow from the shape's size, or are given for an asset.
 */
#include "engine/render/Mesh.h"

namespace ak {

Mesh Mesh::Box(const Vector3& size) { return {MeshShape::Box, "Cube", size}; }

Mesh Mesh::Sphere(float diameter) { return {MeshShape::Sphere, "Sphere", Vector3(diameter)}; }

Mesh Mesh::Cylinder(float diameter, float height) {
    // The default cylinder, 1 wide and 2 high, gets a box of size (1, 2, 1).
    return {MeshShape::Cylinder, "Cylinder", Vector3(diameter, height, diameter)};
}

Mesh Mesh::Capsule(float diameter, float height) {
    return {MeshShape::Capsule, "Capsule", Vector3(diameter, height, diameter)};
}

Mesh Mesh::Plane(float width, float length) { return {MeshShape::Plane, "Plane", Vector3(width, 0.0f, length)}; }

Mesh Mesh::Asset(std::string name, const Bounds& localBounds) {
    Mesh mesh(MeshShape::Asset, std::move(name), Vec3::Zero);
    // The constructor centres its box on the origin; an asset's may lie elsewhere, so it is
    // replaced here.
    mesh.bounds_ = localBounds;
    return mesh;
}

}  // namespace ak
