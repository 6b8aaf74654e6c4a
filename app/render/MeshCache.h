#pragma once
// The GPU copy of each distinct mesh handle, made on first use: primitives from MeshBuilder,
// assets from content/meshes/<name>.obj when that file exists, else their box.

#include <map>
#include <memory>
#include <string>

#include "app/render/GlVertexBuffer.h"
#include "engine/render/Mesh.h"

namespace ak {

class MeshCache {
public:
    const GlVertexBuffer& Get(const Mesh& mesh);

private:
    static std::string KeyOf(const Mesh& mesh);

    std::map<std::string, std::unique_ptr<GlVertexBuffer>> meshes_;
};

}  // namespace ak
