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
    // Nothing, silently, when the file is not there (the mesh is then drawn as its box).
    static std::optional<MeshData> Load(const std::string& path);
    // Nothing, with a log line naming `origin` and the line, when the text holds no face, a
    // number that is not finite or a face corner that names a vertex that is not there.
    static std::optional<MeshData> Parse(std::string_view text, const std::string& origin);
};

}  // namespace ak
