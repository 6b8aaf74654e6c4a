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
    static std::optional<std::vector<MeshVertex>> Load(const std::string& path);
    // Nothing when the text holds no face or a face names a vertex that is not there.
    static std::optional<std::vector<MeshVertex>> Parse(std::string_view text);
};

}  // namespace ak
