#pragma once
// Reads the triangles of a Wavefront OBJ file (v, vt and f lines; polygons are fanned into
// triangles; everything else is skipped), for mesh assets that come with a model file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/render/MeshVertex.h"

namespace ak {

class ObjMesh {
public:
    // Nothing, silently, when the file is not there (the mesh is then drawn as its box).
    static std::optional<std::vector<MeshVertex>> Load(const std::string& path);
    // Nothing, with a log line naming `origin` and the line, when the text holds no face, a
    // number that is not finite or a face corner that names a vertex that is not there.
    static std::optional<std::vector<MeshVertex>> Parse(std::string_view text, const std::string& origin);
};

}  // namespace ak
