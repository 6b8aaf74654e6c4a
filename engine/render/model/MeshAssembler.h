#pragma once
// Collects the triangles of a model's parts into one MeshData. Each part is added in its own
// space under a placement matrix, into a material slot, with a colour and a rectangle of the
// texture its 0..1 coordinates map into. A placement that mirrors (negative determinant) flips
// the winding, so triangles stay counter-clockwise seen from outside and normals point out.
// Indices are grouped by slot at the end: one sub-mesh per slot that received triangles, in
// slot order.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/MeshData.h"

namespace ak {

// Where a part's 0..1 texture coordinates land: u0 + u × (u1 − u0), likewise v.
struct UvRect {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

struct PartStyle {
    Matrix4 placement{1.0f};
    int slot = 0;
    Color color = Color::White();
    UvRect uv;
};

class MeshAssembler {
public:
    explicit MeshAssembler(int slotCount);

    // Sets how the following vertices and triangles are placed.
    void Begin(const PartStyle& style);
    // Changes only where the following texture coordinates land.
    void SetUv(const UvRect& uv) { style_.uv = uv; }
    // A vertex in the part's own space; the normal need not be unit length.
    std::uint32_t Vertex(const Vector3& position, const Vector3& normal, const Vector2& uv);
    // Counter-clockwise seen from the side the normals face.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // Copies a built mesh in, its slot s going to `slotMap[s]`, tinted by the style's colour.
    void Append(const MeshData& mesh, const std::vector<int>& slotMap);

    // The mesh keeps per-vertex colours only when some part was coloured other than white.
    MeshData Finish();

private:
    MeshData mesh_;
    std::vector<std::vector<std::uint32_t>> bySlot_;
    PartStyle style_;
    glm::mat3 normalMatrix_{1.0f};
    bool flip_ = false;
    bool coloured_ = false;
};

}  // namespace ak
