#pragma once
// A handle to a mesh: one of the primitive shapes at a size, or a named mesh asset with the box
// it fills. Headless code needs only its bounds; the desktop front end draws the shape (an
// asset as its box). A default Mesh is "no mesh".

#include <string>
#include <utility>

#include "engine/core/ValueType.h"
#include "engine/render/Bounds.h"

namespace ak {

enum class MeshShape { None, Box, Sphere, Cylinder, Capsule, Plane, Asset };

class Mesh {
public:
    Mesh() = default;

    // Sizes are full widths; the defaults are the usual engine primitives.
    static Mesh Box(const Vector3& size = Vec3::One);
    static Mesh Sphere(float diameter = 1.0f);
    static Mesh Cylinder(float diameter = 1.0f, float height = 2.0f);
    static Mesh Capsule(float diameter = 1.0f, float height = 2.0f);
    // Flat in the XZ plane.
    static Mesh Plane(float width = 10.0f, float length = 10.0f);
    static Mesh Asset(std::string name, const Bounds& localBounds);

    MeshShape shape() const { return shape_; }
    const std::string& name() const { return name_; }
    // In the mesh's own space.
    const Bounds& bounds() const { return bounds_; }
    explicit operator bool() const { return shape_ != MeshShape::None; }

    friend bool operator==(const Mesh&, const Mesh&) = default;

private:
    Mesh(MeshShape shape, std::string name, const Vector3& size)
        : shape_(shape), name_(std::move(name)), bounds_(Vec3::Zero, size) {}

    MeshShape shape_ = MeshShape::None;
    std::string name_;
    Bounds bounds_;
};

// A mesh field of a scene file names a mesh of the MeshLibrary.
template <>
struct AssetTraits<Mesh> {
    static constexpr const char* KIND = "mesh";
    static bool Resolve(Mesh& out, std::string_view name);
};

}  // namespace ak
