#pragma once
// Reads the triangles of a Wavefront OBJ file (v, vt, vn and f lines; polygons are fanned into
// triangles; everything else is skipped), for mesh assets that come with a model file. Without
// vn lines the normals come from the faces.

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/MeshData.h"

namespace ak {

class ObjMesh {
public:
    static std::optional<MeshData> Load(const std::string& path);
    // Nothing when the text holds no face or a face names a vertex that is not there.
    static std::optional<MeshData> Parse(std::string_view text);
};

}  // namespace ak
